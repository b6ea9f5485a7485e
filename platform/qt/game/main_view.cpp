#include "platform/qt/game/main_view.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QLayout>
#include <QAction>
#include <QMenuBar>
#include <stdexcept>

#include "game/play/pause_message.h"
#include "platform/qt/common/artwork.h"
#include "platform/qt/common/centre.h"
#include "platform/qt/common/fit_to_screen.h"
#include "platform/qt/common/key_codes.h"
#include "platform/qt/common/menu_fit.h"
#include "platform/qt/common/menu_focus.h"
#include "platform/qt/common/twips.h"

namespace pirukan::qt {

MainView::MainView(メイン& game)
    : game_(game), timers_(game.timers(), [this](Timer& t) { forward([&t] { t.tick(); }); }) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(window_icon());
  const int dpi = fitting_dpi(*this, メイン::client_area, menu_bar_height(*this));

  auto* client = new QWidget(this);
  client->setFixedSize(twips_to_px(メイン::client_area, dpi).size());
  QPalette grey = client->palette();
  grey.setColor(QPalette::Window, QColor(window_grey.red, window_grey.green, window_grey.blue));
  client->setPalette(grey);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  auto* beaker = new BeakerPicture(client);
  beaker->setGeometry(twips_to_px(メイン::ビーカー, dpi));

  // Created in model order, so the falling atom lies above the cells.
  for (const Label* model : game_.labels()) labels_.emplace_back(model, LabelView(client, dpi));
  for (auto& [model, view] : labels_) view.apply(*model);
  keep_texts_clear(*beaker);

  menus_ = std::make_unique<MenuBinding>(*menuBar(), game_.menu_bar, [this](MenuItem& item) {
    forward([&] { game_.menu_bar.click(item.name, item.index); });
  });
  keep_keys_across_menus(*this);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  sync();
}

void MainView::keep_texts_clear(const BeakerPicture& beaker) {
  // A text never runs into a neighbour that starts inside its place and
  // stands beside it ("Next:" and the first waiting piece) ...
  const int edge = int(std::lround(LabelView::edge_margin * logicalDpiX() / 96.0));
  for (auto& [model, view] : labels_) {
    if (is_piece(*model)) continue;
    const QRect place = view.widget().geometry();
    int right = place.right() + 1;
    for (auto& [other, other_view] : labels_) {
      if (model->align != Align::left) break;
      const QRect o = other_view.widget().geometry();
      if (other == &game_.Label1[falling_atom] || other == model) continue;
      const QRect both = place.intersected(o);
      if (o.left() > place.left() && 2 * both.height() > std::min(place.height(), o.height()))
        right = std::min(right, o.left() - edge);
    }
    // ... and the message line keeps below the beaker's rim, and between its
    // walls, where the molecules it names are made, whenever it fits there:
    // across the right wall its last characters were lost in the wall's line.
    const bool message = model == &game_.発生物質表示;
    view.keep_clear(QMargins(0, message ? std::max(0, beaker.rim_bottom_px() - place.top()) : 0,
                             place.right() + 1 - right, 0));
    if (message)
      view.prefer_room(QMargins(std::max(0, beaker.glass_left_px() - place.left()), 0,
                                std::max(0, place.right() - beaker.glass_right_px()), 0));
  }
}

bool MainView::is_piece(const Label& model) const {
  return &model >= &game_.Label1.front() && &model <= &game_.Label1.back();
}

void MainView::fit_menu_titles() {
  // Laid out at the window's width only once shown; quota mode shows a menu.
  if (!isVisible()) return;
  int shown = 0;
  for (const QAction* a : menuBar()->actions()) shown += a->isVisible();
  if (shown == titles_fitted_) return;
  titles_fitted_ = shown;
  fit_menu_bar(*menuBar());
}

void MainView::show_placed(std::optional<QPoint> remembered) {
  adjustSize();
  move_to_remembered_place(*this, remembered);
  show();
  fit_menu_titles();
  // It takes the keyboard from the title window that has just gone.
  activateWindow();
  forward([this] { game_.activate(); });
}

void MainView::sync() {
  if (game_.ended) {
    timers_.sync(/*halted=*/true);
    return;
  }
  game_.render();
  if (game_.caption != caption_shown_) {
    caption_shown_ = game_.caption;
    setWindowTitle(QString::fromStdString(caption_shown_));
  }
  if (game_.enabled != enabled_shown_) {
    enabled_shown_ = game_.enabled;
    setEnabled(enabled_shown_);
  }
  // A game held because another program has the keyboard says so, as a
  // paused one does; the message comes back with the focus.
  const bool held = !game_.window_active && game_.play.state().falling_active;
  for (auto& [model, view] : labels_) {
    if (held && model == &game_.発生物質表示) {
      Label waiting = *model;
      waiting.text = pause_message;
      view.apply(waiting);
    } else {
      view.apply(*model);
    }
  }
  menus_->sync();
  fit_menu_titles();
  timers_.sync();
  for (const auto& window_sync : window_syncs_) window_sync();
}

QLabel& MainView::widget_of(const Label& model) {
  for (auto& [m, view] : labels_)
    if (m == &model) return view.widget();
  throw std::out_of_range("not a label of the main window");
}

void MainView::mark_secondary(QWidget& window) { window.setProperty("pirukanSecondary", true); }

bool MainView::is_secondary(const QWidget& window) {
  return window.property("pirukanSecondary").toBool();
}

bool MainView::event(QEvent* e) {
  // Activation restarts the fall, so it is the game's event only when the
  // player comes back from one of the game's own windows or from another
  // program: not from a message box (its asker has already set the timers as
  // they must be). Losing the focus to another program holds the fall.
  if (e->type() == QEvent::WindowDeactivate) {
    const QWidget* next = QApplication::activeWindow();
    came_from_secondary_ = next && is_secondary(*next);
    if (!next) {
      came_from_elsewhere_ = true;
      forward([this] { game_.deactivate(); });
    }
  } else if (e->type() == QEvent::WindowActivate &&
             (came_from_secondary_ || came_from_elsewhere_)) {
    came_from_secondary_ = false;
    came_from_elsewhere_ = false;
    forward([this] { game_.activate(); });
  }
  return QMainWindow::event(e);
}

void MainView::keyPressEvent(QKeyEvent* e) {
  // Menu shortcuts never get here: their actions take the key first. A key
  // without a code of its own still counts as a key press.
  const int key = virtual_key(*e).value_or(0);
  forward([&] { game_.key_down(key, modifier_mask(e->modifiers())); });
}

void MainView::mouseReleaseEvent(QMouseEvent* e) {
  // Labels take no mouse input of their own, so a click on one lands here.
  if (childAt(e->position().toPoint()) == &widget_of(game_.発生物質表示))
    forward([this] { game_.発生物質表示_click(); });
  else
    QMainWindow::mouseReleaseEvent(e);
}

void MainView::closeEvent(QCloseEvent* e) {
  e->ignore();
  forward([this] { game_.close_request(); });
}

}  // namespace pirukan::qt
