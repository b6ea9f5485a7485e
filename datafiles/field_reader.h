#pragma once
// The field syntax shared by every data file: fields end at a comma or a line
// end; leading spaces and tabs are skipped; a field that opens with a double
// quote runs to the next one; unquoted text loses its trailing spaces.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pirukan {

// Far above any real data file (the largest is a few kilobytes): what a
// damaged or planted file can make a reader take in.
inline constexpr std::size_t data_file_size_limit = 1024 * 1024;

// A data file that cannot be read: the message names the file and the line.
class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FieldReader {
 public:
  // Reads the whole file and decodes it; throws DataFileError. Only a
  // regular file of at most size_limit bytes is read.
  static FieldReader open(const std::filesystem::path& file, std::size_t size_limit = data_file_size_limit);
  // The bytes of a file named name (CP932); throws DataFileError.
  static FieldReader from_bytes(std::string name, std::string_view bytes);
  // For text already in memory (UTF-8); name is used in messages.
  FieldReader(std::string name, std::string text);

  // Each throws DataFileError when the file has ended; `what` names the
  // field in the message ("記号", "得点"...).
  std::string text(const std::string& what);  // never holds a '"'
  std::int32_t integer(const std::string& what);
  double real(const std::string& what);
  bool boolean(const std::string& what);  // "#TRUE#" / "#FALSE#", or a number

  bool at_end();
  int line() const { return field_line_; }  // of the last field read
  const std::string& name() const { return name_; }
  [[noreturn]] void fail(const std::string& why) const;

 private:
  // The next field's raw text; quoted tells whether it was in quotes.
  std::string next(const std::string& what, bool& quoted);

  std::string name_;
  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int field_line_ = 1;
};

}  // namespace pirukan
