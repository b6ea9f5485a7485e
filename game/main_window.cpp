#include "game/main_window.h"

#include "platform/controls/beaker_places.h"

namespace pirukan {

メイン::メイン(設定& settings, WindowSystem& window_system, std::filesystem::path data_dir)
    : options_(play_options(settings)),
      play(options_, atom_table, *this),
      settings_(settings),
      ws_(window_system),
      data_dir_(std::move(data_dir)) {
  play.listen(this);
  settings_.attach(*this);
  build_labels();
  build_menu();
  落下タイマー.on_tick = [this] { fall_tick(); };
  Timer2.on_tick = [this] { step([this] { play.resolution_pass(); }); };
  Timer3.on_tick = [this] { vanish_frame(); };
  カウントタイマー.on_tick = [this] { step([this] { play.clock_tick(); }); };
  ダイヤの輝き.on_tick = [this] { sparkle(); };
  ヒント表示.on_tick = [this] {
    ヒント列.visible = false;
    ヒント表示.stop();
  };
  お手本タイマー.on_tick = [this] { step([this] { demonstration_step(); }); };
  ダイヤの輝き.dormant = [this] {
    for (int i = 0; i < label_count; ++i)
      if (play.state().board.code(i) == diamond_code) return false;
    return true;
  };
  molecules_window.activate();  // its names, as created
}

void メイン::build_labels() {
  for (int i = 0; i < label_count; ++i) {
    Label& l = Label1[i];
    l.font = {"ＭＳ Ｐゴシック", 36};
    l.align = Align::centre;
    if (i < cell_count) l.place = beaker_cell_place(cell_x(i), cell_y(i));
  }
  Label1[next_atom].place = waiting_place;
  Label1[second_next_atom].place = second_waiting_place;
  Label1[falling_atom].place = waiting_place;
  Label1[falling_atom].background = window_grey;
  発生物質表示 = label_at("", {0, 0, 7335, 735}, {"ＤＦ行書体", 20.25}, Align::centre);
  Label5 = label_at("Next:", {4920, 960, 1215, 495}, {"ＭＳ Ｐゴシック", 24});
  指令表示 = label_at("指令：", {4560, 1800, 2775, 975}, {"ＭＳ Ｐ明朝", 12});
  残り時間表示 =
      label_at("残り60秒", {5760, 2880, 1575, 375}, {"ＭＳ Ｐ明朝", 20.25}, Align::right);
  連鎖数表示 = label_at("0", {5280, 3360, 975, 735}, {"ＭＳ Ｐゴシック", 36}, Align::right);
  Label7 = label_at("連鎖", {6360, 3600, 975, 495}, {"ＭＳ Ｐゴシック", 24});
  Label4 = label_at("エネルギー", {4560, 4200, 1455, 375}, {"ＭＳ Ｐゴシック", 14.25});
  エネルギー = label_at("0", {5520, 4560, 1815, 615}, {"ＭＳ Ｐゴシック", 27.75}, Align::right);
  Label9 = label_at("落下抑制度", {4560, 5160, 1455, 375}, {"ＭＳ Ｐゴシック", 14.25});
  落下抑制度表示 = label_at("1000", {6000, 5400, 1335, 615}, {"ＭＳ Ｐゴシック", 27.75}, Align::right);
  Label2 = label_at("点数:", {4560, 6000, 1095, 495}, {"ＭＳ Ｐゴシック", 20.25});
  得点表示 = label_at("0", {4440, 6360, 2895, 615}, {"ＭＳ Ｐゴシック", 20.25}, Align::right);
  Label3 = label_at(
      "F4:エネルギ→得点 F5:炭素→窒素 F6:窒素→酸素 F7:硫黄→塩素 F8:炭素→窒素→酸素 "
      "F9:エネルギ→落下抑制度 F12→ダイヤモンド、黒鉛→炭素",
      {0, 6960, 7335, 375}, {"ＭＳ Ｐゴシック", 9.75});
  ヒント列 = label_at("", {0, beaker_cell_place(1, rows).top, piece_width, beaker_cell_place(1, 1).top + piece_height - beaker_cell_place(1, rows).top});
  // A space: a window system paints the background of a label with text
  // only (the empty falling atom stays clear).
  ヒント列.text = " ";
  ヒント列.background = Rgb{255, 255, 176};
  ヒント列.visible = false;
  // Where the time match's clock would be, which quota mode never shows.
  クリア判定表示 = label_at(dead_end_notice, {4560, 2880, 2775, 375}, {"ＭＳ Ｐゴシック", 10.5}, Align::right);
  クリア判定表示.colour = Rgb{192, 0, 0};
  クリア判定表示.visible = false;
  // The goal and the time are shown only when their options are on.
  指令表示.visible = false;
  残り時間表示.visible = false;
}

std::vector<Label*> メイン::labels() {
  // The marked column first, so that the cells are drawn over it.
  std::vector<Label*> all{&ヒント列};
  for (Label& l : Label1) all.push_back(&l);
  for (Label* l : {&発生物質表示, &Label5, &指令表示, &残り時間表示, &連鎖数表示, &Label7, &Label4,
                   &エネルギー, &Label9, &落下抑制度表示, &Label2, &得点表示, &Label3, &クリア判定表示})
    all.push_back(l);
  return all;
}

void メイン::load() {
  play.power_on(ws_.random_seed());
  last_molecule_kind = pirukan::last_molecule_kind;
  last_kind_index = std::to_string(last_molecule_kind);
  設定データ読み込み();
  ranking_table = read_ranking(data_dir_);  // 得点読み込み
  atom_table = read_atom_table(data_dir_);  // 原子配列読み込み
  colour_random_.seed(ws_.random_seed() ^ 0x9e3779b97f4a7c15ULL);
  set_timers();
  発生物質表示.text.clear();
  色種変更(colour_scheme);
}

void メイン::activate() {
  window_active = true;
  落下タイマー.set_running(play.state().falling_active && !demo_);
  カウントタイマー.set_running(play.state().falling_active);
}

void メイン::deactivate() {
  // falling_active stays as it is, so the activation resumes the fall.
  window_active = false;
  落下タイマー.stop();
  カウントタイマー.stop();
}

void メイン::発生物質表示_click() { 発生物質表示.text = "発生物質を表示します。"; }

void メイン::close_request() {
  // While another window of the game has it disabled, its close box is dead.
  if (enabled) 終了();
}

void メイン::色種変更(int scheme) {
  for (int k = 0; k < colour_scheme_count; ++k) menus.原子の色[k]->checked = k == scheme;
  colour_scheme = std::int16_t(scheme);
  if (scheme >= 0 && scheme < colour_scheme_count) atom_colours = colour_schemes[scheme].colours;
  render();
  for (int i = 0; i < label_count; ++i) Label1[i].colour = atom_colours[number_of(drawn_[i])];
}

void メイン::render() {
  for (int i = 0; i < label_count; ++i) {
    const PieceCode c = play.state().board.code(i);
    // The board forgets its other texts at each start, so their codes are
    // compared by text.
    if (c == drawn_[i] && (c < first_other_piece || Label1[i].text == play.state().board.text(i))) continue;
    drawn_[i] = c;
    Label1[i].text = play.state().board.text(i);
    Label1[i].colour = atom_colours[number_of(c)];
  }
  Label1[falling_atom].place = play.state().falling_in_beaker
                                   ? falling_place(play.state().fall_x, play.state().fall_y, play.state().fall_step)
                                   : waiting_place;
  Label1[second_next_atom].visible = !play.state().debug_mode;
}

}  // namespace pirukan
