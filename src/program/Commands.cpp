// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Commands.h"

#include <algorithm>
#include <array>

namespace zvk {
namespace {

// The catalogue checks itself while it compiles: each table in the order of
// its enumeration (the lookups index it), no object name twice, every
// command with a caption in exactly one menu and every other command on a
// toolbar button, every submenu under exactly one menu.

constexpr bool TablesInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kCommandEntries); ++i) {
    if (static_cast<std::size_t>(kCommandEntries[i].command) != i) return false;
  }
  for (std::size_t i = 0; i < std::size(kMenuEntries); ++i) {
    if (static_cast<std::size_t>(kMenuEntries[i].menu) != i) return false;
  }
  for (std::size_t i = 0; i < std::size(kToolButtonEntries); ++i) {
    if (static_cast<std::size_t>(kToolButtonEntries[i].button) != i) return false;
  }
  return std::size(kCommandEntries) == kCommandCount && std::size(kMenuEntries) == kMenuCount &&
         std::size(kToolButtonEntries) == kToolButtonCount;
}
static_assert(TablesInEnumOrder());

template <typename Entries>
constexpr bool NamesDistinct(const Entries& entries) {
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    for (std::size_t j = i + 1; j < std::size(entries); ++j) {
      if (std::string_view(entries[i].object_name) == entries[j].object_name) return false;
    }
  }
  return true;
}

constexpr bool MenuNamesDistinctFromCommandNames() {
  for (const MenuEntry& menu : kMenuEntries) {
    for (const CommandEntry& command : kCommandEntries) {
      if (std::string_view(menu.object_name) == command.object_name) return false;
    }
  }
  return true;
}
static_assert(NamesDistinct(kCommandEntries));
static_assert(NamesDistinct(kMenuEntries));
static_assert(NamesDistinct(kToolButtonEntries));
// A menu's QAction and a menu entry's QAction are found by name alike.
static_assert(MenuNamesDistinctFromCommandNames());

constexpr bool EveryCommandShownOnce() {
  std::array<int, kCommandCount> entries{};
  std::array<int, kMenuCount> submenu_of{};
  for (const MenuEntry& menu : kMenuEntries) {
    for (const MenuItem& item : menu.items) {
      if (item.command()) ++entries[static_cast<std::size_t>(*item.command())];
      if (item.submenu()) ++submenu_of[static_cast<std::size_t>(*item.submenu())];
    }
  }
  for (const Menu menu : kMenuBar) ++submenu_of[static_cast<std::size_t>(menu)];
  for (const CommandEntry& command : kCommandEntries) {
    const int expected = command.caption.empty() ? 0 : 1;
    if (entries[static_cast<std::size_t>(command.command)] != expected) return false;
  }
  for (const ToolButtonEntry& button : kToolButtonEntries) {
    if (EntryOf(button.command).caption.empty())
      entries[static_cast<std::size_t>(button.command)]++;
  }
  return std::all_of(entries.begin(), entries.end(), [](int n) { return n == 1; }) &&
         std::all_of(submenu_of.begin(), submenu_of.end(), [](int n) { return n == 1; });
}
static_assert(EveryCommandShownOnce());

// The sort-kind submenu lists the kinds in the order of SortKind, the order
// submenu ascending first, the style submenu the original style first.
constexpr bool SortAndStyleSubmenusInTheirOrder() {
  for (std::size_t i = 0; i < std::size(kSortKinds); ++i) {
    if (kSortKindMenuItems[i].command() != SortKindCommand(kSortKinds[i])) return false;
    if (GroupOf(SortKindCommand(kSortKinds[i])) != MarkGroup::kSortKind) return false;
  }
  for (const bool ascending : {true, false}) {
    if (GroupOf(SortOrderCommand(ascending)) != MarkGroup::kSortOrder) return false;
  }
  for (const SaveStyle style : {SaveStyle::kTab, SaveStyle::kCsv}) {
    if (GroupOf(SaveStyleCommand(style)) != MarkGroup::kSaveStyle) return false;
  }
  return std::size(kSortKindMenuItems) == std::size(kSortKinds) &&
         kSortOrderMenuItems[0].command() == SortOrderCommand(true) &&
         kSortOrderMenuItems[1].command() == SortOrderCommand(false) &&
         kSaveStyleMenuItems[0].command() == SaveStyleCommand(SaveStyle::kTab) &&
         kSaveStyleMenuItems[1].command() == SaveStyleCommand(SaveStyle::kCsv);
}
static_assert(SortAndStyleSubmenusInTheirOrder());

}  // namespace

std::optional<Command> CommandNamed(std::string_view object_name) {
  for (const CommandEntry& entry : kCommandEntries) {
    if (object_name == entry.object_name) return entry.command;
  }
  return std::nullopt;
}

}  // namespace zvk
