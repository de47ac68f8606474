// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "qt/QtText.h"

namespace zvk {

// Reads and writes plain text on the system clipboard, converting between QString and UTF-16
// strings; a clipboard without text gives nullopt, which is distinct from an empty text.
std::optional<std::u16string> QtClipboard::Text() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return std::nullopt;
  return FromQString(data->text());
}

void QtClipboard::SetText(std::u16string_view text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

}  // namespace zvk
