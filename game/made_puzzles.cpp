// Puzzles made on demand: 新しい問題 from the player's choice and a fresh
// seed, 今日の問題 from the date; each made by the generator wired in,
// off the window's thread in the game, and played as a stage given whole.
#include "game/main_window.h"

namespace pirukan {
namespace {
// The seeds of the menu's puzzles stay short enough for a player to read
// out; the driver may name any.
constexpr std::uint64_t menu_seeds = 1'000'000'000;

std::string progress_text(const PuzzleProgress& p) {
  return "問題を作っています…\r\n候補 " + std::to_string(p.drawn) + " 個、うち " + std::to_string(p.rated) +
         " 個を解いて確かめました。";
}
}  // namespace

void メイン::set_puzzle_maker(PuzzleMaker* maker) {
  if (maker_ && new_puzzle && new_puzzle->making) maker_->cancel();
  maker_ = maker;
  offer_quota_items(menus.ノルマ->enabled);
  for (MenuItem* item : {menus.問題作成, menus.今日の問題[1]}) item->enabled = maker_ != nullptr;
}

void メイン::新しい問題_click() {
  if (!maker_ || new_puzzle || !menu_may_give_stage()) return;
  open_new_puzzle({"新しい問題", true, puzzle_choice_, false, ""});
}

void メイン::open_new_puzzle(NewPuzzleDialog dialog) {
  // The fall waits while the dialog is open, as behind a box.
  落下タイマー.stop();
  カウントタイマー.stop();
  enabled = false;
  new_puzzle = std::move(dialog);
}

void メイン::new_puzzle_choose(const PuzzleChoice& choice) {
  if (!new_puzzle || new_puzzle->making) return;
  puzzle_choice_ = choice;
  if (on_puzzle_choice_changed) on_puzzle_choice_changed(choice);
  // The puzzle made ahead, when it is of this choice.
  const bool same = next_order_ && next_order_->goal == chosen_goal(choice) && next_order_->level == choice.level;
  const PuzzleOrder order = same ? *next_order_ : PuzzleOrder{chosen_goal(choice), choice.level, fresh_seed()};
  next_order_.reset();
  start_making(order, std::nullopt, true);
}

std::uint64_t メイン::fresh_seed() { return 1 + ws_.random_seed() % menu_seeds; }

void メイン::new_puzzle_cancel() {
  if (!new_puzzle) return;
  if (new_puzzle->making && maker_) maker_->cancel();
  close_new_puzzle();
}

bool メイン::make_new_puzzle(const PuzzleOrder& order) {
  if (!maker_ || new_puzzle || !can_give_stage()) return false;
  return start_making(order, std::nullopt);
}

void メイン::今日の問題_click() {
  if (!maker_ || new_puzzle || !menu_may_give_stage()) return;
  play_daily_puzzle(ws_.today());
}

bool メイン::play_daily_puzzle(CalendarDay day) {
  if (!maker_ || new_puzzle || !can_give_stage()) return false;
  return start_making(maker_->order_of_day(day), day);
}

bool メイン::start_making(const PuzzleOrder& order, std::optional<CalendarDay> day, bool ahead) {
  if (!new_puzzle) open_new_puzzle({day ? "今日の問題" : "新しい問題", false, puzzle_choice_, false, ""});
  new_puzzle->making = true;
  new_puzzle->progress = progress_text({});
  // The maker drops the calls of an order it has abandoned; a dialog closed
  // meanwhile takes no progress.
  maker_->make(
      order,
      [this](PuzzleProgress p) {
        if (new_puzzle && new_puzzle->making) new_puzzle->progress = progress_text(p);
      },
      [this, day, ahead, order](const MadePuzzle& made) {
        close_new_puzzle();
        if (made.stopped) return;
        GivenStage given{made.stage, "", false, MadePuzzleFacts{order.level, made.rating.least_moves, made.seed}, day};
        given.title = day ? "今日の問題（" + japanese_text(*day) + "）"
                          : "新しい問題（" + std::string(level_name(order.level)) + "）";
        if (!play_given(std::move(given)) || !ahead) return;
        // The player will likely ask for another of the same: it is made
        // while this one is played.
        next_order_ = PuzzleOrder{order.goal, order.level, fresh_seed()};
        maker_->prepare(*next_order_);
      });
  return true;
}

void メイン::close_new_puzzle() {
  if (!new_puzzle) return;
  new_puzzle.reset();
  enabled = true;
  if (window_active) activate();
}

std::optional<メイン::MadePuzzleFacts> メイン::made_puzzle_in_play() const {
  if (!play.plays_given_stage() || !given_) return std::nullopt;
  return given_->made;
}

void メイン::set_daily_clears_file(std::filesystem::path file) {
  daily_clears_.open(std::move(file), ws_);
  mark_daily_item();
}

void メイン::record_daily_clear() {
  if (!given_ || !given_->day || demo_) return;
  daily_clears_.change([&](DailyClears& c) { c.add(*given_->day); }, ws_);
  mark_daily_item();
}

void メイン::mark_daily_item() {
  const bool done = daily_clears_.get().has(ws_.today());
  for (MenuItem* item : menus.今日の問題) item->checked = done;
}

}  // namespace pirukan
