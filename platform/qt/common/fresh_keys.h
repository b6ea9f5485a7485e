#pragma once
// A modal box takes only the keys pressed after it appeared: the repeats and
// the release of a key held down from before (Enter drops atoms in play)
// never reach it, so a box is not answered by a key meant for the game.
#include <QObject>
#include <QSet>

class QWidget;

namespace pirukan::qt {

class FreshKeysOnly : public QObject {
 public:
  // Filters the keys of `box` for as long as this object lives.
  explicit FreshKeysOnly(QWidget& box);

 protected:
  bool eventFilter(QObject* receiver, QEvent* e) override;

 private:
  QWidget& box_;
  QSet<int> pressed_;  // keys pressed since the box appeared
};

}  // namespace pirukan::qt
