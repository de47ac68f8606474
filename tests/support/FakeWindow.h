// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as start-up and shut-down see it: remembers what they
// showed and answers the rescue question from a preset directory.
#include <algorithm>
#include <filesystem>
#include <optional>

#include "program/MainWindowPort.h"

namespace zvk::test {

class FakeWindow : public MainWindowPort {
 public:
  TwipsRect screen{0, 0, 19200, 14400};  // 1280 x 960 pixels
  TwipsRect placement;                   // where the window is now
  // What it was placed from, and where it was placed.
  TwipsRect stored_placement;
  TwipsRect placed;
  bool minimised = false;
  bool maximised = false;
  // Reported instead of `placement` while `minimised` is set. At the 15 twips to a pixel of
  // `screen`, -48000 is 3200 pixels off the screen's origin.
  TwipsRect minimised_placement{-48000, -48000, 2400, 500};
  SaveStyle style_mark = SaveStyle::kTab;
  TableAppearance appearance;
  std::optional<bool> shown_ascending;
  std::optional<SortKind> shown_kind;
  bool help_closed = false;
  std::optional<std::filesystem::path> rescue_dir;
  int rescue_asks = 0;

  TwipsRect ScreenTwips() const override { return screen; }
  void PlaceWindow(const FittedPlacement& fitted) override {
    stored_placement = fitted.stored;
    placement = fitted.placed;
    placement.width = std::max(placement.width, 5000);
    placement.height = std::max(placement.height, 4080);
    placed = placement;
  }
  // As the window's: what is left as it was placed keeps its stored value.
  TwipsRect WindowPlacement() const override {
    return minimised ? minimised_placement : PlacementToKeep({stored_placement, placed}, placement);
  }
  bool WindowMaximized() const override { return maximised; }
  void MaximizeWindow() override { maximised = true; }
  void ShowSaveStyle(SaveStyle style) override { style_mark = style; }
  void ApplyAppearance(const TableAppearance& a) override { appearance = a; }
  TableAppearance Appearance() const override { return appearance; }
  void ShowSortState(bool ascending, std::optional<SortKind> kind) override {
    shown_ascending = ascending;
    if (kind) shown_kind = kind;
  }
  void FocusTable() override {}
  void CloseHelp() override { help_closed = true; }
  std::optional<std::filesystem::path> AskRescueDirectory() override {
    ++rescue_asks;
    return rescue_dir;
  }
};

}  // namespace zvk::test
