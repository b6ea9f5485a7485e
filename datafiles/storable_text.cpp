/*
 * Checks texts for a quoted data field and blanks out control bytes. It also gives UTF-8 sequence
 * lengths, which the character counts and the key-by-key typing use.
 */
#include "datafiles/storable_text.h"

#include "datafiles/cp932.h"

namespace pirukan {

namespace {
// Bytes below 0x20 and DEL; every byte of a multi-byte UTF-8 character is 0x80 or above, so none
// of them is caught here.
bool control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }
}  // namespace

bool storable_text(std::string_view text) {
  for (char c : text)
    if (c == '"' || control(c)) return false;
  return cp932::from_utf8(text).has_value();
}

bool replace_control_characters(std::string& text) {
  bool replaced = false;
  for (char& c : text)
    if (control(c)) {
      c = ' ';
      replaced = true;
    }
  return replaced;
}

// The length comes from the lead byte alone: 0xf0 and above give 4, 0xe0 and above 3, 0xc0 and
// above 2, and ASCII and continuation bytes 1.
std::size_t utf8_sequence_length(unsigned char b) {
  if (b >= 0xf0) return 4;
  if (b >= 0xe0) return 3;
  if (b >= 0xc0) return 2;
  return 1;
}

}  // namespace pirukan
