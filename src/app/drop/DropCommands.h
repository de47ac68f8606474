// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files dropped onto the main window: a directory becomes the search
// directory (as the directory dialog's O K makes it, with the pattern the
// search path has), a split file in the save directory is read as
// 履歴の読込み reads it (the table written back first), an archive opens the
// extract dialog on it, and any other file opens as a log, as
// 「ログファイルの表示」 would. Of several files the first counts.
#include <QObject>
#include <filesystem>

#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class DropCommands : public QObject {
 public:
  explicit DropCommands(const FeatureContext& context);

  // What a drop of `path` does; false when it is nothing that can be opened.
  bool Open(const std::filesystem::path& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseSearchDirectory(const std::filesystem::path& directory);
  void ReadSplitFile(const std::filesystem::path& file);

  FeatureContext context_;
};

}  // namespace zvk
