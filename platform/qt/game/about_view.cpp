/*
 * Shows the main window's about box model as a fixed-size dialog laid out in twips at the screen's
 * DPI, and keeps it in step with that model. AboutView registers its sync with the main view. Each
 * sync creates the dialog once a model exists, shows or hides it by the model's visible flag, and
 * schedules its deletion once the model is gone. Buttons, Esc, the close box and activation all
 * pass through the main view's run, so the model acts first and every window then syncs.
 */
#include "platform/qt/game/about_view.h"

#include "platform/qt/common/artwork.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>

#include "platform/qt/common/centre.h"
#include "platform/qt/common/twips.h"
#include "platform/qt/game/window_focus.h"

namespace pirukan::qt {

class AboutWindow : public QDialog {
 public:
  AboutWindow(MainView& main_view, メイン& game) : main_view_(main_view), game_(game) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const frmAbout& model = *game_.about_box;
    setWindowTitle(QString::fromStdString(model.caption));
    const int dpi = logicalDpiX();
    setFixedSize(twips_to_px(frmAbout::client_area, dpi).size());

    auto* icon = new QLabel(this);
    icon->setGeometry(twips_to_px(frmAbout::picIcon, dpi));
    icon->setPixmap(program_icon().pixmap(icon->size(), devicePixelRatioF()));
    for (const Label* l : {&model.lblTitle, &model.lblVersion, &model.著作権, &model.名前})
      LabelView(this, dpi).apply(*l);

    auto* ok = button(model.cmdOK, dpi);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { run([this] { game_.about_box->cmdOK_click(); }); });
    connect(button(model.cmdSysInfo, dpi), &QPushButton::clicked, this,
            [this] { run([this] { game_.about_box->cmdSysInfo_click(); }); });
    MainView::mark_secondary(*this);
  }

  void show_centred() {
    move_over(*this, main_view_);
    show();
    activateWindow();
  }

 protected:
  bool event(QEvent* e) override {
    // Activation reaches the model only while it exists, since the dialog can outlive it until its
    // deferred deletion runs.
    if (e->type() == QEvent::WindowActivate && game_.about_box)
      run([this] { game_.about_box->activate(); });
    return QDialog::event(e);
  }
  // Esc presses OK, as the cancel button.
  void reject() override { run([this] { game_.about_box->cmdOK_click(); }); }
  void closeEvent(QCloseEvent* e) override {
    // The close is refused here; the window goes away only when a later sync finds the model
    // hidden or destroyed.
    e->ignore();
    run([this] { game_.close_about_box(); });
  }

 private:
  QPushButton* button(const CommandButton& model, int dpi) {
    auto* b = new QPushButton(QString::fromStdString(model.caption), this);
    b->setGeometry(twips_to_px(model.place, dpi));
    return b;
  }
  template <class Event>
  void run(Event&& event) {
    // Events arriving after the model was destroyed but before the dialog is deleted are dropped.
    if (game_.about_box) main_view_.run(std::forward<Event>(event));
  }

  MainView& main_view_;
  メイン& game_;
};

AboutView::AboutView(MainView& main_view, メイン& game) : main_view_(main_view), game_(game) {
  main_view_.add_window_sync([this] { sync(); });
}

void AboutView::sync() {
  if (!game_.about_box) {
    // Destroyed by a close request, maybe from inside its own event.
    if (window_) {
      hide_passing_focus(*window_);
      // Deferred rather than immediate, because deleting now would free a window whose own event
      // handler may still be running beneath this sync.
      window_->deleteLater();
      window_ = nullptr;
    }
    return;
  }
  if (!window_) window_ = new AboutWindow(main_view_, game_);
  if (game_.about_box->visible && !window_->isVisible())
    window_->show_centred();
  else if (!game_.about_box->visible && window_->isVisible())
    hide_passing_focus(*window_);
}

}  // namespace pirukan::qt
