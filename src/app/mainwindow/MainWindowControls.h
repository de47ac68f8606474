// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt object names of the main window and of its controls that run no
// command (those that do are named in program/Commands.h). They are the
// names the window's design gives its form and controls; tests find the
// controls by them.
namespace zvk::control {

inline constexpr char kMainWindow[] = "Form1";
inline constexpr char kCentralWidget[] = "centralWidget";
inline constexpr char kMenuBar[] = "menuBar";
inline constexpr char kToolbar[] = "Toolbar1";
inline constexpr char kEditLabel[] = "Label1";
inline constexpr char kEditBox[] = "Text1";
inline constexpr char kGrid[] = "Grid1";

// The search panels' frame: the search directory and the designated log
// (or the log being scanned), each with its label.
inline constexpr char kSearchPanels[] = "SSFrame1";
inline constexpr char kSearchDirLabel[] = "Label2";
inline constexpr char kTargetFileLabel[] = "Label3";
inline constexpr char kSearchDirPanel[] = "SSPanel2";
inline constexpr char kTargetFilePanel[] = "SSPanel1";

// The progress frame of a search run.
inline constexpr char kProgressFrame[] = "SSFrame2";
inline constexpr char kReadingLamp[] = "Label4";
inline constexpr char kSearchingLamp[] = "Label5";
inline constexpr char kLogSizeLabel[] = "Label6";

// The status bar: the log count and the unscanned count, and our own note
// of what the last search run left out.
inline constexpr char kStatusBar[] = "StatusBar1";
inline constexpr char kLogCountPanel[] = "Panel1";
inline constexpr char kUnscannedCountPanel[] = "Panel2";
inline constexpr char kRunNotePanel[] = "Panel3";

}  // namespace zvk::control
