#pragma once
// The stage editor on screen: the editor window ステージエディタ with the
// beaker, its 60 labels and menu bar, a status line with the goal and what
// is saved, and the comment window 編集コメント.
// Clicks on labels, keys, menu choices, the comment box's edits and the close
// boxes go to the model; each event is followed by one sync() that pushes
// what changed to the widgets.
#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

#include "editor/editor_window.h"
#include "platform/qt/common/label_view.h"
#include "platform/qt/common/menu_binding.h"

class QLabel;
class QLineEdit;

namespace pirukan::qt {

class CommentView;
class EditMarks;

class EditorView : public QMainWindow {
 public:
  explicit EditorView(ステージエディタ& editor);
  ~EditorView() override;

  // Where the player had it (when it is still on a screen), else centred.
  void show_placed(std::optional<QPoint> remembered);
  void sync();
  // Runs an event of either window, then syncs both.
  template <class Event>
  void run(Event&& event) {
    event();
    sync();
  }

  QLabel& widget_of(int index) { return labels_.at(std::size_t(index)).widget(); }
  QWidget& comment_window();
  QLineEdit& comment_box();
  QLabel& status_line() { return *status_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  CommentView& comment_view();

  ステージエディタ& editor_;
  std::vector<LabelView> labels_;
  std::unique_ptr<MenuBinding> menus_;
  std::unique_ptr<CommentView> comment_;
  EditMarks* marks_;
  QLabel* status_;
};

}  // namespace pirukan::qt
