#include "datafiles/field_reader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "board/rounding.h"
#include "datafiles/cp932.h"

namespace pirukan {

FieldReader FieldReader::open(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataFileError(name + " を開けません（" + file.string() + "）。");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::optional<std::string> text = cp932::to_utf8(bytes.str());
  if (!text) throw DataFileError(name + " の文字コードが Shift_JIS（コードページ 932）ではありません。");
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
  return next(what, quoted);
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
