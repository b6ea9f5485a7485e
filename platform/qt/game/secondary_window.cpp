#include "platform/qt/game/secondary_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <stdexcept>

#include "platform/qt/common/centre.h"
#include "platform/qt/common/fit_to_screen.h"
#include "platform/qt/common/twips.h"
#include "platform/qt/game/window_focus.h"

namespace pirukan::qt {

SecondaryWindow::SecondaryWindow(MainView& main, const Rect& client_area,
                                 const std::string& caption, MenuItem* menu,
                                 std::function<void()> on_close)
    : QWidget(nullptr), main_(main), on_close_(std::move(on_close)) {
  // Not a child of the main window: disabling that must not disable this.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromStdString(caption));
  MainView::mark_secondary(*this);
  dpi_ = fitting_dpi(*this, client_area, menu ? menu_bar_height(*this) : 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  client_ = new QWidget(this);
  client_->setFixedSize(twips_to_px(client_area, dpi_).size());
  layout->addWidget(client_);
  if (menu) {
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    menus_ = std::make_unique<MenuBinding>(*bar, *menu, [this, menu](MenuItem& item) {
      run([menu, &item] { menu->click(item.name, item.index); });
    });
  }
}

void SecondaryWindow::add_labels(const std::vector<Label*>& models) {
  for (const Label* m : models) labels_.emplace_back(m, LabelView(client_, dpi_));
}

QLabel& SecondaryWindow::widget_of(const Label& model) { return view_of(model).widget(); }

LabelView& SecondaryWindow::view_of(const Label& model) {
  for (auto& [m, view] : labels_)
    if (m == &model) return view;
  throw std::out_of_range("not a label of this window");
}

QPushButton& SecondaryWindow::add_button(CommandButton& model) {
  auto* b = new QPushButton(QString::fromStdString(model.caption), client_);
  b->setGeometry(twips_to_px(model.place, dpi_));
  b->setAutoDefault(false);
  if (model.is_default) default_ = &model;
  QObject::connect(b, &QPushButton::clicked, [this, &model] { run([&model] { model.click(); }); });
  buttons_.emplace_back(&model, b);
  return *b;
}

void SecondaryWindow::sync(bool visible, bool enabled) {
  // Every event syncs every window: a hidden one costs nothing until it shows.
  if (!visible && !isVisible()) return;
  for (auto& [model, view] : labels_) view.apply(*model);
  for (auto& [model, button] : buttons_)
    if (button->isEnabled() != model->enabled) button->setEnabled(model->enabled);
  if (menus_) menus_->sync();
  if (isEnabled() != enabled) setEnabled(enabled);
  if (visible && !isVisible()) {
    if (first_focus_) first_focus_->setFocus();
    adjustSize();
    move_over(*this, main_);
    show();
    activateWindow();
  } else if (!visible && isVisible()) {
    hide_passing_focus(*this);
  }
}

bool SecondaryWindow::event(QEvent* e) {
  const bool result = QWidget::event(e);
  if (e->type() == QEvent::WindowActivate) {
    // The focus shows from the start: these windows are used from the
    // keyboard, and a focus that showed only once a key was pressed left
    // the player guessing where the first key goes.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* f = focusWidget()) f->update();
    if (on_activate_) run(on_activate_);
  }
  return result;
}

void SecondaryWindow::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if ((!enter && e->key() != Qt::Key_Escape) || e->modifiers() & ~Qt::KeypadModifier) {
    QWidget::keyPressEvent(e);
    return;
  }
  // A repeat is a key held down before: Enter held from dropping atoms must
  // not press OK in the window the game's end brings up.
  if (!e->isAutoRepeat()) {
    if (enter && default_) run([this] { default_->click(); });
    else run(on_close_);
  }
}

void SecondaryWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  // A window that has opened another takes no input, its close box included.
  if (isEnabled()) run(on_close_);
}

}  // namespace pirukan::qt
