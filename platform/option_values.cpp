/*
 * Reads option values as whole numbers or finite numbers in range and throws BadOption otherwise.
 * finite_number does the parsing, number_text prints the bounds, and value_of builds the one
 * message shape that names the option, the text given and what it takes. The header's whole_option
 * template throws through refuse_whole_option, so its refusals read the same.
 */
#include "platform/option_values.h"

#include <cmath>
#include <sstream>

namespace pirukan {
namespace {

// The number written in text, all of it, when it is finite.
bool finite_number(std::string_view text, double& v) {
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Empty text fails, and so does text with anything after the number, since end must reach the
  // text's end ("5s" stops at 's'); isfinite refuses "inf" and "nan", which from_chars accepts.
  return !text.empty() && err == std::errc() && end == text.data() + text.size() && std::isfinite(v);
}

std::string number_text(double v) {
  std::ostringstream s;
  // Twelve digits print a bound such as 1000000000 whole, where the default six would give 1e+09.
  s.precision(12);
  s << v;
  return s.str();
}

std::string value_of(std::string_view option, std::string_view text, std::string_view takes) {
  return "option '" + std::string(option) + "' takes " + std::string(takes) + ", not '" + std::string(text) + "'";
}
}  // namespace

double positive_option(std::string_view option, std::string_view text, double most) {
  double v = 0;
  // Zero itself is refused, and most is allowed.
  if (!finite_number(text, v) || v <= 0 || v > most)
    throw BadOption(value_of(option, text, "a number above 0 and at most " + number_text(most)));
  return v;
}

double number_option(std::string_view option, std::string_view text, double least, double most) {
  double v = 0;
  if (!finite_number(text, v) || v < least || v > most)
    throw BadOption(value_of(option, text, "a number from " + number_text(least) + " to " + number_text(most)));
  return v;
}

void refuse_whole_option(std::string_view option, std::string_view text, std::string_view least,
                         std::string_view most) {
  throw BadOption(
      value_of(option, text, "a whole number from " + std::string(least) + " to " + std::string(most)));
}

}  // namespace pirukan
