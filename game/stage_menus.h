#pragma once
// The four stage submenus by tens: stage n is item n of stage_menu_names[n / 10].
#include <array>

namespace pirukan {

inline constexpr std::array<const char*, 4> stage_menu_names{"変更あ", "変更い", "変更う", "変更え"};
inline constexpr std::array<const char*, 4> stage_menu_captions{"1～9", "10～19", "20～29", "30～39"};

}  // namespace pirukan
