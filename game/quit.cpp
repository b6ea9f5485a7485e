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
  ws_.play_sound(2 * game_random_.next() <= 1 ? "効果音\\終了音.WAV" : "効果音\\終了音２.WAV");
  ws_.wait(500);
  try {
    書き込み(data_dir_, ranking_table);
    設定データ書き込み();
  } catch (const DataFileError& e) {
    // Ending now would lose what could not be saved: the game goes on as
    // after No, and the next quit tries again.
    ws_.ask({"", std::string(e.what()) + "\n保存できなかったので、終了しません。",
             Icon::exclamation, Buttons::ok, Answer::ok});
    resume();
    return;
  }
  ended = true;
  ws_.end_program();
}

}  // namespace pirukan
