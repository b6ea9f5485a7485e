#pragma once
// One field of a line of JSON that the project's own programs print (the
// solver's answer, the generator's candidates): flat objects whose texts
// hold no quote, so that a field is found by its key.
#include <string>

namespace pirukan {

// The text of "key":"text" or the number of "key":number (digits, a sign,
// a point, an exponent); empty when the key is not there.
inline std::string json_field(const std::string& json, const std::string& key) {
  const std::string start = "\"" + key + "\":";
  std::size_t at = json.find(start);
  if (at == std::string::npos) return "";
  at += start.size();
  if (at < json.size() && json[at] == '"') {
    const std::size_t end = json.find('"', at + 1);
    return end == std::string::npos ? "" : json.substr(at + 1, end - at - 1);
  }
  return json.substr(at, json.find_first_not_of("0123456789+-.eE", at) - at);
}

}  // namespace pirukan
