// set, click, type and close. Each window lists the controls a script may
// use; a window that is hidden or disabled takes no clicks, as on screen.
#include <map>

#include "headless/commands.h"
#include "headless/settings_controls.h"

namespace pirukan::sim {
namespace {
using ControlParser = std::function<Step(Words&)>;

struct WindowControls {
  std::function<bool()> takes_input;
  std::map<std::string, ControlParser> clicks;
  std::map<std::string, ControlParser> texts;
  std::function<void()> close;  // empty: not modelled yet
};

std::map<std::string, WindowControls> windows(Session& s) {
  設定& d = s.settings;
  WindowControls settings{[&d] { return d.visible && d.window_enabled; }, {}, {}, {}};
  for (const char* name : {"ダイヤモンド", "タイムアタック", "指令モード", "F原子", "フッ素", "勉強モード"}) {
    CheckBox* box = option_box(d, name);
    settings.clicks[name] = [box](Words&) -> Step {
      return [box] {
        if (box->enabled) set_box(*box, 1 - box->value);
      };
    };
  }
  settings.clicks["Check1"] = [&d](Words& w) -> Step {
    CheckBox& box = d.Check1[w.number("box", 0, last_molecule_kind)];
    return [&box] {
      if (box.enabled) set_box(box, 1 - box.value);
    };
  };
  settings.clicks["発生"] = [&d](Words& w) -> Step {
    const int k = int(w.number("option", 0, 4));
    return [&d, k] { select_generation_set(d, k); };
  };

  メイン& m = s.main;
  WindowControls main{[&m] { return m.enabled; }, {}, {}, [&m] { m.close_request(); }};
  // Once the about box has gone, the main window is the active one again.
  WindowControls about{[&m] { return m.about_box && m.about_box->visible; }, {}, {},
                       [&m] {
                         m.close_about_box();
                         m.activate();
                       }};
  about.clicks["cmdOK"] = [&m](Words&) -> Step {
    return [&m] {
      m.about_box->cmdOK_click();
      m.activate();
    };
  };
  about.clicks["cmdSysInfo"] = [&m](Words&) -> Step {
    return [&m] { m.about_box->cmdSysInfo_click(); };
  };
  return {{"設定", std::move(settings)}, {"メイン", std::move(main)}, {"frmAbout", std::move(about)}};
}

WindowControls& window(Words& w, std::map<std::string, WindowControls>& all) {
  const std::string name = w.word("window");
  auto it = all.find(name);
  if (it == all.end()) w.fail("no window \"" + name + "\"");
  return it->second;
}

Step control_step(Words& w, Session& s, bool typing) {
  auto all = windows(s);
  WindowControls& win = window(w, all);
  const std::string name = w.word("control");
  auto& controls = typing ? win.texts : win.clicks;
  auto it = controls.find(name);
  if (it == controls.end())
    w.fail("no control \"" + name + "\" to " + (typing ? "type into" : "click"));
  Step step = it->second(w);
  return [takes_input = win.takes_input, step] {
    if (takes_input()) step();
  };
}
}  // namespace

Step parse_set(Words& w, Session& s, std::ostream&) {
  設定& d = s.settings;
  const std::string name = w.word("control");
  if (name == "Check1") {
    CheckBox& box = d.Check1[w.number("box", 0, last_molecule_kind)];
    const int v = int(w.number("value", 0, 1));
    return [&box, v] { set_box(box, v); };
  }
  if (name == "発生") {
    const int k = int(w.number("option", 0, 4));
    return [&d, k] { select_generation_set(d, k); };
  }
  CheckBox* box = option_box(d, name);
  if (!box) w.fail("no settings control \"" + name + "\"");
  const int v = int(w.number("value", 0, 1));
  return [box, v] { set_box(*box, v); };
}

Step parse_click(Words& w, Session& s, std::ostream&) { return control_step(w, s, false); }

Step parse_type(Words& w, Session& s, std::ostream&) { return control_step(w, s, true); }

Step parse_close(Words& w, Session& s, std::ostream&) {
  auto all = windows(s);
  WindowControls& win = window(w, all);
  if (!win.close) w.fail("closing this window is not modelled yet");
  return [takes_input = win.takes_input, close = win.close] {
    if (takes_input()) close();
  };
}

}  // namespace pirukan::sim
