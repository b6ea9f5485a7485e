#pragma once
// Virtual key codes and the modifier mask of a key-down, as the core's key
// handlers take them; the Qt layer and the headless driver translate into
// these. Letters and digits are their ASCII codes.
#include <string>

namespace pirukan::vk {

inline constexpr int backspace = 8, tab = 9, enter = 13, shift_key = 16, control_key = 17,
                     alt_key = 18, pause = 19, escape = 27, space = 32, page_up = 33,
                     page_down = 34, end = 35, home = 36, left = 37, up = 38, right = 39,
                     down = 40, insert = 45, delete_key = 46;
inline constexpr int p = 'P', q = 'Q';
inline constexpr int keypad_0 = 96, keypad_9 = 105;
inline constexpr int f1 = 112, f2 = 113, f4 = 115, f5 = 116, f6 = 117, f7 = 118, f8 = 119, f9 = 120,
                     f10 = 121, f11 = 122, f12 = 123;

// The name of a function key as the keyboard and the driver's scripts say
// it: "F5".
inline std::string function_key_name(int key) { return "F" + std::to_string(key - f4 + 4); }

// The modifier mask.
inline constexpr int shift = 1, ctrl = 2, alt = 4;

// The hidden debug switch: Ctrl+Shift+F11, exactly these modifiers.
inline constexpr int debug_key = f11, debug_mask = shift | ctrl;

}  // namespace pirukan::vk
