/*
 * Implements the recording listener and the engine fixture's setup. report() sorts what play
 * sends: display reports become the latest text per display, with message_append adding onto the
 * message display, and every other report is kept in arrival order. text(), said(), boxes() and
 * sounds() are read-only views filtered from those two stores. The fixture constructor attaches
 * the record to play and seeds the draws before any test body runs, so pool draws repeat from run
 * to run.
 */
#include "play_fixture.h"

namespace pirukan::testing {

void PlayRecord::report(const Report& r) {
  if (r.kind != Report::Kind::display) {
    reports.push_back(r);
  } else if (r.display == Display::message_append) {
    // The appended text goes onto Display::message's entry, not a key of its own; operator[]
    // starts a missing entry as "", so an append with no earlier message write leaves just the
    // appended text.
    shown[Display::message] += r.text;
  } else {
    shown[r.display] = r.text;
  }
}

std::string PlayRecord::text(Display d) const {
  const auto it = shown.find(d);
  // find() rather than operator[] keeps the method const and adds no empty entry for a display
  // never written.
  return it == shown.end() ? "" : it->second;
}

std::vector<std::string> PlayRecord::said() const {
  std::vector<std::string> said;
  for (const Report& r : reports) {
    switch (r.kind) {
      case Report::Kind::box: said.push_back(r.box.text); break;
      // For example, a clear of stage 3 reads "stage 3 cleared"; sounds and any other kinds fall
      // to default and are left out.
      case Report::Kind::stage_cleared: said.push_back("stage " + std::to_string(r.stage) + " cleared"); break;
      case Report::Kind::game_over: said.push_back("game over"); break;
      case Report::Kind::time_up: said.push_back("time up"); break;
      default: break;
    }
  }
  return said;
}

std::vector<MessageBox> PlayRecord::boxes() const {
  std::vector<MessageBox> boxes;
  for (const Report& r : reports)
    if (r.kind == Report::Kind::box) boxes.push_back(r.box);
  return boxes;
}

std::vector<std::string> PlayRecord::sounds() const {
  std::vector<std::string> sounds;
  for (const Report& r : reports)
    if (r.kind == Report::Kind::sound) sounds.push_back(sound_file(r.sound));
  return sounds;
}

PlayTest::PlayTest() {
  // The constructor body runs after every member is built, record included, so the listener is in
  // place before a test acts.
  play.listen(&record);
  play.draws().seed(12345);  // the seed the window tests' window system gives
}

int PlayTest::frames_until_done() {
  int n = 0;
  // Steps one vanish frame while the clock's frame counter is non-zero and counts the steps; with
  // no animation running it returns 0.
  for (; play.clocks().frame; ++n) play.vanish_frame();
  return n;
}

}  // namespace pirukan::testing
