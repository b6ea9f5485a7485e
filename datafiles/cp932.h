#pragma once
// Code page 932 (Windows-31J), the encoding of every data file. glibc's
// "CP932" converter is used: it round-trips what Windows wrote ("～" is
// U+FF5E), which "SHIFT_JIS" does not.
#include <optional>
#include <string>
#include <string_view>

namespace pirukan::cp932 {

// nullopt when the bytes are not valid CP932 (resp. the text has a character
// CP932 cannot hold); bad_at, when given, receives the offset of the first
// byte that could not be decoded.
std::optional<std::string> to_utf8(std::string_view bytes, std::size_t* bad_at = nullptr);
std::optional<std::string> from_utf8(std::string_view text);

}  // namespace pirukan::cp932
