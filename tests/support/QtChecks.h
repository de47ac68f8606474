// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt Test helpers that fail a test with a message instead of crashing the
// test program: looking up a named child, comparing pixel positions.
#include <QObject>
#include <QString>
#include <QWidget>
#include <QtTest>
#include <cstdlib>
#include <source_location>
#include <type_traits>

namespace zvk::test {

// The child of `parent` of type T named `name`. A missing child fails the
// current test, saying what was looked for where; the test then goes on
// with a stand-in of that type (owned by `parent`, without a name) so that
// it cannot crash, and what it reports after that first failure follows
// from it.
template <typename T>
T* Child(QObject* parent, const char* name,
         std::source_location location = std::source_location::current()) {
  if (parent) {
    if (T* child = parent->findChild<T*>(QString::fromLatin1(name))) return child;
  }
  const QString where = parent ? QStringLiteral("%1 \"%2\"")
                                     .arg(QString::fromLatin1(parent->metaObject()->className()),
                                          parent->objectName())
                               : QStringLiteral("nothing");
  QTest::qFail(qPrintable(QStringLiteral("no %1 named \"%2\" in %3")
                              .arg(QString::fromLatin1(T::staticMetaObject.className()),
                                   QString::fromLatin1(name), where)),
               location.file_name(), static_cast<int>(location.line()));
  if constexpr (std::is_base_of_v<QWidget, T>) {
    return new T(qobject_cast<QWidget*>(parent));
  } else {
    return new T(parent);
  }
}

namespace internal {

inline bool ComparePixels(int actual, int expected, const char* actual_text,
                          const char* expected_text, const char* file, int line) {
  if (std::abs(actual - expected) <= 1) return true;
  QTest::qFail(qPrintable(QStringLiteral("%1 is %2 pixels, %3 is %4: more than a pixel apart")
                              .arg(QString::fromLatin1(actual_text))
                              .arg(actual)
                              .arg(QString::fromLatin1(expected_text))
                              .arg(expected)),
               file, line);
  return false;
}

}  // namespace internal
}  // namespace zvk::test

// Positions and sizes made from twips may round a pixel either way.
#define ZVK_COMPARE_PIXELS(actual, expected)                                                      \
  do {                                                                                            \
    if (!::zvk::test::internal::ComparePixels((actual), (expected), #actual, #expected, __FILE__, \
                                              __LINE__)) {                                        \
      return;                                                                                     \
    }                                                                                             \
  } while (false)
