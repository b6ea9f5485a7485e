#pragma once
// One label model drawn by a QLabel. apply() pushes only what differs from
// what was last applied, so an unchanged model costs no repaint. A text
// that needs more room than its place is drawn smaller (fitting_font.h).
#include <QLabel>
#include <QMargins>
#include <optional>

#include "platform/controls/label.h"
#include "platform/qt/common/outlined_label.h"

namespace pirukan::qt {

class LabelView {
 public:
  LabelView(QWidget* parent, int dpi);
  void apply(const Label& model);
  QLabel& widget() { return *label_; }
  // What of its place the text keeps clear of, beyond the window's side
  // edges (which every text keeps clear of): a line drawn across the place,
  // a neighbour that starts inside it. In pixels, from each side.
  void keep_clear(QMargins clear);
  // A narrower room that the text takes when it fits there, else the whole
  // place less what keep_clear() keeps.
  void prefer_room(QMargins clear);
  // Draws in the font's fixed-pitch twin (japanese_ui.h): for a column of
  // captions padded to line up.
  void use_fixed_pitch();

  // The room a text keeps from the side edges of its window, at 96 dpi.
  static constexpr int edge_margin = 5;

 private:
  void fit();

  OutlinedLabel* label_;  // owned by its parent widget
  int dpi_;
  QFont designed_;  // the model's font, before any shrinking
  QString text_;    // the model's text as the font shows it, before any line breaks
  QMargins clear_;
  std::optional<QMargins> preferred_;
  bool fixed_pitch_ = false;
  std::optional<Label> shown_;
};

}  // namespace pirukan::qt
