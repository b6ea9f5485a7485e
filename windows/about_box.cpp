/*
 * Builds the about box's labels from the program's identity and answers its two buttons: OK hands
 * input back to the main window before hiding the box, and the system-information button warns
 * when that view cannot be shown.
 */
#include "windows/about_box.h"

#include "windows/game_operations.h"
#include "windows/program_identity.h"

namespace pirukan {
// The version label joins the three numbers, e.g. 1, 2 and 3 read "ﾊﾞｰｼﾞｮﾝ 1.2.3".
frmAbout::frmAbout(GameOperations& main, WindowSystem& ws)
    : caption(std::string(program_title) + "のﾊﾞｰｼﾞｮﾝ情報"),
      lblTitle(label_at(program_title, {1050, 240, 5085, 480},
                           {"TT-JTCナミキ教科書体P", 20.25, true})),
      lblVersion(label_at("ﾊﾞｰｼﾞｮﾝ " + std::to_string(version_major) + "." +
                                 std::to_string(version_minor) + "." +
                                 std::to_string(version_revision),
                             {1050, 720, 2085, 225})),
      著作権(label_at(maker_notice, {1080, 960, 2775, 375}, {"Times New Roman", 12, true})),
      名前(label_at(maker_credit, {3840, 960, 1215, 255})),
      main_(main),
      ws_(ws) {}

void frmAbout::activate() { ws_.play_sound(Sound::about); }

void frmAbout::cmdOK_click() {
  // The main window takes input again before the box is hidden.
  main_.dialog_closed();
  visible = false;
  ws_.play_sound(Sound::about_closed);
}

void frmAbout::cmdSysInfo_click() {
  if (!ws_.show_system_information())
    ws_.ask({program_title, "現時点ではｼｽﾃﾑ情報を使用できません"});
}

}  // namespace pirukan
