// Every text of every window fits its place: each label, caption, check box
// and button is measured in the font it is drawn with, for every text it can
// take (the captions in both fluorine spellings, every message, the numbers
// at their widest), on the windows as the game builds them.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>
#include <memory>
#include <set>
#include <span>

#include "game/main_window.h"
#include "game/result_figures.h"
#include "platform/qt/common/artwork.h"
#include "platform/qt/game/about_view.h"
#include "platform/qt/game/end_of_game_views.h"
#include "platform/qt/game/main_view.h"
#include "platform/qt/game/settings_view.h"
#include "platform/qt/game/title_view.h"
#include "tests/data_folder_copy.h"
#include "tests/qt/offscreen.h"
#include "tests/qt/text_fit.h"
#include "tests/recording_window_system.h"
#include "windows/result_window.h"
#include "windows/settings_dialog.h"
#include "windows/title_window.h"

using namespace pirukan;
using namespace pirukan::testing;

namespace {

using Texts = std::vector<std::string>;

// Returns the original texts followed by each one with the suffix added. For example, {"a", "b"}
// with "x" gives {"a", "b", "ax", "bx"}; an empty list stays empty.
Texts with_suffix(const Texts& texts, const std::string& suffix) {
  Texts all = texts;
  for (const std::string& t : texts) all.push_back(t + suffix);
  return all;
}

}  // namespace

// Misfits are gathered in faults_ instead of failing at once, so one run lists every text that
// does not fit. cleanup prints them and fails the test just run if there are any.
class TextFitTest : public QObject {
  Q_OBJECT

  struct Windows {
    // As with the settings test, the members are built in declaration order: the data before the
    // game, and the main view before the dialog and end-of-game views that take it.
    設定 settings;
    testing::RecordingWindowSystem ws;
    testing::DataFolderCopy data;
    メイン game{settings, ws, data.path()};
    std::unique_ptr<qt::MainView> main;
    std::unique_ptr<qt::SettingsView> dialog;
    std::unique_ptr<qt::EndOfGameViews> ends;
  };
  std::unique_ptr<Windows> w_;
  QStringList faults_;

  // Pushes the model's state into the widgets. Every model change is followed by a sync before
  // anything is measured.
  void sync() { w_->main->sync(); }

  // An empty result from overflow_of means the widget fits and nothing is recorded.
  void check(const QString& where, const QString& fault) {
    if (!fault.isEmpty()) faults_ << where + ": " + fault;
  }
  // Every text through the model, as the game would write it; one line
  // for each label that cuts any of them.
  void check_label(const QString& where, Label& model, QLabel& widget, const Texts& texts) {
    // The label's own text is saved and put back after the loop, so the window, and any later
    // check of its current texts, sees the original text again.
    const std::string kept = model.text;
    QStringList cut;
    for (const std::string& t : texts) {
      model.text = t;
      sync();
      const QString fault = overflow_of(widget);
      if (!fault.isEmpty()) cut << "\"" + QString::fromStdString(t) + "\" " + fault;
    }
    // One line per label, for example "3 of 60 texts", naming the first text that was cut.
    if (!cut.isEmpty())
      faults_ << QString("%1: %2 of %3 texts, first %4").arg(where).arg(cut.size()).arg(texts.size()).arg(cut.first());
    model.text = kept;
    sync();
  }
  // The widest number of the label's font up to `largest`, and every
  // number below it with fewer digits.
  Texts numbers_for(QLabel& widget, std::int64_t largest) {
    Texts all{"0"};
    for (std::int64_t top = 9; top < largest; top = top * 10 + 9)
      all.push_back(widest_number(widget.font(), top));
    all.push_back(widest_number(widget.font(), largest));
    return all;
  }
  // Checks every label and push button under the window with the texts they hold right now.
  void check_current_texts(const QString& window, QWidget& w) {
    for (QLabel* l : w.findChildren<QLabel*>())
      check(window + " \"" + l->text() + "\"", overflow_of(*l));
    for (QPushButton* b : w.findChildren<QPushButton*>())
      check(window + " button \"" + b->text() + "\"", overflow_of(*b));
  }

