#pragma once
// Texts typed by the player that go into a data file in double quotes (a
// name in the score file, a stage's hint): the format has no escape, so a
// double quote or a line break would end the field early, and every
// character must exist in code page 932.
#include <cstddef>
#include <string>
#include <string_view>

namespace pirukan {

bool storable_text(std::string_view text);

// Replaces each control character (a tab, a line break...) of a text read
// from a file by a space, so that the text can be typed on; says whether
// there was one.
bool replace_control_characters(std::string& text);

// The length of the UTF-8 sequence that starts with byte b (1 for a stray
// continuation byte, which storable_text then refuses).
std::size_t utf8_sequence_length(unsigned char b);

}  // namespace pirukan
