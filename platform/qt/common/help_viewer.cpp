/*
 * A help window built on QTextBrowser: open() loads a local HTML file and, only when the window is
 * not already showing, sizes and places it from the help_window_key entry of the preferences file;
 * hideEvent() writes place and size back through remember(). The title follows the document's own
 * title, falling back to program_title, and help_document_name maps a game's help file name to its
 * HTML document.
 */
#include "platform/qt/common/help_viewer.h"

#include <QKeyEvent>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <cctype>

#include "platform/qt/common/centre.h"
#include "platform/qt/common/preferences.h"
#include "platform/seam.h"

namespace pirukan::qt {

HelpViewer::HelpViewer(QString preferences) : preferences_(std::move(preferences)) {
  setWindowFlags(Qt::Window);
  setOpenExternalLinks(true);
  connect(this, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(documentTitle().isEmpty() ? QString::fromUtf8(program_title) : documentTitle()); });
}

void HelpViewer::open(const QString& html_file) {
  setSource(QUrl::fromLocalFile(html_file));
  if (!isVisible()) {
    const std::optional<QRect> place =
        preferences_.isEmpty() ? std::nullopt : Preferences::read(preferences_).rect(help_window_key);
    // Never larger than the screen, at any scale factor.
    resize((place ? place->size() : QSize(720, 640)).boundedTo(screen()->availableGeometry().size() * 0.9));
    move_to_remembered_place(*this, place ? std::optional<QPoint>(place->topLeft()) : std::nullopt);
  }
  show();
  raise();
  activateWindow();
}

void HelpViewer::keyPressEvent(QKeyEvent* e) {
  // Esc closes, and so does Enter unless it follows a link chosen with Tab.
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (e->modifiers() == Qt::NoModifier &&
      (e->key() == Qt::Key_Escape || (enter && !textCursor().hasSelection()))) {
    if (!e->isAutoRepeat()) close();
    return;
  }
  QTextBrowser::keyPressEvent(e);
}

void HelpViewer::hideEvent(QHideEvent* e) {
  if (!preferences_.isEmpty())
    remember(preferences_, [this](Preferences& p) { p.set(help_window_key, QRect(pos(), size())); });
  QTextBrowser::hideEvent(e);
}

std::string help_document_name(const std::string& game_file) {
  const std::string hlp = ".hlp";
  // The ".hlp" suffix is matched from the end against the lowercased game-file characters, so
  // "Help.HLP" gives "Help.html", while "readme.txt" gives "readme.txt.html".
  const bool is_hlp = game_file.size() >= hlp.size() &&
                      std::equal(hlp.rbegin(), hlp.rend(), game_file.rbegin(),
                                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  return (is_hlp ? game_file.substr(0, game_file.size() - hlp.size()) : game_file) + ".html";
}

}  // namespace pirukan::qt
