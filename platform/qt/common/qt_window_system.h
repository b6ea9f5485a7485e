#pragma once
// The game's window system on Qt: modal message boxes, sounds, the help file,
// the system report, the clock and the end of the program.
#include <QFontMetrics>
#include <QString>
#include <functional>
#include <memory>

#include "platform/data_folder.h"
#include "platform/qt/common/sound_player.h"
#include "platform/seam.h"

namespace pirukan::qt {

class HelpViewer;

class QtWindowSystem : public WindowSystem {
 public:
  // Sounds, help and the sound module are looked for in the installation.
  explicit QtWindowSystem(Installation installation);
  ~QtWindowSystem() override;
  Answer ask(const MessageBox& box) override;
  // A box with a line edit (qt_text_question.cpp).
  std::optional<std::string> ask_text(const TextQuestion& question) override;
  std::string clipboard() override;
  void set_clipboard(const std::string& text) override;
  void play_sound(Sound sound) override;
  // The help document (HTML) that stands for the file, in the game's own
  // help viewer; false when the installation has none.
  bool open_help(const std::string& file) override;
  // The report of system_information.h, over the active window.
  bool show_system_information() override;
  void wait(int ms) override;
  void end_program() override;
  unsigned long long random_seed() override;
  CalendarDay today() override;

  // Sound effects can be switched off; the game asks for them all the same.
  void set_sounds_on(bool on) { sounds_on_ = on; }
  bool sounds_on() const { return sounds_on_; }

  // The player's preferences file, where the help viewer's place is kept;
  // empty for none.
  QString preferences;
  // The data folder in use and the runtime folder, for the system report.
  QString data_folder, runtime_folder;

  // Runs before a box opens, so the windows underneath show the state the
  // box is about.
  std::function<void()> before_modal;

 private:
  // The installed file for a name the game uses; empty when there is none.
  QString installed(const std::string& game_path) const;

  Installation installation_;
  SoundPlayer sounds_;
  std::unique_ptr<HelpViewer> help_;
  bool sounds_on_ = true;
};

// The room a title bar takes beside its title (the icon and the buttons), in
// the title font's lines; a box is at least its title plus this wide.
int title_bar_room(const QFontMetrics& title);
// The font a desktop's title bar is measured in.
QFont title_font();

// The game names files relative to its folder with backslashes.
QString local_path(const std::string& game_path);

}  // namespace pirukan::qt
