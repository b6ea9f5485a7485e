/*
 * Writes a headless session as one line of JSON. Small helpers each turn one part into a JsonList
 * string: timers, settings, displays, the about box, quota progress, the made puzzle, records, the
 * hint and help requests. dump_line renders the main window first, then gathers the board labels,
 * the play state and these parts into one object. Boxes, sounds and help requests are taken out of
 * the window system as they are written, so each dump reports only those since the previous one.
 */
#include "headless/dump.h"

#include <span>

#include "headless/end_of_game_dump.h"
#include "headless/json.h"
#include "headless/window_json.h"
#include "headless/window_system.h"
#include "solver/script.h"

namespace pirukan::sim {
namespace {
// Writes each value with std::to_string, so the range must hold arithmetic values.
template <class Range>
std::string numbers(const Range& values) {
  JsonList a = json_array();
  for (const auto& v : values) a.add(std::to_string(v));
  return a.str();
}

// Each value goes through json_string for quoting and escaping.
template <class Range>
std::string texts(const Range& values) {
  JsonList a = json_array();
  for (const auto& v : values) a.add(json_string(v));
  return a.str();
}

// Writes one object per timer, keyed by its name, with running and interval.
std::string timers(メイン& m) {
  JsonList o = json_object();
  for (const Timer* t : m.timers())
    o.add(t->name(), json_object()
                         .add("running", json_bool(t->running()))
                         .add("interval", std::to_string(t->interval()))
                         .str());
  return o.str();
}

std::string pool(const Play& p) {
  JsonList a = json_array();
  // The pool is written as piece symbols, looked up through the board, not as codes.
  for (PieceCode c : p.state().atom_pool) a.add(json_string(std::string(p.state().board.symbol(c))));
  return a.str();
}

// value is written as a number and caption as a string.
std::string check_box(const CheckBox& b) {
  return json_object()
      .add("value", std::to_string(b.value))
      .add("caption", json_string(b.caption))
      .add("enabled", json_bool(b.enabled))
      .str();
}

std::string settings(設定& s) {
  JsonList o = json_object();
  o.add("visible", json_bool(s.visible)).add("enabled", json_bool(s.window_enabled));
  // Each option box becomes a key of its own in the same object as visible and enabled; Check1
  // follows as an array in its order.
  for (auto [name, box] : s.option_boxes()) o.add(name, check_box(*box));
  JsonList check1 = json_array();
  for (const CheckBox& b : s.Check1) check1.add(check_box(b));
  // 発生 holds the selected index as a number, and generation_set holds the tag as a string.
  return o.add("発生", std::to_string(s.発生_selected))
      .add("generation_set", json_string(s.発生_tag))
      .add("Check1", check1.str())
      .str();
}

// These are the texts of the display labels exactly as they are shown, not the state values behind
// them.
std::string displays(const メイン& m) {
  return json_object()
      .add("得点表示", json_string(m.得点表示.text))
      .add("エネルギー", json_string(m.エネルギー.text))
      .add("落下抑制度表示", json_string(m.落下抑制度表示.text))
      .add("連鎖数表示", json_string(m.連鎖数表示.text))
      .add("残り時間表示", json_string(m.残り時間表示.text))
      .str();
}

// null while the about box does not exist.
std::string about(const メイン& m) {
  // A missing about box gives the JSON literal null, not an empty object.
  if (!m.about_box) return "null";
  const frmAbout& a = *m.about_box;
  return json_object()
      .add("visible", json_bool(a.visible))
      .add("caption", json_string(a.caption))
      .add("lblTitle", json_string(a.lblTitle.text))
      .add("lblVersion", json_string(a.lblVersion.text))
      .str();
}

std::string quota(const メイン& m) {
  JsonList cleared = json_array();
  // Gives one boolean per stage in the order cleared_stages holds them.
  for (bool c : m.play.cleared_stages()) cleared.add(json_bool(c));
  return json_object()
      .add("stage_comment", json_string(m.play.stage_comment()))
      .add("stage_drop_text", json_string(m.play.stage_drop_text()))
      .add("falling_count", std::to_string(int(m.play.state().falling_count)))
      .add("falling_next", std::to_string(int(m.play.state().falling_next)))
      .add("stage_cleared", cleared.str())
      .str();
}

// Stages 1..39 in order.
// The made puzzle in play, null for any other stage.
std::string made_puzzle(const メイン& m) {
  // Anything other than a made puzzle gives null, so a consumer can tell a made puzzle from a file
  // or code stage.
  const std::optional<メイン::MadePuzzleFacts> p = m.made_puzzle_in_play();
  if (!p) return "null";
  return json_object()
      .add("level", json_string(std::string(level_name(p->level))))
      .add("least_moves", std::to_string(p->least_moves))
      .add("seed", std::to_string(p->seed))
      .str();
}

std::string records(const メイン& m) {
  JsonList a = json_array();
  // Runs from first_stage to last_stage inclusive and indexes stages by the stage number itself.
  for (int n = first_stage; n <= last_stage; ++n) {
    const StageBest& b = m.records().stages[std::size_t(n)];
    // A fewest_moves of 0 is written as null, so 0 stands for no recorded count.
    a.add(json_object()
              .add("cleared", json_bool(b.cleared))
              .add("fewest_moves", b.fewest_moves ? std::to_string(b.fewest_moves) : "null")
              .add("stars", std::to_string(b.stars))
              .str());
  }
  return a.str();
}

// null before any hint; moves_left null when no way on is known.
std::string hint(const メイン& m) {
  // Before any hint the value is null. A hint that is not a way writes only moves_left as null.
  if (!m.hint) return "null";
  JsonList o = json_object();
  if (m.hint->kind != Advice::Kind::way) return o.add("moves_left", "null").str();
  JsonList next = json_array();
  // Only the first move of the way is spelled out, as the lines move_lines gives. moves_left
  // counts every move of the way, and front() needs at least one.
  for (const std::string& line : solve::move_lines({m.hint->moves.front()})) next.add(json_string(line));
  return o.add("moves_left", std::to_string(m.hint->moves.size())).add("next", next.str()).str();
}

std::string help(HeadlessWindowSystem& ws) {
  JsonList a = json_array();
  // take_help empties the list, so a request shows in one dump only.
  for (const auto& h : ws.take_help())
    a.add(json_object().add("file", json_string(h.file)).add("found", json_bool(h.found)).str());
  return a.str();
}
}  // namespace

std::string dump_line(Session& s) {
  メイン& m = s.main;
  // Rendering first makes the label texts and places match the current play state.
  m.render();
  const auto& labels = m.Label1;
  JsonList cells = json_array();
  // The first columns*rows labels are the board cells.
  for (int i = 0; i < columns * rows; ++i) cells.add(json_string(labels[i].text));
  // Its left and top become falling_place, the on-screen position of the falling atom.
  const Rect& falling = labels[falling_atom].place;
  // Takes any arithmetic type, so each field keeps its own width.
  const auto n = [](auto v) { return std::to_string(v); };

  // next_free_row drops slot 0, which columns numbered from 1 leave unused, so one height per
  // column remains. stage_code and dead_end are null when the play holds none.
  return json_object()
      .add("board", cells.str())
      .add("falling_atom", json_string(labels[falling_atom].text))
      .add("next_atom", json_string(labels[next_atom].text))
      .add("second_next_atom", json_string(labels[second_next_atom].text))
      .add("falling_place", json_array().add(n(falling.left)).add(n(falling.top)).str())
      .add("fall_x", n(m.play.state().fall_x))
      .add("fall_y", n(m.play.state().fall_y))
      .add("fall_step", n(int(m.play.state().fall_step)))
      .add("next_free_row", numbers(std::span(m.play.state().next_free_row).subspan(1)))
      .add("atom_pool", pool(m.play))
      .add("score", n(m.play.state().score))
      .add("energy", n(m.play.state().energy))
      .add("fall_suppression", n(m.play.state().fall_suppression))
      .add("chain_count", n(m.play.state().chain_count))
      .add("max_chain", n(int(m.play.state().max_chain)))
      .add("board_clears", n(m.play.state().board_clears))
      .add("molecule_counts", numbers(m.play.state().molecule_counts))
      .add("message", json_string(m.発生物質表示.text))
      .add("order_text", json_string(m.指令表示.text))
      .add("goal_type", n(int(m.play.state().goal_type)))
      .add("goal_target", n(int(m.play.state().goal_target)))
      .add("goal_number", n(int(m.play.state().goal_number)))
      .add("goal_armed", json_bool(m.play.state().goal_armed))
      .add("falling_active", json_bool(m.play.state().falling_active))
      .add("paused", json_bool(m.play.state().paused))
      .add("debug_mode", json_bool(m.play.state().debug_mode))
      .add("quota_mode", json_bool(m.play.state().quota_mode))
      .add("time_match", json_bool(m.play.state().time_match))
      .add("time_left", n(m.play.state().time_left))
      .add("caption", json_string(m.caption))
      .add("enabled", json_bool(m.enabled))
      .add("ended", json_bool(s.ended()))
      .add("time", n(s.clock.now()))
      .add("timers", timers(m))
      .add("boxes", boxes_json(s.ws))
      .add("sounds", texts(s.ws.take_sounds()))
      .add("help", help(s.ws))
      .add("displays", displays(m))
      .add("menus", menus_json(m.menu_bar))
      .add("settings", settings(s.settings))
      .add("about", about(m))
      .add("ranking", ranking_json(m))
      .add("name_entry", name_entry_json(m.name_entry))
      .add("results", results_json(m.results))
      .add("molecules", molecules_json(m.molecules_window))
      .add("quota", quota(m))
      .add("stage_code", m.stage_code_in_play() ? json_string(*m.stage_code_in_play()) : "null")
      .add("puzzle", made_puzzle(m))
      .add("clipboard", json_string(s.ws.clipboard()))
      .add("hint", hint(m))
      .add("dead_end", m.dead_end ? json_bool(*m.dead_end) : "null")
      .add("think", json_bool(m.think_time()))
      .add("records", records(m))
      .str();
}

}  // namespace pirukan::sim
