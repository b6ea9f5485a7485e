#pragma once
// The about box frmAbout: the program's title and version, and a button
// that shows what a bug report needs of the program and the system. The main window
// opens it (and is disabled meanwhile); OK hides it, a close request
// destroys it (see メイン::close_about_box).
#include <string>

#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/seam.h"

namespace pirukan {

class GameOperations;

class frmAbout {
 public:
  // The window's creation: caption, title and version.
  frmAbout(GameOperations& main, WindowSystem& ws);

  static constexpr Rect client_area{0, 0, 6240, 1740};
  static constexpr Rect picIcon{240, 240, 540, 540};
  std::string caption;
  Label lblTitle, lblVersion, 著作権, 名前;
  CommandButton cmdOK = command_button("OK", {1320, 1320, 1380, 345});  // Enter and Esc press it
  CommandButton cmdSysInfo = command_button("ｼｽﾃﾑ情報(&S)...", {3480, 1320, 1380, 345});
  bool visible = false;

  void activate();  // shown or brought to the front
  void cmdOK_click();
  void cmdSysInfo_click();

 private:
  GameOperations& main_;
  WindowSystem& ws_;
};

}  // namespace pirukan
