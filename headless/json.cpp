/*
 * Encodes text as quoted JSON strings and joins values that are already JSON into comma-separated
 * arrays and objects.
 */
#include "headless/json.h"

#include <cstdio>

namespace pirukan::sim {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
          out += code;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

JsonList& JsonList::add(const std::string& value) {
  if (!body_.empty()) body_ += ',';
  body_ += value;
  return *this;
}

JsonList& JsonList::add(std::string_view key, const std::string& value) {
  return add(json_string(key) + ":" + value);
}

}  // namespace pirukan::sim