  // The captions every molecule box can show: both spellings of fluorine,
  // and 31's name for the stable set.
  std::vector<std::set<std::string>> captions_by_kind() {
    // This changes the settings: it leaves them in the last combination tried, katakana fluorine
    // with set 1. Callers that need another state must set it afterwards.
    設定& s = w_->settings;
    std::vector<std::set<std::string>> captions(molecule_kind_count);
    for (int fluorine_in_kanji : {1, 0})
      for (int set : {0, 1}) {
        s.set(s.フッ素, fluorine_in_kanji);
        s.select(set);
        // A set per kind keeps each caption once for that kind, however many of the four
        // combinations share it.
        for (int k = 0; k < molecule_kind_count; ++k) captions[k].insert(s.Check1[k].caption);
      }
    return captions;
  }
  Texts kind_names() {
    Texts names;
    // Only duplicates within one kind are merged; a caption shared by two kinds appears twice.
    for (const auto& c : captions_by_kind()) names.insert(names.end(), c.begin(), c.end());
    return names;
  }

 private slots:
  void init() {
    // Cleared before the new windows are made so that a test reports only its own misfits.
    faults_.clear();
    w_ = std::make_unique<Windows>();
    w_->game.load();
    w_->main = std::make_unique<qt::MainView>(w_->game);
    w_->dialog = std::make_unique<qt::SettingsView>(w_->settings, *w_->main);
    w_->ends = std::make_unique<qt::EndOfGameViews>(*w_->main, w_->game);
    testing::expect_fixed_size_warning();
    w_->main->show();
    w_->main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_->main.get()));
  }
  void cleanup() {
    // The windows are destroyed before the report, and the single QVERIFY fails with the count
    // after each fault has been printed.
    w_.reset();
    for (const QString& f : faults_) qWarning().noquote() << f;
    QVERIFY2(faults_.isEmpty(), qPrintable(QString("%1 texts do not fit").arg(faults_.size())));
  }

  void main_window() {
    メイン& g = w_->game;
    qt::MainView& v = *w_->main;
    check_current_texts("main", v);
    // "Next:" ends before the first waiting piece's place; the message line
    // starts below the beaker's rim.
    const QLabel& next = v.widget_of(g.Label5);
    // The text's right end is the label's x, plus its content margin, plus the text's advance in
    // the label's font.
    const double next_end = next.x() + next.contentsRect().left() + QFontMetricsF(next.font()).horizontalAdvance(next.text());
    if (next_end >= v.widget_of(g.Label1[next_atom]).x())
      faults_ << QString("\"Next:\" runs to %1 px, into the first piece").arg(next_end);
    const auto* beaker = v.centralWidget()->findChild<qt::BeakerPicture*>();
    const QLabel& message = v.widget_of(g.発生物質表示);
    // Compares the first drawn pixel row of the text with the beaker's rim, not the label's frame.
    if (message.y() + message.contentsRect().top() < beaker->rim_bottom_px())
      faults_ << QString("the message line starts at %1 px, across the rim").arg(message.y() + message.contentsRect().top());
    // The short messages keep between the glass's walls; a long one (an
    // order met besides) takes the window's width.
    for (const char* text : {"全消し！！", "水素発生！！", "Pause中！", "クロロメタン類発生！！",
                             "お手本（Escで終わります）", quota_greyed_note}) {
      // Written straight into the model, as the game writes it, and then synced.
      g.発生物質表示.text = text;
      sync();
      // The content rectangle is moved by the label's position into the parent's coordinates,
      // where the beaker's walls are measured.
      const QRect inside = message.contentsRect().translated(message.pos());
      if (inside.left() < beaker->glass_left_px() || inside.right() > beaker->glass_right_px())
        faults_ << QString("\"%1\" spans %2..%3 px, over the beaker's walls").arg(text).arg(inside.left()).arg(inside.right());
    }

    Texts symbols{"H", "C", "O", "N", "S", "Cl", "F", "◇", "◆"};
    // Every board cell is given every symbol; each cell's own text is restored afterwards by
    // check_label.
    for (Label& cell : g.Label1) check_label("main cell", cell, v.widget_of(cell), symbols);

    // The messages: the function keys', pause, a board clear, each
    // molecule's (the general names and the subnames the searches give), and
    // each of those with an order met.
    Texts messages{"エネルギーが得点に！！", "炭素原子の崩壊！！", "窒素原子の崩壊！！",
                   "硫黄原子の崩壊！！", "炭素、窒素原子の崩壊！！", "落下抑制度回復！！",
                   "ダイヤモンドが炭素に！！", "Pause中！", "全消し！！", "発生物質を表示します。",
                   "お手本（Escで終わります）", quota_greyed_note,
                   "水蒸気発生！！", "水素核融合！！", "フラーレン発生？！"};
    for (const std::string& name : kind_names()) messages.push_back(name + "発生！！");
    for (const char* n : {"クロラミン", "ジクロラミン", "塩化窒素"}) messages.push_back(std::string(n) + "発生！！");
    for (const char* p : {"", "ジ", "トリ", "テトラ"}) messages.push_back(std::string(p) + "クロロメタン発生！！");
    // The number is 10h+f+10: h=0, f=0 gives 10; h=1, f=2 gives 22; h=4, f=0 gives 50. That makes
    // fifteen names in all (5+4+3+2+1).
    for (int h = 0; h <= 4; ++h)
      for (int f = 0; h + f <= 4; ++f) messages.push_back("フロン " + std::to_string(10 * h + f + 10) + " 発生！！");
    // Every message is checked both alone and with 指令達成！！ appended, which doubles the list.
    check_label("main 発生物質表示", g.発生物質表示, v.widget_of(g.発生物質表示), with_suffix(messages, "指令達成！！"));

    // Orders and quota goals, at the highest order number.
    Texts goals{"指令："};
    // Both prefixes are paired with every goal kind.
    for (const char* word : {"指令255：", "面39："}) {
      goals.push_back(std::string(word) + "全消しすべし。");
      goals.push_back(std::string(word) + "10連鎖すべし。");
      for (const std::string& name : kind_names()) goals.push_back(word + name + "を発生させるべし。");
      goals.push_back(std::string(word) + "水素核融合を起こすべし。");
    }
    check_label("main 指令表示", g.指令表示, v.widget_of(g.指令表示), goals);

    check_label("main クリア判定表示", g.クリア判定表示, v.widget_of(g.クリア判定表示), {dead_end_notice});

    Texts seconds;
    // Sixty-one texts, from 残り0秒 to 残り60秒.
    for (int s = 0; s <= 60; ++s) seconds.push_back("残り" + std::to_string(s) + "秒");
    check_label("main 残り時間表示", g.残り時間表示, v.widget_of(g.残り時間表示), seconds);

    // A chain vanishes two atoms at least at each step: 20 steps fill the board.
    check_label("main 連鎖数表示", g.連鎖数表示, v.widget_of(g.連鎖数表示), numbers_for(v.widget_of(g.連鎖数表示), 20));
    // Energy beyond 10000 turns into points at once.
    check_label("main エネルギー", g.エネルギー, v.widget_of(g.エネルギー), numbers_for(v.widget_of(g.エネルギー), 10000));
    check_label("main 落下抑制度表示", g.落下抑制度表示, v.widget_of(g.落下抑制度表示),
                numbers_for(v.widget_of(g.落下抑制度表示), 3000));
    // 2147483647 is the largest 32-bit signed int.
    check_label("main 得点表示", g.得点表示, v.widget_of(g.得点表示), numbers_for(v.widget_of(g.得点表示), 2147483647));
  }

  void settings_dialog() {
    設定& s = w_->settings;
    qt::SettingsView& d = *w_->dialog;
    // Marking the model visible and syncing shows the dialog, so the boxes have real sizes to
    // measure.
    s.visible = true;
    sync();
    const auto captions = captions_by_kind();
    // Every box is measured under all four combinations of spelling and set, because a caption
    // changes with both.
    for (int k = 0; k < molecule_kind_count; ++k)
      for (int fluorine_in_kanji : {1, 0})
        for (int set : {0, 1}) {
          s.set(s.フッ素, fluorine_in_kanji);
          s.select(set);
          sync();
          QCheckBox& box = d.box_of(s.Check1[k]);
          // The style's indicator width and label spacing are passed so the measure counts the
          // space before the caption.
          check("settings \"" + box.text() + "\"",
                overflow_of(box, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing));
        }
    for (int fluorine_in_kanji : {1, 0}) {
      s.set(s.フッ素, fluorine_in_kanji);
      sync();
      // The option boxes are measured under both fluorine spellings.
      for (auto [name, model] : s.option_boxes()) {
        QCheckBox& box = d.box_of(*model);
        check("settings \"" + box.text() + "\"",
              overflow_of(box, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing));
      }
    }
    // The five set options are measured as radio buttons, with the radio indicator metrics.
    for (int k = 0; k < 5; ++k)
      check("settings \"" + d.option(k).text() + "\"",
            overflow_of(d.option(k), QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing));
    check_current_texts("settings", d);
  }

  void ranking_name_entry_results_and_molecules() {
    メイン& g = w_->game;
    qt::EndOfGameViews& e = *w_->ends;

    // The ranking, opened as Ctrl+R opens it.
    QTest::keyClick(w_->main.get(), Qt::Key_R, Qt::ControlModifier);
    // Ctrl+R opens the ranking, and its window is then reached through the end-of-game views.
    ランキング& r = g.ranking();
    qt::SecondaryWindow& rv = *e.ranking();
    check_current_texts("ranking", rv);
    check_label("ranking 時間", r.時間, rv.widget_of(r.時間), {"タイムマッチ", "エンドレス"});
    check_label("ranking 消え方", r.消え方, rv.widget_of(r.消え方),
                {"全て", "安定するもの", "中学生用", "３つ以上", "カスタム"});
    // Names of seven characters at most, and the reset entry.
    const Texts names{"----------", "名無しの権兵衛", "鬱鬱鬱鬱鬱鬱鬱", "ＷＷＷＷＷＷＷ",
                      "WWWWWWW", "@@@@@@@", "ﾎﾞﾎﾞﾎﾞﾎﾞ"};
    // All five places are checked with every name and with scores up to the 32-bit maximum.
    for (int p = 0; p < 5; ++p) {
      check_label("ranking 名前", r.名前[p], rv.widget_of(r.名前[p]), names);
      check_label("ranking 点", r.点[p], rv.widget_of(r.点[p]), numbers_for(rv.widget_of(r.点[p]), 2147483647));
    }
    // The ranking is closed, and the close is synced, before the name entry is shown.
    r.close_request();
    sync();

    名前入力& n = g.name_entry;
    n.visible = true;
    sync();
    check_current_texts("name entry", e.name_entry());
    QLineEdit& box = e.name_box();
    for (const std::string& name : names) {
      // Names that as_typed rejects are skipped, so only names a player can type are measured.
      if (!名前入力::as_typed(name)) continue;
      n.Text1.text = name;
      sync();
      // The text margins, the frame and the line edit's own 2 px on both sides.
      const QMargins m = box.textMargins();
      const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
      // The width needed is the text's advance, plus both text margins, plus two frame widths,
      // plus 4 px.
      const double width = QFontMetricsF(box.font()).horizontalAdvance(box.text()) + m.left() + m.right() + 2 * frame + 4;
      if (width > box.width())
        faults_ << QString("name box \"%1\": %2 px wide in %3").arg(box.text()).arg(width).arg(box.width());
    }
    n.visible = false;

    結果& res = g.results;
    res.visible = true;
    sync();
    qt::SecondaryWindow& rs = e.results();
    check_current_texts("results", rs);
    // Every count at 32767 gives the largest figures.
    std::array<std::int16_t, molecule_kind_count> counts;
    counts.fill(32767);
    const ResultFigures most = result_figures(counts, 2147483647, 20, 32767);
    counts.fill(0);
    // The lowest danger rating comes from this second set of counts, with all the other figures at
    // zero.
    counts[0] = 32767;  // oxygen only: the danger rating at its lowest
    const ResultFigures least = result_figures(counts, 0, 0, 0);
    check_label("results 得点", res.得点の表示, rs.widget_of(res.得点の表示), numbers_for(rs.widget_of(res.得点の表示), 2147483647));
    check_label("results 最高連鎖数", res.最高連鎖数表示, rs.widget_of(res.最高連鎖数表示), numbers_for(rs.widget_of(res.最高連鎖数表示), 20));
    check_label("results 発生物質数", res.発生物質数, rs.widget_of(res.発生物質数),
                numbers_for(rs.widget_of(res.発生物質数), most.molecule_total));
    check_label("results 全消し回数", res.全消し回数, rs.widget_of(res.全消し回数), numbers_for(rs.widget_of(res.全消し回数), 32767));
    check_label("results ゲーマー", res.ゲーマー, rs.widget_of(res.ゲーマー), numbers_for(rs.widget_of(res.ゲーマー), most.gamer));
    Texts danger = numbers_for(rs.widget_of(res.危険), most.danger);
    // The lowest rating's text is added because numbers_for builds only the list up to the largest
    // value.
    danger.push_back(std::to_string(least.danger));
    check_label("results 危険", res.危険, rs.widget_of(res.危険), danger);
    check_label("results マニア", res.マニア, rs.widget_of(res.マニア), numbers_for(rs.widget_of(res.マニア), most.mania));
    Texts comments;
    // Six scores, each paired with seven sets of figures, give 42 comments.
    for (std::int64_t score : {10000001, 100001, 30001, 10001, 5000, 0})
      for (auto [chain, gamer, danger_rating, mania] :
           std::initializer_list<std::array<std::int64_t, 4>>{{0, 11, 0, 0}, {6, 0, 0, 0}, {0, 0, 0, 101},
                                                              {0, 0, 0, 51}, {0, 0, 0, 31}, {0, 0, 101, 0},
                                                              {0, 0, 0, 0}})
        comments.push_back(result_comment(score, chain, gamer, danger_rating, mania));
    check_label("results comment", res.Label1, rs.widget_of(res.Label1), comments);
    // The captions' colons stand in one column (but 得点's, whose figure
    // takes the rest of its row).
    std::set<int> colons;
    for (const Label& caption : std::span(res.Label2).subspan(1)) {
      const QLabel& l = rs.widget_of(caption);
      // The width is measured up to the first ASCII colon and rounded, so captions whose colons
      // line up produce a single value.
      colons.insert(qRound(QFontMetricsF(l.font()).horizontalAdvance(l.text().section(u':', 0, 0))));
    }
    if (colons.size() != 1) faults_ << QString("results: the captions' colons stand at %1 places").arg(colons.size());

    発生させた分子& m = g.molecules_window;
    m.visible = true;
    sync();
    qt::SecondaryWindow& mv = e.molecules();
    check_current_texts("molecules", mv);
    const auto captions = captions_by_kind();
    for (int k = 0; k < molecule_kind_count; ++k) {
      Texts names_shown;
      // The molecules window shows each caption followed by a full-width colon, so that is the
      // text measured.
      for (const std::string& c : captions[k]) names_shown.push_back(c + "：");
      check_label("molecules 名前", m.名前[k], mv.widget_of(m.名前[k]), names_shown);
      check_label("molecules 分子数", m.分子数[k], mv.widget_of(m.分子数[k]), numbers_for(mv.widget_of(m.分子数[k]), 32767));
    }
  }

  void title_and_about_box() {
    タイトル title;
    // The title view is given a callback that does nothing.
    qt::TitleView view(title, [] {});
    view.show_centred();
    check_current_texts("title", view);
    qt::AboutView about(*w_->main, w_->game);
    QTest::keyClick(w_->main.get(), Qt::Key_F3);
    QWidget* about_box = nullptr;
    // F3 opens the about box; it is found among the visible top-level windows by the end of its
    // title.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->windowTitle().endsWith("ﾊﾞｰｼﾞｮﾝ情報")) about_box = top;
    QVERIFY(about_box);
    check_current_texts("about", *about_box);
  }
};

// Generates main(), which runs each private slot between init and cleanup.
QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
