/*
 * Turns each end-of-game window into one JSON object made from its labels' texts and its visible
 * and enabled flags. json_object and json_array put these together from values that json_string
 * and json_bool have already encoded.
 */
#include "headless/end_of_game_dump.h"

#include "headless/json.h"

namespace pirukan::sim {
namespace {
// Any range of labels becomes a JSON array of their texts, in the range's order; an empty range
// gives [].
template <class Labels>
std::string texts_of(const Labels& labels) {
  JsonList a = json_array();
  for (const Label& l : labels) a.add(json_string(l.text));
  return a.str();
}
}  // namespace

std::string ranking_json(メイン& m) {
  const ランキング* r = m.ranking_window();
  // Without a ranking window the field is the JSON literal null rather than an object.
  if (!r) return "null";
  return json_object()
      .add("visible", json_bool(r->visible))
      .add("enabled", json_bool(r->enabled))
      .add("時間", json_string(r->時間.text))
      .add("消え方", json_string(r->消え方.text))
      .add("名前", texts_of(r->名前))
      .add("点", texts_of(r->点))
      .add("Command1", json_bool(r->Command1.enabled))
      .str();
}

std::string name_entry_json(const 名前入力& w) {
  return json_object()
      .add("visible", json_bool(w.visible))
      .add("Text1", json_string(w.Text1.text))
      .str();
}

std::string results_json(const 結果& w) {
  return json_object()
      .add("visible", json_bool(w.visible))
      .add("得点の表示", json_string(w.得点の表示.text))
      .add("最高連鎖数表示", json_string(w.最高連鎖数表示.text))
      .add("発生物質数", json_string(w.発生物質数.text))
      .add("全消し回数", json_string(w.全消し回数.text))
      .add("ゲーマー", json_string(w.ゲーマー.text))
      .add("危険", json_string(w.危険.text))
      .add("マニア", json_string(w.マニア.text))
      .add("Label1", json_string(w.Label1.text))
      .str();
}

std::string molecules_json(const 発生させた分子& w) {
  // Names and counts come out as two arrays side by side: entry k of each comes from label k of
  // its list.
  return json_object().add("名前", texts_of(w.名前)).add("分子数", texts_of(w.分子数)).str();
}

}  // namespace pirukan::sim
