#pragma once
// What a bug report needs to know of the program and the system it runs on:
// the versions, the system, the screen and the folders in use, shown in a
// box from which it can be copied.
#include <QString>

class QWidget;

namespace pirukan::qt {

// The folders a program uses, as the report names them; an empty one is
// left out.
struct FoldersInUse {
  QString data;         // the data folder (データ)
  QString preferences;  // the player's preferences file
  QString runtime;      // the single-copy lock and its socket
  QString program;      // the program's own folder
};

// The report, one "name: value" line each.
QString system_report(const FoldersInUse& folders);

// A modal box with the report, a button that copies it to the clipboard and
// one that closes the box (Enter and Esc too).
void show_system_report(QWidget* parent, const QString& report);

}  // namespace pirukan::qt
