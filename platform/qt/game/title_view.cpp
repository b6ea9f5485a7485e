#include "platform/qt/game/title_view.h"

#include <QCloseEvent>

#include "platform/qt/common/centre.h"
#include "platform/qt/common/twips.h"

namespace pirukan::qt {

TitleView::TitleView(タイトル& title, std::function<void()> dismissed)
    : title_(title), dismissed_(std::move(dismissed)) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QString::fromUtf8(program_title));
  const int dpi = logicalDpiX();
  setFixedSize(twips_to_px(タイトル::client_area, dpi).size());
  QPalette p = palette();
  p.setColor(QPalette::Window,
             QColor(タイトル::background.red, タイトル::background.green, タイトル::background.blue));
  setPalette(p);
  setAutoFillBackground(true);
  // Clicks on a label reach the window: a plain label does not take them.
  for (const Label* model : title_.labels()) labels_.emplace_back(this, dpi).apply(*model);
}

void TitleView::show_centred() {
  move_to_screen_centre(*this);
  show();
  activateWindow();
}

void TitleView::keyPressEvent(QKeyEvent*) { dismiss(); }

void TitleView::mousePressEvent(QMouseEvent*) { dismiss(); }

// Closing the title leads on to the game, which is ended by quitting it.
void TitleView::closeEvent(QCloseEvent* e) {
  e->ignore();
  dismiss();
}

void TitleView::dismiss() {
  if (!title_.visible) return;
  title_.dismiss();
  hide();
  dismissed_();
}

}  // namespace pirukan::qt
