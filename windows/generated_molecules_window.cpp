/*
 * Lays out the molecule-count window as columns of name and count labels for every kind. It fills
 * the names from the settings each time it is activated. On closing, it hands control back to the
 * result window.
 */
#include "windows/generated_molecules_window.h"

#include "windows/game_operations.h"
#include "windows/result_window.h"
#include "windows/settings_dialog.h"

namespace pirukan {
namespace {
// Thirteen rows a column across four columns give room for 52 kinds.
constexpr int rows_per_column = 13;
constexpr std::array<int, 4> name_left{0, 2640, 5280, 7920};
constexpr std::array<int, 4> count_left{1800, 4560, 7200, 9840};
}  // namespace

発生させた分子::発生させた分子(GameOperations& main) : main_(main) {
  for (int k = 0; k <= last_molecule_kind; ++k) {
    // Kind k goes to column k / 13, row k % 13; e.g. kind 14 is in column 1 at y 360.
    const int column = k / rows_per_column, y = 360 * (k % rows_per_column);
    // The first twelve name labels are 2000 wide, the rest 1995.
    名前[k] = label_at("", {name_left[column], y, k <= 11 ? 2000 : 1995, 255}, window_font);
    // Until a game ends outside quota mode, no molecule has been counted.
    分子数[k] = label_at("0", {count_left[column], y, 495, 255}, window_font);
  }
  OKButton = {"OK", {9120, 4680, 1215, 375}, true, true, [this] { close_request(); }};
}

std::vector<Label*> 発生させた分子::labels() {
  std::vector<Label*> all;
  // All name labels come first, then all count labels.
  for (auto* column : {&名前, &分子数})
    for (Label& l : *column) all.push_back(&l);
  return all;
}

void 発生させた分子::activate() {
  for (int k = 0; k <= last_molecule_kind; ++k)
    名前[k].text = main_.settings().name(k) + "：";
}

void 発生させた分子::close_request() {
  // The result window is enabled and activated again before this one hides.
  main_.result_window().enabled = true;
  main_.result_window().activate();
  visible = false;
}

}  // namespace pirukan
