#pragma once
// Who made the program and which version it is, as the title window and
// the about box show them.
namespace pirukan {

inline constexpr int version_major = 3, version_minor = 25, version_revision = 0;

inline constexpr const char* maker_notice = "© Pirukan Project";
inline constexpr const char* maker_credit = "Pirukan制作班";

}  // namespace pirukan
