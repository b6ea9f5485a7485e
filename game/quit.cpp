#include "datafiles/field_reader.h"
#include "game/main_window.h"

namespace pirukan {

void メイン::終了() {
  const std::array<Timer*, 4> held{&カウントタイマー, &落下タイマー, &Timer2, &Timer3};
  std::array<bool, 4> was_running{};
  for (std::size_t i = 0; i < held.size(); ++i) {
    was_running[i] = held[i]->running();
    held[i]->stop();
  }
  const auto resume = [&] {
    for (std::size_t i = 0; i < held.size(); ++i)
      if (was_running[i]) held[i]->start();
  };
  Answer a = ws_.ask({"終了するの？", "作成途中の分子を崩壊させます。\nよろしいですか？",
                      Icon::question, Buttons::yes_no, Answer::no});
  if (a != Answer::yes) {
    resume();
    return;
  }
  ws_.play_sound(2 * play.draws().next() <= 1 ? Sound::quit : Sound::quit_other);
  ws_.wait(500);
  // Both files are tried: one that fails keeps the other from being lost.
  std::string failures;
  const auto attempt = [&](auto save) {
    try {
      save();
    } catch (const DataFileError& e) {
      failures += std::string(e.what()) + "\n\n";
    }
  };
  attempt([&] { write_ranking(data_dir_, ranking_table); });  // 書き込み
  attempt([&] { 設定データ書き込み(); });
  // Ending now loses what could not be saved: the player decides, and No
  // goes on as after No to the quit question, so the next quit tries again.
  if (!failures.empty() &&
      ws_.ask({"", failures + "保存しないで終了しますか？", Icon::exclamation,
               Buttons::yes_no, Answer::no}) != Answer::yes) {
    resume();
    return;
  }
  ended = true;
  ws_.end_program();
}

}  // namespace pirukan
