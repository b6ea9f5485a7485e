#include "solver/limit_options.h"

#include "platform/option_values.h"

namespace pirukan::solve {

double seconds_limit(std::string_view option, std::string_view text) {
  return positive_option(option, text, most_seconds);
}

std::size_t memory_limit(std::string_view option, std::string_view text) {
  // At most 2^40 bytes: the product is exact and fits.
  return std::size_t(positive_option(option, text, most_mebibytes) * (1 << 20));
}

int diamonds_limit(std::string_view option, std::string_view text) {
  return whole_option(option, text, 0, most_diamonds);
}

}  // namespace pirukan::solve
