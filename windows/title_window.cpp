/*
 * Lays out the title's five labels, taking the maker notice and credit from program_identity. load
 * plays the start-up sound and seeds the game's random generator from the window system.
 */
#include "windows/title_window.h"

#include "windows/program_identity.h"

namespace pirukan {
タイトル::タイトル()
    : メインタイトル(label_at("Zarumeta", {0, 0, 3135, 855}, {"TT-JTCナミキPOP-M", 36})),
      サブタイトル(label_at("～Kesupora～", {2040, 720, 2775, 375}, {"TT-JTCナミキPOP-MP", 14.25})),
      Label1(label_at("Push any Key...", {3600, 1080, 1215, 255}, {"Times New Roman", 9})),
      著作権(label_at(maker_notice, {0, 1320, 2655, 375}, {"Times New Roman", 12, true})),
      制作者(label_at(maker_credit, {2760, 1320, 2055, 375}, {"TT-JTCナミキPOP-MP", 12})) {}

std::vector<Label*> タイトル::labels() {
  return {&メインタイトル, &サブタイトル, &Label1, &著作権, &制作者};
}

void タイトル::load(WindowSystem& ws, Random& game_random) {
  ws.play_sound(Sound::start_up);
  game_random.seed(ws.random_seed());
}

}  // namespace pirukan
