/*
 * Shows the stage map as a dialog of stage buttons in a scrolling grid above a legend, sized to
 * the widest caption and the screen's width. StageMapView registers a sync with the main view, and
 * each sync has follow_model make or drop the StageMapWindow as the game's stage_map is present or
 * absent. Clicks, Esc and the close box all go through the window's run.
 */
#include "platform/qt/game/stage_map_view.h"

#include <QCloseEvent>
#include <algorithm>
#include <vector>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/qt/game/model_window.h"

namespace pirukan::qt {
namespace {
// The upper bound on stages per row; the lower bound, 3, is in the clamp below.
constexpr int most_per_row = 8;
}  // namespace

class StageMapWindow : public QDialog {
 public:
  StageMapWindow(MainView& main_view, メイン& game) : main_view_(main_view), game_(game) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const StageMap& map = *game_.stage_map;
    setWindowTitle(QString::fromStdString(map.caption));
    // On a small screen the stages scroll; the legend stays in sight.
    auto* page = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* stages = new QWidget(scroll);
    auto* grid = new QGridLayout(stages);
    scroll->setWidget(stages);
    page->addWidget(scroll);
    QPushButton* first = nullptr;
    std::vector<QPushButton*> buttons;
    int widest = 0;
    for (std::size_t i = 0; i < map.cells.size(); ++i) {
      const StageMapCell& cell = map.cells[i];
      auto* b = new QPushButton(QString::fromStdString(cell.text()), stages);
      // Enter presses the button that has the focus.
      b->setAutoDefault(true);
      for (const QString& line : b->text().split(QLatin1Char('\n')))
        widest = std::max(widest, b->fontMetrics().horizontalAdvance(line));
      buttons.push_back(b);
      // Tall enough for four lines of caption plus a margin.
      b->setMinimumHeight(4 * b->fontMetrics().lineSpacing() + 12);
      if (cell.best.cleared) b->setStyleSheet(QStringLiteral("QPushButton { color: #1a5e1a; }"));
      const int stage = cell.stage;
      connect(b, &QPushButton::clicked, this, [this, stage] { run([&] { game_.stage_map_choose(stage); }); });
      // The first stage not yet cleared takes the focus.
      if (!first && !cell.best.cleared) first = b;
    }
    // Every name fits its button, with room on both sides, and the rows are
    // as long as the screen has room for (eight stages, fewer when large).
    const int width = widest + fontMetrics().averageCharWidth() * 3;
    // A worked example, with a 150 px button and spacing 6: on a 1920 px screen, room = 1720 and
    // 1720 / 164 = 10, clamped to 8 per row; on an 800 px screen, 600 / 164 = 3.
    const int room = main_view_.screen()->availableGeometry().width() - 4 * width / 3;
    const int per_row = std::clamp(room / (width + grid->spacing() + 8), 3, most_per_row);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      buttons[i]->setMinimumWidth(width);
      grid->addWidget(buttons[i], int(i) / per_row, int(i) % per_row);
    }
    const QSize all = stages->sizeHint();
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as a full row plus the vertical scroll bar, so no horizontal bar is needed, and at
    // most two thirds of the screen high, so a taller grid scrolls.
    scroll->setMinimumSize(all.width() + scroll->verticalScrollBar()->sizeHint().width(),
                           std::min(all.height(), main_view_.screen()->availableGeometry().height() * 2 / 3));
    auto* legend = new QLabel(QString::fromUtf8(stage_map_legend), this);
    legend->setWordWrap(true);
    page->addWidget(legend);
    if (first) first->setFocus();
    MainView::mark_secondary(*this);
  }

 protected:
  // Esc reaches reject, which asks the model to close instead of closing the dialog itself.
  void reject() override { run([this] { game_.close_stage_map(); }); }
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    run([this] { game_.close_stage_map(); });
  }

 private:
  template <class Event>
  void run(Event&& event) {
    // Once the model has dropped the map, a late click or close is ignored rather than sent to the
    // game.
    if (game_.stage_map) main_view_.run(std::forward<Event>(event));
  }

  MainView& main_view_;
  メイン& game_;
};

StageMapView::StageMapView(MainView& main_view, メイン& game) : main_view_(main_view), game_(game) {
  main_view_.add_window_sync([this] { sync(); });
}

void StageMapView::sync() {
  follow_model(game_.stage_map.has_value(), window_, main_view_, [this] { return new StageMapWindow(main_view_, game_); });
}

}  // namespace pirukan::qt
