/*
 * Converts between CP932 and UTF-8 through iconv; both public calls share one routine and differ
 * only in the direction they pass.
 */
#include "datafiles/cp932.h"

#include <iconv.h>

#include <cerrno>

namespace pirukan::cp932 {
namespace {
std::optional<std::string> convert(const char* to, const char* from, std::string_view in,
                                   std::size_t* bad_at = nullptr) {
  iconv_t cd = iconv_open(to, from);
  if (cd == iconv_t(-1)) return std::nullopt;
  // Twice the input plus 16 bytes covers most text in one pass: 10 input bytes start with a
  // 36-byte buffer.
  std::string out(in.size() * 2 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  bool ok = true;
  while (src_left > 0) {
    if (iconv(cd, &src, &src_left, &dst, &dst_left) != std::size_t(-1)) continue;
    // E2BIG only means the buffer filled up, so it is doubled and dst is re-pointed at the same
    // offset. Any other error stops the loop and records how many input bytes were consumed.
    if (errno != E2BIG) {
      ok = false;
      if (bad_at) *bad_at = in.size() - src_left;
      break;
    }
    std::size_t used = out.size() - dst_left;
    out.resize(out.size() * 2);
    dst = out.data() + used;
    dst_left = out.size() - used;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - dst_left);
  return out;
}
}  // namespace

std::optional<std::string> to_utf8(std::string_view bytes, std::size_t* bad_at) {
  return convert("UTF-8", "CP932", bytes, bad_at);
}

std::optional<std::string> from_utf8(std::string_view text) {
  return convert("CP932", "UTF-8", text);
}

}  // namespace pirukan::cp932
