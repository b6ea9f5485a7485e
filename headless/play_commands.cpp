// menu, key, tick, settle, wait, answer and dump: playing through the main
// window and its timers.
#include <map>
#include <ostream>

#include "headless/commands.h"
#include "headless/dump.h"
#include "platform/key_codes.h"

namespace pirukan::sim {
namespace {
// Upper bound for a tick command's count, and for the ticks settle may run before it gives up.
constexpr std::int64_t most_ticks = 100000;

// Looks up a main-window timer by its name; no match fails the script line.
Timer& named_timer(Words& w, Session& s) {
  const std::string name = w.word("timer");
  for (Timer* t : s.main.timers())
    if (t->name() == name) return *t;
  w.fail("no timer " + name);
}
}  // namespace

namespace {
// Turns a key name into a key code: the named keys, letters A to Z, F4 to F12, Num0 to Num9, or
// else a decimal code from 0 to 255. For example, "F7" is vk::f4 + 3.
int key_named(Words& w, const std::string& name) {
  static const std::map<std::string, int> names = [] {
    std::map<std::string, int> m{{"Enter", vk::enter}, {"Pause", vk::pause},
                                 {"Esc", vk::escape},  {"Left", vk::left},
                                 {"Right", vk::right}, {"Down", vk::down},
                                 {"BackSpace", vk::backspace}};
    // A letter maps to its own character code, e.g. "A" is 65.
    for (char c = 'A'; c <= 'Z'; ++c) m[std::string(1, c)] = c;
    for (int f = 4; f <= 12; ++f) m["F" + std::to_string(f)] = vk::f4 + f - 4;
    for (int d = 0; d <= 9; ++d) m["Num" + std::to_string(d)] = vk::keypad_0 + d;
    return m;
  }();
  if (auto it = names.find(name); it != names.end()) return it->second;
  // A name missing from the table must be all digits, so "a" or "F1" fails here as an unknown key
  // instead of reaching to_number's message.
  if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
    w.fail("unknown key \"" + name + "\"");
  return int(w.to_number(name, "key code", 0, 255));
}
}  // namespace

int key_code(Words& w) { return key_named(w, w.word("key")); }

Step parse_menu(Words& w, Session& s, std::ostream&) {
  const std::string name = w.word("menu item");
  // The optional index picks one of several items that share a name; without it, -1 is passed to
  // both find and click.
  const auto index = w.optional_number("menu index", 0, 99);
  const int i = int(index.value_or(-1));
  // The item is looked up now so that a wrong name fails the line, but enabled is read only when
  // the step runs.
  if (name.empty() || !s.main.menu_bar.find(name, i))
    w.fail("no menu item \"" + name + (index ? " " + std::to_string(i) : "") + "\"");
  // A disabled window takes no input; a disabled or hidden item ignores it.
  return [&s, name, i] {
    if (s.main.enabled) s.main.menu_bar.click(name, i);
  };
}

Step parse_play_code(Words& w, Session& s, std::ostream&) {
  // A code wrapped over several words is one code, as in the game's box.
  std::string code;
  // The words are joined without spaces, e.g. "AB12 CD34" is played as "AB12CD34".
  for (const std::string& part : w.rest()) code += part;
  if (code.empty()) w.fail("missing stage code");
  return [&s, code] {
    if (s.main.enabled) s.main.play_code(code);
  };
}

Step parse_key(Words& w, Session& s, std::ostream&) {
  // The modifiers as a prefix ("Ctrl+Z") or as a mask after the key ("Z 2").
  std::string name = w.word("key");
  int mask = 0;
  // The prefixes are tried once each in the order Ctrl, Alt, Shift. "Ctrl+Shift+Z" gives both bits
  // and the key Z, while "Shift+Ctrl+Z" leaves "Ctrl+Z", which key_named refuses. The size test
  // leaves a bare "Ctrl+" as it is, so it also fails as a key name.
  for (auto [prefix, bit] : {std::pair{"Ctrl+", vk::ctrl}, {"Alt+", vk::alt}, {"Shift+", vk::shift}})
    if (name.size() > std::string_view(prefix).size() && name.starts_with(prefix)) {
      mask |= bit;
      name.erase(0, std::string_view(prefix).size());
    }
  const int code = key_named(w, name);
  // The mask is ORed into the prefix bits rather than replacing them.
  mask |= int(w.optional_number("modifier mask", 0, 7).value_or(0));
  return [&s, code, mask] {
    if (s.main.enabled) s.main.key_down(code, mask);
  };
}

Step parse_tick(Words& w, Session& s, std::ostream&) {
  Timer& t = named_timer(w, s);
  // Without a count the step ticks once; a count of 0 is accepted and ticks nothing.
  const auto n = w.optional_number("tick count", 0, most_ticks).value_or(1);
  return [&s, &t, n] {
    // The loop stops early once the timer stops or the program ends, so n is only an upper bound.
    for (std::int64_t i = 0; i < n && t.running() && !s.ended(); ++i) t.tick();
  };
}

void settle_resolution(Session& s, int line) {
  // A false return from settle within the tick limit becomes an error on the script line.
  if (!s.main.settle(most_ticks, [&s] { return s.ended(); }))
    throw ScriptError(line, "the resolution is still running after " + std::to_string(most_ticks) +
                                " ticks");
}

Step parse_settle(Words& w, Session& s, std::ostream&) {
  // The line number is kept now because the error is raised later, when the step runs.
  const int line = w.line();
  return [&s, line] { settle_resolution(s, line); };
}

Step parse_wait(Words& w, Session& s, std::ostream&) {
  // A single wait covers at most one day of virtual time.
  const auto ms = w.number("milliseconds", 0, 24LL * 3600 * 1000);
  return [&s, ms] { s.clock.advance(ms, [&s] { return s.ended(); }); };
}

Step parse_answer(Words& w, Session& s, std::ostream&) { return queue_answers(w, s.ws); }

// Every remaining word is checked before anything is queued, so one bad word queues none. The
// answers are queued in script order.
Step queue_answers(Words& w, HeadlessWindowSystem& ws) {
  std::vector<Answer> answers;
  for (const std::string& a : w.rest()) {
    if (a == "yes") answers.push_back(Answer::yes);
    else if (a == "no") answers.push_back(Answer::no);
    else if (a == "ok") answers.push_back(Answer::ok);
    else w.fail("an answer is yes, no or ok, not \"" + a + "\"");
  }
  if (answers.empty()) w.fail("missing answer");
  return [&ws, answers] {
    for (Answer a : answers) ws.queue_answer(a);
  };
}

Step parse_dump(Words&, Session& s, std::ostream& out) {
  // std::endl flushes, so each dump is on standard output before the script goes on.
  return [&s, &out] { out << dump_line(s) << std::endl; };
}

}  // namespace pirukan::sim
