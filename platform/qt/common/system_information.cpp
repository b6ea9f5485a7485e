/*
 * Builds a plain-text report of the program, Qt, the system, the display, the screen, the language
 * and the folders in use, and shows it in a modal dialog that sizes itself to the text.
 * system_report gathers each fact as one line. show_system_report takes any string, so the report
 * is built first and passed in, and the copy button copies exactly that string.
 */
#include "platform/qt/common/system_information.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QSysInfo>
#include <QVBoxLayout>

#include "platform/qt/common/fresh_keys.h"
#include "platform/version.h"

namespace pirukan::qt {

// Lines are appended in a fixed order and joined at the end; a fact that is missing leaves out its
// line rather than leaving it empty.
QString system_report(const FoldersInUse& folders) {
  QStringList lines;
  lines << QStringLiteral("プログラム: %1 %2.%3.%4")
               .arg(QCoreApplication::applicationName())
               .arg(version_major)
               .arg(version_minor)
               .arg(version_revision);
  // Gives both the Qt library loaded at run time and the one the program was built against, since
  // the two can differ.
  lines << QStringLiteral("Qt: %1 (作成時 %2)").arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
  lines << QStringLiteral("OS: %1 (%2 %3, %4)")
               .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                    QSysInfo::currentCpuArchitecture());
  // The session type is added in parentheses only when the environment variable is set; otherwise
  // the line is the platform name alone.
  const QString session = qEnvironmentVariable("XDG_SESSION_TYPE");
  lines << QStringLiteral("表示: ") + QGuiApplication::platformName() +
               (session.isEmpty() ? QString() : QStringLiteral(" (") + session + u')');
  // primaryScreen() can be null when there is no screen, so the screen line is then skipped.
  if (const QScreen* s = QGuiApplication::primaryScreen())
    lines << QStringLiteral("画面: %1x%2, 倍率 %3, %4 dpi")
                 .arg(s->size().width())
                 .arg(s->size().height())
                 .arg(s->devicePixelRatio())
                 .arg(qRound(s->logicalDotsPerInch()));
  lines << QStringLiteral("言語: %1").arg(QLocale::system().name());
  // Holds pointers into folders, so nothing is copied; the loop below skips every empty folder.
  const std::pair<const char*, const QString*> named[] = {
      {"データフォルダ", &folders.data},
      {"設定ファイル", &folders.preferences},
      {"実行時フォルダ", &folders.runtime},
      {"プログラムのフォルダ", &folders.program},
  };
  for (const auto& [name, folder] : named)
    if (!folder->isEmpty()) lines << QString::fromUtf8(name) + QStringLiteral(": ") + *folder;
  // The trailing newline makes the report end cleanly when it is pasted.
  return lines.join(u'\n') + u'\n';
}

void show_system_report(QWidget* parent, const QString& report) {
  QDialog box(parent);
  box.setWindowTitle(QStringLiteral("ｼｽﾃﾑ情報"));
  auto* layout = new QVBoxLayout(&box);
  auto* text = new QPlainTextEdit(report, &box);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Wide and high enough for the whole report without scrolling, as far
  // as the screen allows.
  const QFontMetrics m(text->font());
  int widest = 0;
  for (const QString& line : report.split(u'\n')) widest = std::max(widest, m.horizontalAdvance(line));
  // Caps are taken from the parent's screen when there is a parent, else from the primary screen.
  const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // The width is the widest line plus four average characters, capped at 90 % of the screen. The
  // height is one line per newline plus two, capped at two thirds. A report of 7 lines asks for 9
  // line spacings.
  text->setMinimumSize(std::min(widest + 4 * m.averageCharWidth(), screen.width() * 9 / 10),
                       std::min((int(report.count(u'\n')) + 2) * m.lineSpacing(), screen.height() * 2 / 3));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(&box);
  QPushButton* copy = buttons->addButton(QStringLiteral("コピー(&C)"), QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
  // Close is the default button, and its reject role is wired to reject(), so Enter and Esc both
  // close the box.
  close->setDefault(true);
  QObject::connect(copy, &QPushButton::clicked, &box, [report] { QApplication::clipboard()->setText(report); });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  layout->addWidget(buttons);
  copy->setFocus();
  const FreshKeysOnly fresh_keys(box);
  box.exec();
}

}  // namespace pirukan::qt
