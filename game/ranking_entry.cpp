/*
 * Builds the ranking window on demand, fills it from the ranking table, and decides whether a
 * finished game's score earns a place. ranking() builds a new window whenever the window is marked
 * closed, and counts each build. 優秀 compares the score with the list for the time-match option and
 * generation set. It then either opens name entry with a one-based rank_position or shows the
 * ranking. β inserts the entered name at that place. Both disable the main window while their
 * dialog is shown.
 */
#include "game/main_window.h"

#include "game/result_figures.h"

namespace pirukan {
namespace {
const char* half_caption(int half) { return half == 1 ? "タイムマッチ" : "エンドレス"; }
}  // namespace

// emplace replaces the old object, so a reference taken before destroy_ranking is stale after the
// next build.
ランキング& メイン::ranking() {
  if (!ranking_open_) {
    ranking_.emplace(*this);
    ranking_open_ = true;
    ++ranking_builds_;
  }
  return *ranking_;
}

void メイン::destroy_ranking() {
  // The object itself goes at the next build: its own handler may be running.
  ranking_open_ = false;
  enabled = true;
}

// Calling this builds the ranking window if needed, because it writes the generation set's caption
// into it.
int メイン::qqq() {
  const int g = settings_.generation_set();
  ranking().消え方.text = settings_.発生.at(g).caption;
  return g;
}

void メイン::ランキング変更(int half, int set) {
  ランキング& r = ranking();
  r.時間.text = half_caption(half);
  const RankingList& list = ranking_table.list(half, set);
  // list must hold at least ranking_places entries.
  for (int p = 0; p < ranking_places; ++p) {
    r.名前[p].text = list[p].name;
    r.点[p].text = std::to_string(list[p].score);
  }
}

void メイン::ランキング初期化() {
  ranking_table = RankingTable{};
  // The labels are reset only when ranking_window() returns a window; no window is built here.
  if (ランキング* r = ranking_window())
    for (int p = 0; p < ranking_places; ++p) {
      r->点[p].text = "0";
      r->名前[p].text = unnamed_entry;
    }
}

void メイン::優秀() {
  const int t = settings_.タイムアタック.value;
  const int g = qqq();
  ランキング変更(t, g);
  // A negative place means no place; place 0 becomes rank_position 1.
  const int place = place_for(ranking_table.list(t, g), play.state().score);
  enabled = false;
  if (place >= 0) {
    rank_position = std::uint8_t(place + 1);
    name_entry.visible = true;
    name_entry.activate();
  } else {
    ranking().visible = true;
    ranking().activate();
  }
}

void メイン::β() {
  const int t = settings_.タイムアタック.value;
  const int g = qqq();
  // rank_position is one-based, so the list index is one less.
  insert_at(ranking_table.list(t, g), rank_position - 1, {name_entry.Text1.text, play.state().score});
  ランキング変更(t, g);
  enabled = false;
  ranking().visible = true;
  ranking().activate();
}

void メイン::見せる() {
  const ResultFigures f = result_figures(play.state().molecule_counts, play.state().score, play.state().max_chain, play.state().board_clears);
  for (int k = 0; k <= last_molecule_kind; ++k)
    molecules_window.分子数[k].text = std::to_string(play.state().molecule_counts[k]);
  results.得点の表示.text = std::to_string(play.state().score);
  results.ゲーマー.text = std::to_string(f.gamer);
  results.マニア.text = std::to_string(f.mania);
  results.危険.text = std::to_string(f.danger);
  results.最高連鎖数表示.text = std::to_string(play.state().max_chain);
  results.発生物質数.text = std::to_string(f.molecule_total);
  results.全消し回数.text = std::to_string(play.state().board_clears);
  // Runs only after every count above has been read.
  play.forget_counts();
}

void メイン::enable_results() {
  ランキング& r = ranking();
  r.Command1.enabled = true;
  r.結果表示->enabled = true;
}

void メイン::ランキング表示_click() {
  // A score of 0 earns no place: only the ranking opens.
  play.forget_score();
  if (!play.state().board.text(second_next_atom).empty()) enable_results();
  優秀();
}

}  // namespace pirukan
