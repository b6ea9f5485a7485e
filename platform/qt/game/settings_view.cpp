#include "platform/qt/game/settings_view.h"

#include <QButtonGroup>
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

  main.add_window_sync([this] { sync(); });
  sync();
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
  // Hiding returns to the main window, whose activation resumes a game in
  // its falling phase.
  SecondaryWindow::sync(dialog_.visible, dialog_.window_enabled);
}

}  // namespace pirukan::qt
