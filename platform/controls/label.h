#pragma once
// Plain models of the controls a window shows; the window-system layer draws
// them and never decides anything about them.
#include <cstdint>
#include <optional>
#include <string>

#include "board/rgb.h"

namespace pirukan {

enum class Align { left, centre, right };

struct Font {
  std::string family = "ＭＳ Ｐゴシック";
  double points = 9;
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// Positions and sizes in twips (1/1440 inch) of the window's client area.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Label {
  std::string text;
  Rgb colour = black;
  Rect place;
  Font font;
  Align align = Align::left;
  bool visible = true;
  std::optional<Rgb> background;  // empty: transparent
  friend bool operator==(const Label&, const Label&) = default;
};

inline Label label_at(std::string text, Rect place, Font font = {}, Align align = Align::left) {
  Label l;
  l.text = std::move(text);
  l.place = place;
  l.font = std::move(font);
  l.align = align;
  return l;
}

}  // namespace pirukan
