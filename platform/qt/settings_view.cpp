/*
 * Shows the 設定 model as a fixed-size dialog of check boxes, option buttons, a title label and OK,
 * each placed at the model's twip position. Clicks, OK, the close box and activation each go
 * through the main view's run. The view registers its sync with the main view, so it is redrawn
 * after every event and shows or hides itself as the model's visible flag says.
 */
#include "platform/qt/settings_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

#include "platform/qt/centre.h"
#include "platform/qt/main_view.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_focus.h"

namespace pirukan::qt {

SettingsView::SettingsView(設定& dialog, MainView& main)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      dialog_(dialog),
      main_(main),
      title_(this, logicalDpiX()) {
  // Positions are in twips, converted with this window's logical DPI.
  const int dpi = logicalDpiX();
  setWindowTitle(QString::fromStdString(dialog_.caption));
  setFixedSize(twips_to_px(設定::client_area, dpi).size());
  MainView::mark_secondary(*this);

  auto add_box = [&](CheckBox& model) {
    auto* box = new QCheckBox(this);
    box->setGeometry(twips_to_px(model.place, dpi));
    // The widget has toggled itself already; the model decides what stays.
    connect(box, &QCheckBox::clicked, this, [this, &model](bool checked) {
      main_.run([&] { dialog_.set(model, checked ? 1 : 0); });
    });
    boxes_.emplace_back(&model, box);
  };
  // The option boxes come first in boxes_, then the Check1 grid; box_of searches both.
  for (auto [name, model] : dialog_.option_boxes()) add_box(*model);
  for (CheckBox& model : dialog_.Check1) add_box(model);

  auto* group = new QButtonGroup(this);
  for (int k = 0; k < int(dialog_.発生.size()); ++k) {
    const OptionButton& model = dialog_.発生[k];
    auto* option = new QRadioButton(QString::fromStdString(model.caption), this);
    option->setGeometry(twips_to_px(model.place, dpi));
    // The group makes the option buttons exclusive, and id k is the model's index.
    group->addButton(option, k);
    connect(option, &QRadioButton::clicked, this, [this, k] { main_.run([&] { dialog_.click_option(k); }); });
    options_.push_back(option);
  }

  ok_ = new QPushButton(QString::fromStdString(dialog_.OKButton.caption), this);
  ok_->setGeometry(twips_to_px(dialog_.OKButton.place, dpi));
  connect(ok_, &QPushButton::clicked, this, [this] { main_.run([&] { dialog_.close(); }); });

  main_.add_window_sync([this] { sync(); });
  sync();
}

QCheckBox& SettingsView::box_of(const CheckBox& model) {
  for (auto [m, box] : boxes_)
    if (m == &model) return *box;
  // A check box of any other dialog throws.
  throw std::out_of_range("not a check box of the settings dialog");
}

void SettingsView::sync() {
  // Hidden it shows nothing; showing it syncs everything first.
  if (!dialog_.visible && !isVisible()) return;
  title_.apply(dialog_.ラベル);
  for (auto [model, box] : boxes_) {
    box->setText(QString::fromStdString(model->caption));
    box->setChecked(model->value == 1);
    box->setEnabled(model->enabled);
  }
  // 発生_selected must index options_; the model's choice is set again even after a click.
  options_[dialog_.発生_selected]->setChecked(true);
  setEnabled(dialog_.window_enabled);
  if (dialog_.visible && !isVisible()) {
    show_centred();
  } else if (!dialog_.visible && isVisible()) {
    // Returning from the dialog activates the main window, which resumes
    // a game in its falling phase.
    hide_passing_focus(*this);
  }
}

void SettingsView::show_centred() {
  // Centred on the screen each time it appears, not over the main window.
  move_to_screen_centre(*this);
  show();
  activateWindow();
}

bool SettingsView::event(QEvent* e) {
  // Forwarded before Qt handles the activation itself.
  if (e->type() == QEvent::WindowActivate) main_.run([this] { dialog_.activate(); });
  return QWidget::event(e);
}

void SettingsView::closeEvent(QCloseEvent* e) {
  // The dialog lives as long as the program: closing only hides it.
  e->ignore();
  main_.run([this] { dialog_.close(); });
}

}  // namespace pirukan::qt
