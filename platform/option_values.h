#pragma once
// The values of the command-line tools' options (pirukan-solve,
// pirukan-stagegen), read whole and checked against their ranges before
// anything runs: a value that is not all number, not finite, or out of range
// is refused with a message that names the option and the value, so that a
// typing error never becomes a silent zero, an endless search or an
// overflowing size.
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pirukan {

// A value an option cannot take; what() says which and why.
class BadOption : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A finite number above 0 and at most `most` (seconds, mebibytes).
double positive_option(std::string_view option, std::string_view text, double most);

// A finite number from `least` to `most`, both included (a chance).
double number_option(std::string_view option, std::string_view text, double least, double most);

[[noreturn]] void refuse_whole_option(std::string_view option, std::string_view text, std::string_view least,
                                      std::string_view most);

// A whole number in decimal digits from `least` to `most` (a count, a seed).
template <class Whole>
Whole whole_option(std::string_view option, std::string_view text, Whole least, Whole most) {
  Whole v{};
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || err != std::errc() || end != text.data() + text.size() || v < least || v > most)
    refuse_whole_option(option, text, std::to_string(least), std::to_string(most));
  return v;
}

}  // namespace pirukan
