#pragma once
// A label whose light text (the white H, the yellow S) gets a thin dark
// outline, so that it reads on the pale beaker and on the window grey alike;
// the colour itself stays the scheme's.
#include <QLabel>

namespace pirukan::qt {

// Too light to read on the beaker or the grey without an outline.
bool needs_outline(const QColor& text);

class OutlinedLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void set_outlined(bool on);
  bool outlined() const { return outlined_; }

  static inline const QColor outline_colour{40, 40, 40};

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool outlined_ = false;
};

}  // namespace pirukan::qt
