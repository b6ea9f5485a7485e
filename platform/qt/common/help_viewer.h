#pragma once
// The game's help viewer: a window that shows an HTML help document, kept
// for the rest of the run once opened.
#include <QString>
#include <QTextBrowser>
#include <string>

namespace pirukan::qt {

class HelpViewer : public QTextBrowser {
 public:
  // preferences: the player's preferences file, where the viewer's place
  // and size are kept between runs; empty for none.
  explicit HelpViewer(QString preferences = {});
  // Shows the document and brings the window to the front.
  void open(const QString& html_file);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QString preferences_;
};

// The name of the HTML document that stands for a help file the game names:
// "X.hlp" is "X.html".
std::string help_document_name(const std::string& game_file);

}  // namespace pirukan::qt
