/*
 * Registers Qt font substitutions from each designed Japanese family name to an installed family,
 * which designed_font then resolves without a search.
 */
#include "platform/qt/fonts.h"

#include <QFont>

namespace pirukan::qt {

void install_font_substitutes() {
  struct Substitute {
    const char* designed;
    const char* installed;
  };
  // Families as fontconfig names them (fc-list :lang=ja family).
  static constexpr Substitute substitutes[] = {
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"MS UI Gothic", "IPAPGothic"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"ＪＳＰ明朝", "IPAPMincho"},
      {"TT-JTCナミキ教科書体P", "IPAPMincho"},
      {"ＪＳ明朝", "IPAMincho"},
      {"ＤＦ行書体", "AoyagiKouzanFontT"},
      {"HG丸ｺﾞｼｯｸM-PRO", "MotoyaLMaru"},
  };
  for (const auto& s : substitutes)
    QFont::insertSubstitution(QString::fromUtf8(s.designed), QString::fromUtf8(s.installed));
}

QString designed_font(const std::string& family) {
  // QFont::substitute returns the name itself when no substitute was registered, so this relies on
  // install_font_substitutes having run first.
  return QFont::substitute(QString::fromStdString(family));
}

}  // namespace pirukan::qt
