// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in Japanese: the standard buttons and Qt's dialogs (the
// file and colour dialogs, the context menus of the edit boxes).
#include <QString>

class QCoreApplication;

namespace zvk {

// Qt's directory of translations, where the Debian package
// qt6-translations-l10n puts them.
QString QtTranslationsDirectory();

// Loads Qt's Japanese texts ("qtbase_ja.qm") from `directory` into `app`;
// call it before any window is made. Without the file Qt's texts stay
// English and false comes back.
bool LoadQtTranslation(QCoreApplication& app, const QString& directory = QtTranslationsDirectory());

}  // namespace zvk
