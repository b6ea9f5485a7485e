#include "platform/qt/common/help_viewer.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/qt/common/centre.h"
#include "platform/qt/common/qt_window_system.h"

namespace pirukan::qt {

HelpViewer::HelpViewer() {
  setWindowFlags(Qt::Window);
  setOpenExternalLinks(true);
  resize(720, 640);
  connect(this, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(documentTitle().isEmpty() ? QString::fromUtf8(program_title) : documentTitle()); });
}

void HelpViewer::open(const QString& html_file) {
  setSource(QUrl::fromLocalFile(html_file));
  if (!isVisible()) {
    move_to_screen_centre(*this);
  }
  show();
  raise();
  activateWindow();
}

QString help_document(const std::string& game_file) {
  QString name = local_path(game_file);
  if (name.endsWith(QStringLiteral(".hlp"), Qt::CaseInsensitive)) name.chop(4);
  const QFileInfo html(name + QStringLiteral(".html"));
  return html.isFile() ? html.absoluteFilePath() : QString();
}

}  // namespace pirukan::qt
