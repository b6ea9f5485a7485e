#pragma once
// The interface speaks Japanese: Qt's own texts (the はい/いいえ of a box)
// come translated, and the fonts the windows were designed with map to
// installed families of the same style.
#include <QString>
#include <string>

class QApplication;

namespace pirukan::qt {

void use_japanese_ui(QApplication& app);

// The installed family for a designed font name. Asking Qt for a family it
// does not have costs a fallback search through every installed font, which
// made up a fifth of the start-up time, so the name is mapped beforehand.
QString designed_font(const std::string& family);
// The fixed-pitch twin of an installed proportional font: captions padded
// with full-width spaces ("危険度　　:") line their colons up only where
// every full-width character is equally wide, as in the designed fonts.
QString fixed_pitch_twin(const QString& installed);

// The text as a label in that font shows it. Where the installed family
// draws the full-width forms (！, ？, ０...) blank, they become their
// half-width twins, so "水蒸気発生！！" keeps its exclamation marks.
QString text_for_font(const std::string& text, const std::string& family);

}  // namespace pirukan::qt
