// SPDX-License-Identifier: GPL-3.0-or-later
#include "veskora/DesktopNotice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

#include "qt/QtText.h"

namespace zvk {

namespace {

// Writes a notice to stderr as one line, then offers it to the session's notification service over
// D-Bus. The stderr line goes first and is flushed, so the text is out even if the bus call has to
// wait. Without a session bus or a registered service the desktop part is silently skipped.
constexpr int kNotifyTimeoutMs = 2000;

void NotifyDesktop(const QString& text) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  const QString service = QStringLiteral("org.freedesktop.Notifications");
  if (!bus.interface() || !bus.interface()->isServiceRegistered(service)) return;
  QDBusMessage notify = QDBusMessage::createMethodCall(
      service, QStringLiteral("/org/freedesktop/Notifications"), service, QStringLiteral("Notify"));
  // The first line becomes the summary and the rest the body: "A\nB" gives "A" and "B", and a text
  // without a newline has an empty body.
  const qsizetype newline = text.indexOf(u'\n');
  notify << QStringLiteral("VESKORA") << 0U << QStringLiteral("veskora")
         << (newline < 0 ? text : text.left(newline))
         << (newline < 0 ? QString() : text.mid(newline + 1)) << QStringList() << QVariantMap()
         << -1;
  bus.call(notify, QDBus::Block, kNotifyTimeoutMs);
}

}  // namespace

void ShowDesktopNotice(std::u16string_view text) {
  const QString qtext = ToQString(text);
  QString line = qtext;
  line.replace(u'\n', u' ');
  std::fprintf(stderr, "VESKORA: %s\n", line.toUtf8().constData());
  std::fflush(stderr);
  NotifyDesktop(qtext);
}

}  // namespace zvk
