#pragma once
// Just enough JSON to print the game state on one line.
#include <string>
#include <string_view>

namespace pirukan::sim {

std::string json_string(std::string_view text);  // quoted and escaped; UTF-8 passes through
inline std::string json_bool(bool b) { return b ? "true" : "false"; }

// Builds "[a,b]" or {"k":v,...} from values already in JSON.
class JsonList {
 public:
  explicit JsonList(bool object) : object_(object) {}
  JsonList& add(const std::string& value);
  JsonList& add(std::string_view key, const std::string& value);
  std::string str() const { return (object_ ? "{" : "[") + body_ + (object_ ? "}" : "]"); }

 private:
  bool object_;
  std::string body_;
};

inline JsonList json_array() { return JsonList(false); }
inline JsonList json_object() { return JsonList(true); }

}  // namespace pirukan::sim
