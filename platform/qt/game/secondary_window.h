#pragma once
// One of the game's secondary windows on screen: a fixed dialog frame with
// no minimise or maximise box, centred when it appears, its labels, buttons
// and menu bar drawn from the model, shown, hidden and enabled as the model
// says. Its events run through MainView::run, so every window is synced
// after each; the close box is the model's close request. Esc is the close
// box too, and Enter presses the default button (without one, it closes),
// as in any dialog; a key held since before the window appeared does
// neither.
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/command_button.h"
#include "platform/qt/common/label_view.h"
#include "platform/qt/common/menu_binding.h"
#include "platform/qt/game/main_view.h"

namespace pirukan::qt {

class SecondaryWindow : public QWidget {
 public:
  // menu may be null (a window without a menu bar).
  SecondaryWindow(MainView& main, const Rect& client_area, const std::string& caption,
                  MenuItem* menu, std::function<void()> on_close);

  QWidget& client() { return *client_; }
  int dpi() const { return dpi_; }
  void add_labels(const std::vector<Label*>& models);
  QLabel& widget_of(const Label& model);
  LabelView& view_of(const Label& model);
  QPushButton& add_button(CommandButton& model);
  // Runs a model event of this window through the main view.
  void run(const std::function<void()>& event) { main_.run(event); }
  // Pushes the models' state to the widgets.
  void sync(bool visible, bool enabled);
  // The widget that has the focus each time the window appears.
  void focus_on_showing(QWidget& widget) { first_focus_ = &widget; }
  // The model's handler for the window coming to the front, if it has one.
  void on_activate(std::function<void()> handler) { on_activate_ = std::move(handler); }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  MainView& main_;
  QWidget* client_;
  int dpi_;
  std::function<void()> on_close_;
  std::function<void()> on_activate_;
  QWidget* first_focus_ = nullptr;
  CommandButton* default_ = nullptr;
  std::unique_ptr<MenuBinding> menus_;
  std::vector<std::pair<const Label*, LabelView>> labels_;
  std::vector<std::pair<const CommandButton*, QPushButton*>> buttons_;
};

}  // namespace pirukan::qt
