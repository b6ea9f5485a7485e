// The shared field syntax with CP932: any bytes, read as a sequence of fields
// of the kinds the input itself chooses. Decoded text always encodes back to
// the same text, and the line named never runs past the file.
#include <algorithm>

#include "datafiles/cp932.h"
#include "fuzz_check.h"

using namespace pirukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte counts the kind bytes that follow; the rest is the file.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t count = input.empty() ? 0 : std::min<std::size_t>(std::uint8_t(input[0]) % 65, size - 1);
  const std::string_view kinds = input.substr(std::min<std::size_t>(1, size), count);
  const std::string_view bytes = input.substr(std::min(size, 1 + count));

  if (const auto text = cp932::to_utf8(bytes)) {
    const auto back = cp932::from_utf8(*text);
    fuzz::check(back.has_value(), "decoded text that does not encode back");
    fuzz::check(cp932::to_utf8(*back) == *text, "a text that changes on its way back");
  }
  const auto line_ends = std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r');
  fuzz::read_or_refuse("t.dat", [&] {
    FieldReader in = FieldReader::from_bytes("t.dat", bytes);
    for (char kind : kinds) {
      switch (std::uint8_t(kind) % 5) {
        case 0: in.text("文字"); break;
        case 1: in.integer("整数"); break;
        case 2: in.real("数"); break;
        case 3: in.boolean("真偽"); break;
        default: in.at_end(); break;
      }
      fuzz::check(in.line() >= 1 && in.line() <= line_ends + 1, "a line beyond the file");
    }
  });
  return 0;
}
