#pragma once
// The windows name their fonts as the game was designed with them; these
// map each name to an installed family of the same style.
#include <QString>
#include <string>

namespace pirukan::qt {

void install_font_substitutes();

// The installed family for a designed font name. Asking Qt for a family it
// does not have costs a fallback search through every installed font, which
// made up a fifth of the start-up time, so the name is mapped beforehand.
QString designed_font(const std::string& family);

}  // namespace pirukan::qt
