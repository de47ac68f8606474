// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's features, one controller each, made for the window by
// MakeFeatures and owned by it. A new feature adds its controller here; the
// window itself does not change.
#include "app/archive/ArchiveCommands.h"
#include "app/drop/DropCommands.h"
#include "app/help/HelpCommands.h"
#include "app/history/EditCommands.h"
#include "app/history/GridPopupMenu.h"
#include "app/history/HistoryFileCommands.h"
#include "app/history/HistoryFindCommands.h"
#include "app/history/SortCommands.h"
#include "app/history/StatisticsCommands.h"
#include "app/logs/LogChoiceCommands.h"
#include "app/logs/SearchCommands.h"
#include "app/logs/TextSearchCommands.h"
#include "app/mainwindow/FeatureContext.h"
#include "app/mainwindow/MainWindow.h"
#include "app/settings/AppearanceCommands.h"
#include "app/settings/SaveDestinationCommands.h"
#include "app/viewer/ViewerCommands.h"
#include "viewer/FindState.h"

namespace zvk {

struct Features {
  Features(AppState& state, UserInterface& ui, MainWindow& window);
  Features(const Features&) = delete;
  Features& operator=(const Features&) = delete;

  // What the features share.
  FindState find;
  FileChoosers choosers;
  FeatureLinks links;
  FeatureContext context;

  AppearanceCommands appearance;
  HelpCommands help;
  StatisticsCommands statistics;
  SaveDestinationCommands save_destination;
  LogChoiceCommands log_choice;
  SortCommands sort;
  SearchCommands search;
  HistoryFileCommands history_files;
  HistoryFindCommands history_find;
  EditCommands edit;
  GridPopupMenu grid_popup;
  ArchiveCommands archive;
  ViewerCommands viewer;
  TextSearchCommands text_search;
  DropCommands drop;
};

// The controllers for `window`, over its state and its user interface.
FeaturesPtr MakeFeatures(MainWindow& window);

}  // namespace zvk
