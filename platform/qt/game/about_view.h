#pragma once
// The about box on screen. It follows the main window's about_box model:
// made when the model is, shown and hidden with it, deleted when the model
// has been destroyed. Its events run through the main view.
#include <QPointer>

#include "game/main_window.h"
#include "platform/qt/game/main_view.h"

namespace pirukan::qt {

class AboutWindow;

class AboutView {
 public:
  AboutView(MainView& main_view, メイン& game);
  void sync();

 private:
  MainView& main_view_;
  メイン& game_;
  QPointer<AboutWindow> window_;
};

}  // namespace pirukan::qt
