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
  // The first row of pixels below the rim's line, in the parent's
  // coordinates: a text drawn across the rim is hard to read.
  int rim_bottom_px() const;
  // The first and the last column of pixels inside the glass's side walls,
  // in the parent's coordinates: a text drawn over a wall is lost in it.
  int glass_left_px() const;
  int glass_right_px() const;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// The program icon, a flask with a few atoms in it, at every size it is
// drawn at (for the desktop's icon theme).
QIcon program_icon();
// The same at the sizes title bars and task bars show, for a window: every
// size of a window icon goes to the display server as the window opens.
QIcon window_icon();

}  // namespace pirukan::qt
