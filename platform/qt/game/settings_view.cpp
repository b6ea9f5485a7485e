#include "platform/qt/game/settings_view.h"

#include <QButtonGroup>
#include <algorithm>
#include <utility>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

#include "platform/qt/common/fitting_font.h"
#include "platform/qt/common/twips.h"

namespace pirukan::qt {

// The dialog lives as long as the program: closing only hides it.
SettingsView::SettingsView(設定& dialog, MainView& main)
    : SecondaryWindow(main, 設定::client_area, dialog.caption, nullptr, [&dialog] { dialog.close(); }),
      dialog_(dialog) {
  on_activate([this] { dialog_.activate(); });
  add_labels({&dialog_.ラベル});

  auto add_box = [&](CheckBox& model) {
    auto* box = new QCheckBox(&client());
    box->setGeometry(twips_to_px(model.place, dpi()));
    // The widget has toggled itself already; the model decides what stays.
    connect(box, &QCheckBox::clicked, this, [this, &model](bool checked) {
      run([&] { dialog_.set(model, checked ? 1 : 0); });
    });
    boxes_.emplace_back(&model, box);
  };
  for (auto [name, model] : dialog_.option_boxes()) add_box(*model);
  for (CheckBox& model : dialog_.Check1) add_box(model);

  auto* group = new QButtonGroup(this);
  for (int k = 0; k < int(dialog_.発生.size()); ++k) {
    const OptionButton& model = dialog_.発生[k];
    auto* option = new QRadioButton(QString::fromStdString(model.caption), &client());
    option->setGeometry(twips_to_px(model.place, dpi()));
    fit_caption(*option);
    group->addButton(option, k);
    connect(option, &QRadioButton::clicked, this, [this, k] { run([&] { dialog_.click_option(k); }); });
    options_.push_back(option);
  }

  ok_ = &add_button(dialog_.OKButton);
  set_tab_order();

  main.add_window_sync([this] { sync(); });
  sync();
}

void SettingsView::set_tab_order() {
  // As the eye reads the dialog: the options at the top, the sets in their
  // row (one stop, on the chosen set: the arrow keys choose another), the
  // molecules down each column of the grid, OK. Made in catalogue order,
  // the boxes would jump across the columns, and the sets would come last.
  std::vector<QWidget*> order;
  for (auto [name, model] : dialog_.option_boxes()) order.push_back(&box_of(*model));
  order.insert(order.end(), options_.begin(), options_.end());
  std::vector<QWidget*> grid;
  for (CheckBox& model : dialog_.Check1) grid.push_back(&box_of(model));
  std::stable_sort(grid.begin(), grid.end(), [](const QWidget* a, const QWidget* b) {
    return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
  });
  order.insert(order.end(), grid.begin(), grid.end());
  order.push_back(ok_);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void SettingsView::fit_caption(QAbstractButton& button) {
  button.setFont(fit_button_caption(button, font()));
}

QCheckBox& SettingsView::box_of(const CheckBox& model) {
  for (auto [m, box] : boxes_)
    if (m == &model) return *box;
  throw std::out_of_range("not a check box of the settings dialog");
}

void SettingsView::sync() {
  // Hidden it shows nothing; showing it syncs everything first.
  if (!dialog_.visible && !isVisible()) return;
  for (auto [model, box] : boxes_) {
    if (const QString caption = QString::fromStdString(model->caption); box->text() != caption) {
      box->setText(caption);
      fit_caption(*box);
    }
    box->setChecked(model->value == 1);
    box->setEnabled(model->enabled);
  }
  options_[dialog_.発生_selected]->setChecked(true);
  // Tab stops at the chosen set only, as in a group box of option buttons.
  for (int k = 0; k < int(options_.size()); ++k)
    options_[k]->setFocusPolicy(k == dialog_.発生_selected ? Qt::StrongFocus : Qt::ClickFocus);
  // Hiding returns to the main window, whose activation resumes a game in
  // its falling phase.
  SecondaryWindow::sync(dialog_.visible, dialog_.window_enabled);
}

}  // namespace pirukan::qt
