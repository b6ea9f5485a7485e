#pragma once
// 新しい問題 and 今日の問題 on screen: the goal and the level to choose
// (with 作る and キャンセル), then the progress line while the puzzle is
// made, following the main window's new_puzzle model. Made when the model
// is and deleted with it; Esc or the close box cancels.
#include <QPointer>

#include "game/main_window.h"
#include "platform/qt/game/main_view.h"

namespace pirukan::qt {

class NewPuzzleWindow;

class NewPuzzleView {
 public:
  NewPuzzleView(MainView& main_view, メイン& game);
  void sync();

 private:
  MainView& main_view_;
  メイン& game_;
  QPointer<NewPuzzleWindow> window_;
};

}  // namespace pirukan::qt
