// The map's contents and the main window's handling of it and of the
// player's records: a clear is written down at once, in the player's own
// folder, with its moves and whether the player was helped.
#include "game/stage_map.h"

#include <filesystem>

#include "datafiles/field_reader.h"
#include "game/main_window.h"

namespace pirukan {

std::string StageMapCell::text() const {
  std::string t = std::to_string(stage) + "\n" + (goal.empty() ? "？" : goal) + "\n";
  t += least_moves > 0 ? "最短" + std::to_string(least_moves) + "手" : "";
  t += "\n";
  if (best.cleared) {
    t += std::string(best.stars >= 3 ? "★★★" : best.stars == 2 ? "★★" : "★");
    t += " " + std::to_string(best.fewest_moves) + "手";
  }
  return t;
}

void メイン::set_records_file(std::filesystem::path file) { records_.open(std::move(file), ws_); }

void メイン::record_clear(int stage) {
  if (stage < first_stage || stage > last_stage) return;
  const bool helped = helped_ || demonstrated_.at(std::size_t(stage));
  const std::optional<int> least = least_moves_of(stage_in_play_.stage_comment);
  records_.change([&](StageRecords& r) { r.cleared(stage, play.state().landings, least, helped); }, ws_);
}

void メイン::forget_stage_record(int stage) {
  CourseRecord course = play.cleared_stages();
  course.at(std::size_t(stage)) = false;
  play.put_cleared_stages(course);
  menus.stages.at(std::size_t(stage))->checked = false;
  records_.change([&](StageRecords& r) { r.stages.at(std::size_t(stage)) = {}; }, ws_);
}

void メイン::ステージ一覧_click() {
  StageMap map;
  for (int n = first_stage; n <= last_stage; ++n) {
    StageMapCell c{n, "", 0, records_.get().stages[std::size_t(n)]};
    try {
      const StageRecord r = read_stage_for_game(data_dir_, n);
      c.goal = goal_label(r.goal_type, r.goal_target);
      c.least_moves = least_moves_of(r.stage_comment).value_or(0);
    } catch (const DataFileError&) {
      // Shown without a goal: choosing it says what is wrong with the file.
    }
    map.cells.push_back(std::move(c));
  }
  // The fall waits while the map is open, as behind a box.
  落下タイマー.stop();
  カウントタイマー.stop();
  enabled = false;
  map.visible = true;
  stage_map = std::move(map);
}

void メイン::close_stage_map() {
  stage_map.reset();
  enabled = true;
  if (window_active) activate();
}

void メイン::stage_map_choose(int stage) {
  close_stage_map();
  if (stage < first_stage || stage > last_stage) return;
  if (play.state().quota_mode && menus.ステージ変更->visible) {
    ステージ選択(stage);
  } else if (menus.ノルマ->enabled) {
    start_quota_at(stage);
  } else {
    ws_.ask({"ステージ一覧", menus.ノルマ->greyed_tip, Icon::information, Buttons::ok, Answer::ok});
  }
}

void メイン::say_course_end(int stage) {
  if (stage != play.last_quota_stage()) return;
  // Stage 30 is being cleared now; the play marks the course completed
  // right after this report when every stage of it is cleared.
  bool all = true;
  for (int n = first_stage; n < stage; ++n) all = all && play.cleared_stages()[std::size_t(n)];
  const char* text = !all ? "コースの最後のステージです。まだクリアしていないステージがあります。ステージ1に戻ります。"
                     : play.cleared_stages()[0]
                         ? "コースを一周しました。ステージ1に戻ります。"
                         : "コースを全部クリアしました。エディタでステージ31～39を作れるようになります"
                           "（ゲームを終了したときに記録されます）。";
  ws_.ask({"", text, Icon::information, Buttons::ok, Answer::ok});
}

std::string メイン::goal_label(GoalType type, int target) const {
  switch (type) {
    case GoalType::clear: return "全消し";
    case GoalType::chain: return std::to_string(target) + "連鎖";
    case GoalType::molecule:
      if (target >= 0 && target <= last_molecule_kind) return play.options().names[std::size_t(target)];
      return "";
    default: return "";
  }
}

}  // namespace pirukan
