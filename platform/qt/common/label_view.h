#pragma once
// One label model drawn by a QLabel. apply() pushes only what differs from
// what was last applied, so an unchanged model costs no repaint. A text
// that needs more room than its place is drawn smaller (fitting_font.h).
#include <QLabel>
#include <optional>

#include "platform/controls/label.h"

namespace pirukan::qt {

class LabelView {
 public:
  LabelView(QWidget* parent, int dpi);
  void apply(const Label& model);
  QLabel& widget() { return *label_; }

 private:
  QLabel* label_;  // owned by its parent widget
  int dpi_;
  QFont designed_;  // the model's font, before any shrinking
  std::optional<Label> shown_;
};

}  // namespace pirukan::qt
