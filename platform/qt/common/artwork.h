#pragma once
// The program's artwork, drawn as vectors at whatever resolution the screen
// has, so that it is as sharp at a scale factor of 1.5 or 2 as at 1.
#include <QIcon>
#include <QWidget>

namespace pirukan::qt {

// The laboratory beaker behind the board, stretched over the widget's
// place. Its glass encloses the board cells, which lie over it.
class BeakerPicture : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// The window icon: a flask with a few atoms in it.
QIcon program_icon();

}  // namespace pirukan::qt
