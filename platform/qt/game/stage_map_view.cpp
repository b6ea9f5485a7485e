#include "platform/qt/game/stage_map_view.h"

#include <QCloseEvent>
#include <algorithm>
#include <vector>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

#include "platform/qt/game/window_focus.h"

namespace pirukan::qt {
namespace {
constexpr int stages_per_row = 8;
}  // namespace

class StageMapWindow : public QDialog {
 public:
  StageMapWindow(MainView& main_view, メイン& game) : main_view_(main_view), game_(game) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const StageMap& map = *game_.stage_map;
    setWindowTitle(QString::fromStdString(map.caption));
    auto* page = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    page->addLayout(grid);
    QPushButton* first = nullptr;
    std::vector<QPushButton*> buttons;
    int widest = 0;
    for (std::size_t i = 0; i < map.cells.size(); ++i) {
      const StageMapCell& cell = map.cells[i];
      auto* b = new QPushButton(QString::fromStdString(cell.text()), this);
      // Enter presses the button that has the focus.
      b->setAutoDefault(true);
      for (const QString& line : b->text().split(QLatin1Char('\n')))
        widest = std::max(widest, b->fontMetrics().horizontalAdvance(line));
      buttons.push_back(b);
      b->setMinimumHeight(4 * b->fontMetrics().lineSpacing() + 12);
      if (cell.best.cleared) b->setStyleSheet(QStringLiteral("QPushButton { color: #1a5e1a; }"));
      const int stage = cell.stage;
      connect(b, &QPushButton::clicked, this, [this, stage] { run([&] { game_.stage_map_choose(stage); }); });
      grid->addWidget(b, int(i) / stages_per_row, int(i) % stages_per_row);
      // The first stage not yet cleared takes the focus.
      if (!first && !cell.best.cleared) first = b;
    }
    // Every name fits its button, with room on both sides.
    for (QPushButton* b : buttons) b->setMinimumWidth(widest + b->fontMetrics().averageCharWidth() * 2);
    auto* legend = new QLabel(QString::fromUtf8(stage_map_legend), this);
    legend->setWordWrap(true);
    page->addWidget(legend);
    if (first) first->setFocus();
    MainView::mark_secondary(*this);
  }

  void show_over_main_window() {
    adjustSize();
    QRect frame({}, size());
    frame.moveCenter(main_view_.frameGeometry().center());
    move(frame.topLeft());
    show();
    activateWindow();
  }

 protected:
  void reject() override { run([this] { game_.close_stage_map(); }); }
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    run([this] { game_.close_stage_map(); });
  }

 private:
  template <class Event>
  void run(Event&& event) {
    if (game_.stage_map) main_view_.run(std::forward<Event>(event));
  }

  MainView& main_view_;
  メイン& game_;
};

StageMapView::StageMapView(MainView& main_view, メイン& game) : main_view_(main_view), game_(game) {
  main_view_.add_window_sync([this] { sync(); });
}

void StageMapView::sync() {
  if (!game_.stage_map) {
    if (window_) {
      hide_passing_focus(*window_);
      window_->deleteLater();
      window_ = nullptr;
    }
    return;
  }
  if (!window_) {
    window_ = new StageMapWindow(main_view_, game_);
    window_->show_over_main_window();
  }
}

}  // namespace pirukan::qt
