#pragma once
// Who made the program and which version it is, as the title window and
// the about box show them.
#include "platform/version.h"

namespace pirukan {

inline constexpr const char* maker_notice = "© Pirukan Project";
inline constexpr const char* maker_credit = "Pirukan制作班";

}  // namespace pirukan
