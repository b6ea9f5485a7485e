/*
 * Sets up the Japanese interface at start: installs Qt's own Japanese translations when they load,
 * registers each designed font name as a substitution for an installed family, and sets the
 * application font through that mapping. designed_font and fixed_pitch_twin look names up
 * afterwards, and text_for_font rewrites full-width forms only for a family whose entry has
 * blank_fullwidth set.
 */
#include "platform/qt/common/japanese_ui.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace pirukan::qt {
namespace {
struct Substitute {
  const char* designed;
  const char* installed;  // as fontconfig names it (fc-list :lang=ja family)
  bool blank_fullwidth;   // draws the full-width forms ！？（）０ blank
};
constexpr Substitute substitutes[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic", false},
    {"MS UI Gothic", "IPAPGothic", false},
    {"ＭＳ Ｐ明朝", "IPAPMincho", false},
    {"ＪＳＰ明朝", "IPAPMincho", false},
    {"TT-JTCナミキ教科書体P", "IPAPMincho", false},
    {"ＪＳ明朝", "IPAMincho", false},
    {"ＤＦ行書体", "AoyagiKouzanFontT", true},
    {"HG丸ｺﾞｼｯｸM-PRO", "MotoyaLMaru", false},
    {"TT-JTCナミキPOP-M", "MotoyaLMaru", false},
    {"TT-JTCナミキPOP-MP", "MotoyaLMaru", false},
    {"Times New Roman", "IPAPMincho", false},
};
constexpr char16_t fullwidth_first = u'！', fullwidth_last = u'～';
// The full-width forms from ！ to ～ lie at one fixed offset from ASCII ! to ~, so subtracting
// fullwidth_offset turns ！ into ! and ０ into 0.
constexpr char16_t fullwidth_offset = u'！' - u'!';
}  // namespace

void use_japanese_ui(QApplication& app) {
  // Parented to app, the translator lives as long as the application; when loading fails it is
  // just not installed and Qt's texts stay untranslated.
  auto* qt_texts = new QTranslator(&app);
  if (qt_texts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(qt_texts);
  for (const Substitute& s : substitutes)
    QFont::insertSubstitution(QString::fromUtf8(s.designed), QString::fromUtf8(s.installed));
  // Menus and boxes in a font that has the Japanese glyphs itself, so that
  // drawing them needs no search for a fallback font.
  QFont ui_font = QApplication::font();
  ui_font.setFamilies({designed_font("MS UI Gothic")});
  QApplication::setFont(ui_font);
}

QString designed_font(const std::string& family) {
  return QFont::substitute(QString::fromStdString(family));
}

QString fixed_pitch_twin(const QString& installed) {
  if (installed == QLatin1String("IPAPGothic")) return QStringLiteral("IPAGothic");
  if (installed == QLatin1String("IPAPMincho")) return QStringLiteral("IPAMincho");
  return installed;
}

QString text_for_font(const std::string& text, const std::string& family) {
  QString shown = QString::fromStdString(text);
  for (const Substitute& s : substitutes) {
    // Only the designed family whose entry has blank_fullwidth set is rewritten; for any other
    // family the text comes back unchanged.
    if (family != s.designed || !s.blank_fullwidth) continue;
    for (QChar& c : shown)
      if (c.unicode() >= fullwidth_first && c.unicode() <= fullwidth_last)
        c = QChar(char16_t(c.unicode() - fullwidth_offset));
  }
  return shown;
}

}  // namespace pirukan::qt
