#pragma once
// ステージ一覧 on screen: a grid of the 39 stages following the main
// window's stage_map model, made when the model is and deleted with it.
// Enter or a click plays the stage; Esc closes it.
#include <QPointer>

#include "game/main_window.h"
#include "platform/qt/game/main_view.h"

namespace pirukan::qt {

class StageMapWindow;

class StageMapView {
 public:
  StageMapView(MainView& main_view, メイン& game);
  void sync();

 private:
  MainView& main_view_;
  メイン& game_;
  QPointer<StageMapWindow> window_;
};

}  // namespace pirukan::qt
