// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/FontSetup.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

#include "program/TableAppearance.h"
#include "qt/QtText.h"

namespace zvk {

// Gives each of the two Japanese font names an ordered list of substitutes, which Qt tries when
// the named font is missing, then sets the application's default font.
void SetUpJapaneseFonts() {
  QFont::insertSubstitutions(
      ToQString(kGothicFont),
      {"IPAPGothic", "IPA Pゴシック", "Noto Sans CJK JP", "IPAGothic", "VL PGothic"});
  QFont::insertSubstitutions(ToQString(kMinchoFont),
                             {"IPAPMincho", "IPA P明朝", "Noto Serif CJK JP", "IPAMincho"});
  // The font keeps its requested name; Qt finds the installed family through the substitutions.
  QFont font(ToQString(kGothicFont));
  font.setPointSizeF(9.0);
  QApplication::setFont(font);
}

}  // namespace zvk
