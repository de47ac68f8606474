// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zvk {

QString QtTranslationsDirectory() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool LoadQtTranslation(QCoreApplication& app, const QString& directory) {
  // The application owns the translator: it is in use as long as the
  // application runs.
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ja"), directory) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace zvk
