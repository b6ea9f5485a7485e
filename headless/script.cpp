/*
 * Splits a script line into words once and hands them out in order through a cursor. Every reader
 * throws ScriptError with the line number when a word is missing, malformed or out of range, so a
 * command's parser can read its arguments without checking each result.
 */
#include "headless/script.h"

#include <charconv>
#include <sstream>

namespace pirukan::sim {

ScriptError::ScriptError(int line, const std::string& why)
    : std::runtime_error("line " + std::to_string(line) + ": " + why) {}

Words::Words(const std::string& text, int line) : line_(line) {
  // Everything from the first # is cut before splitting, so "key A # note" has two words.
  std::istringstream in(text.substr(0, text.find('#')));
  // The word "." is stored as an empty string, which lets a script pass empty text as a word.
  for (std::string w; in >> w;) words_.push_back(w == "." ? "" : w);
}

std::string Words::word(const std::string& what) {
  if (done()) fail("missing " + what);
  return words_[next_++];
}

std::optional<std::string> Words::optional_word() {
  if (done()) return std::nullopt;
  return words_[next_++];
}

std::int64_t Words::number(const std::string& what, std::int64_t lo, std::int64_t hi) {
  return to_number(word(what), what, lo, hi);
}

std::int64_t Words::to_number(const std::string& w, const std::string& what, std::int64_t lo,
                              std::int64_t hi) const {
  std::int64_t v = 0;
  // from_chars takes a leading minus but no plus sign or spaces. "12x" stops early and fails, and
  // a value beyond int64 fails with the whole-number message, not the range message.
  auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (w.empty() || err != std::errc() || end != w.data() + w.size())
    fail(what + " must be a whole number, not \"" + w + "\"");
  if (v < lo || v > hi)
    fail(what + " " + w + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi));
  return v;
}

std::optional<std::int64_t> Words::optional_number(const std::string& what, std::int64_t lo,
                                                   std::int64_t hi) {
  // An absent word gives nullopt, but a word that is present and not a fitting number still fails
  // the line.
  if (done()) return std::nullopt;
  return number(what, lo, hi);
}

std::vector<std::string> Words::rest() {
  // rest uses up every remaining word, so a later end() passes.
  std::vector<std::string> r(words_.begin() + std::ptrdiff_t(next_), words_.end());
  next_ = words_.size();
  return r;
}

void Words::end() {
  if (!done()) fail("unexpected \"" + words_[next_] + "\"");
}

void Words::fail(const std::string& why) const { throw ScriptError(line_, why); }

}  // namespace pirukan::sim
