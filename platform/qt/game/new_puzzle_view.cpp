/*
 * Shows the new-puzzle dialog while the game's new_puzzle model exists. NewPuzzleView, synced
 * after every event, makes the window when the model appears and deletes it when it goes, and each
 * sync passes the model to follow. While choosing, the window offers a goal and a level, and its
 * 作る button sends the choice. キャンセル, Escape and the close box all go to the game's cancel. Every
 * event runs through the main view, so all windows sync after it.
 */
#include "platform/qt/game/new_puzzle_view.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/game/model_window.h"

namespace pirukan::qt {

class NewPuzzleWindow : public QDialog {
 public:
  NewPuzzleWindow(MainView& main_view, メイン& game) : main_view_(main_view), game_(game) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const NewPuzzleDialog& d = *game_.new_puzzle;
    setWindowTitle(QString::fromStdString(d.caption));
    auto* page = new QVBoxLayout(this);
    // Goal and level controls exist only while choosing. Otherwise goal_ and make_ stay null,
    // which follow and the focus step check. chosen reads goal_ unchecked, but it runs only from
    // make_, which exists only then.
    if (d.choosing) {
      auto* form = new QFormLayout;
      goal_ = new QComboBox(this);
      for (std::string_view caption : puzzle_goal_captions) goal_->addItem(QString::fromUtf8(caption.data(), int(caption.size())));
      goal_->setCurrentIndex(d.choice.goal);
      form->addRow(QStringLiteral("目標(&G)："), goal_);
      auto* levels = new QVBoxLayout;
      for (std::size_t i = 0; i < puzzle_levels.size(); ++i) {
        const Level l = puzzle_levels[i];
        // Alt and the level's number chooses it from the keyboard.
        const std::string text = std::string(level_name(l)) + "(&" + std::to_string(i + 1) + ")（" +
                                 std::string(level_promise(l)) + "）";
        auto* b = new QRadioButton(QString::fromStdString(text), this);
        // A button's id is its index into puzzle_levels, which chosen reads back.
        levels_.addButton(b, int(i));
        levels->addWidget(b);
        if (l == d.choice.level) b->setChecked(true);
      }
      form->addRow(QStringLiteral("難しさ："), levels);
      page->addLayout(form);
    }
    progress_ = new QLabel(this);
    progress_->setWordWrap(true);
    // Room for the longest line from the start, so that the window keeps
    // its size while the counts grow.
    progress_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("候補 0000000 個、うち 000000 個を解いて確かめました。")));
    progress_->setMinimumHeight(2 * fontMetrics().lineSpacing());
    page->addWidget(progress_);
    auto* buttons = new QDialogButtonBox(this);
    if (d.choosing) {
      make_ = buttons->addButton(QStringLiteral("作る"), QDialogButtonBox::AcceptRole);
      make_->setDefault(true);
      connect(make_, &QPushButton::clicked, this, [this] { run([this] { game_.new_puzzle_choose(chosen()); }); });
    }
    cancel_ = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    page->addWidget(buttons);
    MainView::mark_secondary(*this);
    if (goal_) goal_->setFocus();
  }

  // The choices stay as chosen while the puzzle is made; キャンセル stops it.
  void follow(const NewPuzzleDialog& d) {
    progress_->setText(d.making ? QString::fromStdString(d.progress).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                : QString());
    if (goal_) goal_->setEnabled(!d.making);
    for (QAbstractButton* b : levels_.buttons()) b->setEnabled(!d.making);
    if (make_) make_->setEnabled(!d.making);
    // Focus moves to キャンセル while making, since the other controls are disabled then.
    if (d.making && !cancel_->hasFocus()) cancel_->setFocus();
  }

 protected:
  // The window never closes itself: it asks the game, and it goes when the model does.
  void reject() override { run([this] { game_.new_puzzle_cancel(); }); }
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    reject();
  }

 private:
  PuzzleChoice chosen() const {
    PuzzleChoice c;
    c.goal = goal_->currentIndex();
    // With no level checked, checkedId is -1, which is clamped to 0, the first level.
    c.level = puzzle_levels[std::size_t(std::max(0, levels_.checkedId()))];
    return c;
  }
  template <class Event>
  void run(Event&& event) {
    // Events that come after the model has gone are dropped.
    if (game_.new_puzzle) main_view_.run(std::forward<Event>(event));
  }

  MainView& main_view_;
  メイン& game_;
  QComboBox* goal_ = nullptr;
  QButtonGroup levels_;
  QLabel* progress_ = nullptr;
  QPushButton* make_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

NewPuzzleView::NewPuzzleView(MainView& main_view, メイン& game) : main_view_(main_view), game_(game) {
  main_view_.add_window_sync([this] { sync(); });
}

void NewPuzzleView::sync() {
  // A new window is given the model by follow at once, before show_over sizes it, and again by the
  // next step.
  NewPuzzleWindow* window = follow_model(game_.new_puzzle.has_value(), window_, main_view_, [this] {
    auto* w = new NewPuzzleWindow(main_view_, game_);
    w->follow(*game_.new_puzzle);
    return w;
  });
  // Each sync refreshes the progress text and the enabled states from the model.
  if (window) window->follow(*game_.new_puzzle);
}

}  // namespace pirukan::qt
