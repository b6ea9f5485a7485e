#pragma once
// One line of a driver script, split into words, with typed readers that
// reject what does not fit and name the line.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pirukan::sim {

// A script the driver cannot follow; what() already names the line.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& why);
};

class Words {
 public:
  // Splits at spaces and drops a `#` comment; the word `.` is the empty text.
  Words(const std::string& text, int line);

  int line() const { return line_; }
  bool done() const { return next_ >= words_.size(); }

  std::string word(const std::string& what);
  std::optional<std::string> optional_word();
  // A decimal integer within [lo, hi].
  std::int64_t number(const std::string& what, std::int64_t lo, std::int64_t hi);
  std::optional<std::int64_t> optional_number(const std::string& what, std::int64_t lo,
                                              std::int64_t hi);
  std::vector<std::string> rest();
  // A word already read, as a number within [lo, hi].
  std::int64_t to_number(const std::string& word, const std::string& what, std::int64_t lo,
                         std::int64_t hi) const;
  // Refuses words left over.
  void end();
  [[noreturn]] void fail(const std::string& why) const;

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
  int line_;
};

}  // namespace pirukan::sim
