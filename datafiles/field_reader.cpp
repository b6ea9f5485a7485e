#include "datafiles/field_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>

#include "board/rounding.h"
#include "datafiles/cp932.h"
#include "datafiles/file_errors.h"
#include "datafiles/unique_fd.h"

namespace pirukan {

FieldReader FieldReader::open(const std::filesystem::path& file, std::size_t size_limit) {
  // Non-blocking, so that a FIFO in the file's place cannot hold the open;
  // only a regular file is read, so neither a FIFO nor a device such as
  // /dev/zero behind a link is ever read from.
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd.valid()) throw DataFileError(open_failure_text(file, errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw DataFileError(open_failure_text(file, errno));
  if (S_ISDIR(st.st_mode)) throw DataFileError(open_failure_text(file, "ファイルではなくフォルダーです"));
  if (!S_ISREG(st.st_mode)) throw DataFileError(open_failure_text(file, "普通のファイルではありません"));
  const std::string too_big = too_big_text(size_limit);
  if (std::uintmax_t(st.st_size) > size_limit)
    throw DataFileError(open_failure_text(file, too_big));
  // The size may change while the file is read: the limit holds regardless.
  std::string bytes;
  char chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw DataFileError(open_failure_text(file, errno));
    }
    bytes.append(chunk, std::size_t(n));
    if (bytes.size() > size_limit) throw DataFileError(open_failure_text(file, too_big));
  }
  return from_bytes(file.filename().string(), bytes);
}

FieldReader FieldReader::from_bytes(std::string name, std::string_view bytes) {
  std::size_t bad_at = 0;
  std::optional<std::string> text = cp932::to_utf8(bytes, &bad_at);
  if (!text) {
    // No CP932 trail byte is a line end, so counting them up to the bad
    // byte gives its line.
    const auto line = 1 + std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(bad_at), '\n');
    throw DataFileError(name + " の " + std::to_string(line) +
                        " 行目：文字コードが Shift_JIS（コードページ 932）ではありません。");
  }
  return FieldReader(std::move(name), std::move(*text));
}

FieldReader::FieldReader(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {}

void FieldReader::fail(const std::string& why) const {
  throw DataFileError(name_ + " の " + std::to_string(field_line_) + " 行目：" + why);
}

bool FieldReader::at_end() {
  std::size_t p = pos_;
  while (p < text_.size() && (text_[p] == ' ' || text_[p] == '\t' ||
                              text_[p] == '\r' || text_[p] == '\n'))
    ++p;
  return p >= text_.size();
}

std::string FieldReader::next(const std::string& what, bool& quoted) {
  // A line end separates fields as a comma does, so a blank line or a comma
  // at the end of a line stands for an empty field.
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  field_line_ = line_;
  if (pos_ >= text_.size())
    fail("ファイルが途中で終わっています（「" + what + "」の欄がありません）。");

  std::string field;
  quoted = text_[pos_] == '"';
  if (quoted) {
    std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos) fail("閉じる「\"」がありません。");
    field = text_.substr(pos_ + 1, close - pos_ - 1);
    for (char c : field)
      if (c == '\n') ++line_;
    pos_ = close + 1;
    // Whatever follows the closing quote up to the separator is dropped.
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
  } else {
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != ',' && text_[end] != '\r' && text_[end] != '\n') ++end;
    field = text_.substr(pos_, end - pos_);
    while (!field.empty() && field.back() == ' ') field.pop_back();
    pos_ = end;
  }
  // Consume the separator: a comma, or one line end (CR LF, LF or CR).
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
  } else if (pos_ < text_.size()) {
    if (text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++line_;
  }
  return field;
}

std::string FieldReader::text(const std::string& what) {
  bool quoted = false;
  std::string field = next(what, quoted);
  // The format has no escape for a quote, so a text that held one could
  // never be written back (a score name would block every save): a stray
  // quote in an unquoted field, most likely a lost opening one, is dropped.
  std::erase(field, '"');
  return field;
}

double FieldReader::real(const std::string& what) {
  bool quoted = false;
  std::string field = next(what, quoted);
  double v = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(v)) {
    fail("「" + what + "」は数でなければなりません（「" + field + "」）。");
  }
  return v;
}

std::int32_t FieldReader::integer(const std::string& what) {
  double v = real(what);
  if (v < -2147483648.0 || v > 2147483647.0) {
    fail("「" + what + "」が大きすぎます。");
  }
  return std::int32_t(rounded(v));
}

bool FieldReader::boolean(const std::string& what) {
  bool quoted = false;
  std::string field = next(what, quoted);
  if (field == "#TRUE#") return true;
  if (field == "#FALSE#") return false;
  double v = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  if (ec == std::errc() && end == field.data() + field.size()) return v != 0;
  fail("「" + what + "」は #TRUE# か #FALSE# でなければなりません（「" + field + "」）。");
}

}  // namespace pirukan
