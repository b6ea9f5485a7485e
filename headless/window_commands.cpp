// set, click, type and close. Each window lists the controls a script may
// use; a window that is hidden or disabled takes no clicks, as on screen.
#include <map>

#include "headless/commands.h"
#include "headless/settings_controls.h"

namespace pirukan::sim {
namespace {
using ControlParser = std::function<Step(Words&)>;

// takes_input is checked when the step runs. clicks and texts map a control's name to a parser
// that reads the control's arguments and returns its step.
struct WindowControls {
  std::function<bool()> takes_input;
  std::map<std::string, ControlParser> clicks;
  std::map<std::string, ControlParser> texts;
  std::function<void()> close;  // empty: not modelled yet
};

// For a control with no arguments, the parser reads nothing and returns the action itself as the
// step.
ControlParser press(std::function<void()> action) {
  return [action](Words&) -> Step { return action; };
}

// The windows of the end of a game. The ranking window comes and goes, so
// its controls are looked up when the step runs.
void add_end_of_game_windows(std::map<std::string, WindowControls>& all, メイン& m) {
  // m.ranking_window() is dereferenced only inside steps, which parse_click and parse_close run
  // only after takes_input has found the window present, visible and enabled.
  WindowControls ranking{[&m] {
                           const ランキング* r = m.ranking_window();
                           return r && r->visible && r->enabled;
                         },
                         {},
                         {},
                         [&m] { m.ranking_window()->close_request(); }};
  ranking.clicks["Command1"] = press([&m] { m.ranking_window()->Command1.click(); });
  ranking.clicks["Command2"] = press([&m] { m.ranking_window()->Command2.click(); });
  for (const char* item : {"結果表示", "初期化", "閉じる"})
    ranking.clicks[item] = press([&m, item] { m.ranking_window()->menu_bar.click(item); });
  ranking.clicks["ランキング"] = [&m](Words& w) -> Step {
    // The category is read and range-checked when the line is parsed, so a bad one fails before
    // anything runs.
    const int k = int(w.number("category", 0, 4));
    return [&m, k] { m.ranking_window()->menu_bar.click("ランキング", k); };
  };

  名前入力& n = m.name_entry;
  WindowControls name{[&n] { return n.visible && n.enabled; }, {}, {}, [&n] { n.exit_(); }};
  name.clicks["Command1"] = press([&n] { n.Command1.click(); });
  name.clicks["OK"] = press([&n] { n.menu_bar.click("OK"); });
  name.texts["Text1"] = [&n](Words& w) -> Step {
    // Text1 takes exactly one word: "." types empty text, and any further word fails at end().
    const std::string keys = w.word("text");
    return [&n, keys] { n.type(keys); };
  };

  結果& r = m.results;
  WindowControls results{[&r] { return r.visible && r.enabled; }, {}, {}, [&r] { r.close_request(); }};
  results.clicks["Command1"] = press([&r] { r.Command1.click(); });
  results.clicks["Command2"] = press([&r] { r.Command2.click(); });
  for (const char* item : {"更に詳しく", "閉じる"})
    results.clicks[item] = press([&r, item] { r.menu_bar.click(item); });

  発生させた分子& g = m.molecules_window;
  WindowControls molecules{[&g] { return g.visible && g.enabled; }, {}, {}, [&g] { g.close_request(); }};
  molecules.clicks["OKButton"] = press([&g] { g.OKButton.click(); });

  all.emplace("ランキング", std::move(ranking));
  all.emplace("名前入力", std::move(name));
  all.emplace("結果", std::move(results));
  all.emplace("発生させた分子", std::move(molecules));
}

// Builds the table of windows again for each command, with captures that refer into the session,
// so the table reflects the windows as they are now.
std::map<std::string, WindowControls> windows(Session& s) {
  設定& d = s.settings;
  WindowControls settings{[&d] { return d.visible && d.window_enabled; }, {}, {}, {}};
  // A click flips a box between 0 and 1, but only while the box is enabled.
  const auto toggle = [&d](CheckBox& box) {
    if (box.enabled) d.set(box, 1 - box.value);
  };
  for (auto [name, option] : d.option_boxes()) {
    CheckBox* box = option;  // a structured binding cannot be captured before clang 16
    settings.clicks[name] = [box, toggle](Words&) -> Step { return [box, toggle] { toggle(*box); }; };
  }
  settings.clicks["Check1"] = [&d, toggle](Words& w) -> Step {
    // The box index is checked against 0..last_molecule_kind at parse time, and the step keeps a
    // reference to that box.
    CheckBox& box = d.Check1[w.number("box", 0, last_molecule_kind)];
    return [&box, toggle] { toggle(box); };
  };
  settings.clicks["発生"] = [&d](Words& w) -> Step {
    const int k = int(w.number("option", 0, 4));
    return [&d, k] { d.click_option(k); };
  };
  // Back in the main window, which the window system then activates.
  const auto back_to_main = [&d, &m = s.main] {
    // OKButton and closing the window share this: the dialog closes, then the main window is
    // activated.
    d.close();
    m.activate();
  };
  settings.clicks["OKButton"] = press(back_to_main);
  settings.close = back_to_main;

  メイン& m = s.main;
  // On the main window only 発生物質表示 can be clicked, and closing it sends a close request.
  WindowControls main{[&m] { return m.enabled; }, {}, {}, [&m] { m.close_request(); }};
  main.clicks["発生物質表示"] = press([&m] { m.発生物質表示_click(); });
  // Once the about box has gone, the main window is the active one again.
  WindowControls about{[&m] { return m.about_box && m.about_box->visible; }, {}, {},
                       [&m] {
                         m.close_about_box();
                         m.activate();
                       }};
  about.clicks["cmdOK"] = press([&m] {
    m.about_box->cmdOK_click();
    m.activate();
  });
  about.clicks["cmdSysInfo"] = press([&m] { m.about_box->cmdSysInfo_click(); });
  std::map<std::string, WindowControls> all{{"設定", std::move(settings)}, {"メイン", std::move(main)},
                                            {"frmAbout", std::move(about)}};
  add_end_of_game_windows(all, m);
  return all;
}

WindowControls& window(Words& w, std::map<std::string, WindowControls>& all) {
  const std::string name = w.word("window");
  auto it = all.find(name);
  if (it == all.end()) w.fail("no window \"" + name + "\"");
  return it->second;
}

Step control_step(Words& w, Session& s, bool typing) {
  // The table lives only for this call, so the returned step must hold nothing that points into
  // it. It copies takes_input and the control's step by value.
  auto all = windows(s);
  WindowControls& win = window(w, all);
  const std::string name = w.word("control");
  auto& controls = typing ? win.texts : win.clicks;
  auto it = controls.find(name);
  if (it == controls.end())
    w.fail("no control \"" + name + "\" to " + (typing ? "type into" : "click"));
  Step step = it->second(w);
  return [takes_input = win.takes_input, step] {
    // The gate is tested when the step runs, so a window hidden or disabled by an earlier step
    // ignores the click.
    if (takes_input()) step();
  };
}
}  // namespace

// Unlike a click, set writes the value whether or not the dialog is visible or the box is enabled.
// For 発生 it uses select, not click_option.
Step parse_set(Words& w, Session& s, std::ostream&) {
  設定& d = s.settings;
  const std::string name = w.word("control");
  if (name == "Check1") {
    CheckBox& box = d.Check1[w.number("box", 0, last_molecule_kind)];
    const int v = int(w.number("value", 0, 1));
    return [&d, &box, v] { d.set(box, v); };
  }
  if (name == "発生") {
    const int k = int(w.number("option", 0, 4));
    return [&d, k] { d.select(k); };
  }
  CheckBox* box = option_box(d, name);
  if (!box) w.fail("no settings control \"" + name + "\"");
  const int v = int(w.number("value", 0, 1));
  // box points into the session's settings dialog, not into a temporary table, so it stays valid
  // until the step runs.
  return [&d, box, v] { d.set(*box, v); };
}

Step parse_click(Words& w, Session& s, std::ostream&) { return control_step(w, s, false); }

Step parse_type(Words& w, Session& s, std::ostream&) { return control_step(w, s, true); }

Step parse_close(Words& w, Session& s, std::ostream&) {
  auto all = windows(s);
  WindowControls& win = window(w, all);
  if (!win.close) w.fail("closing this window is not modelled yet");
  // Closing is gated like a click: a hidden or disabled window is not closed.
  return [takes_input = win.takes_input, close = win.close] {
    if (takes_input()) close();
  };
}

}  // namespace pirukan::sim
