#pragma once
// What the editor's labels alone do not show: a frame around the selected
// atom, which the letter keys change, and an outline for each empty slot of
// the falling list, where a click adds a piece. Drawn over the labels and
// blind to the mouse, so clicks still reach them.
#include <QWidget>
#include <functional>
#include <vector>

namespace pirukan::qt {

class EditMarks : public QWidget {
 public:
  struct Marks {
    std::vector<QRect> empty_slots;
    QRect selected;  // null: nothing is selected
  };
  // marks() says where they are now, in the parent's coordinates.
  EditMarks(QWidget& parent, std::function<Marks()> marks);
  void sync();

  static inline const QColor selection_colour{0, 0, 160};
  static inline const QColor slot_colour{96, 96, 96};

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::function<Marks()> marks_;
  Marks shown_;
};

}  // namespace pirukan::qt
