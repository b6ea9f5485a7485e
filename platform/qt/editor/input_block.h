#pragma once
// While it lives, no window but `open_to` takes input, a close included.
// A progress dialog is modal only once it shows; until then a click would
// change the stage that the run in the background describes, and a close
// would ask its question under the dialog.
#include <QObject>

class QWidget;

namespace pirukan::qt {

class InputBlock : public QObject {
 public:
  explicit InputBlock(const QWidget& open_to);
  ~InputBlock() override;
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

 protected:
  bool eventFilter(QObject* target, QEvent* e) override;

 private:
  const QWidget& open_to_;
};

}  // namespace pirukan::qt
