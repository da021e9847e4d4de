#pragma once
// The texts the main window cannot do without: the captions of its menus and menu items (the
// tool bar's tips among them), the texts of its navigation tree, the headings of its grids,
// the words of the channel grid's cells and the word of its caption. Each is a key of the language file's section OTHER, with the
// English text the program has built in for when no language file reads. The window takes its
// keys from these tables, and start-up and the language switch check a language file against
// the same keys (MainWindowTexts), so the two never part.
#include <span>
#include <string_view>
#include <vector>

#include "core/lang_texts.h"

namespace tq {

// A menu or menu item, by its control name, and its caption.
struct MenuText {
  const char* name;
  BuiltInText caption;
};
std::span<const MenuText> MenuTexts();
// The caption key of the menu or menu item named rName; throws std::logic_error for a name
// the table does not list (a window built from a name that has no text).
int MenuKeyOf(std::string_view rName);

// A node of the navigation tree: its key, its parent's key (null for the root) and its text
// (key 0: a text the window makes itself, the model name or "CH").
struct TreeNodeText {
  const char* node;
  const char* parent;
  BuiltInText text;
};
std::span<const TreeNodeText> TreeNodeTexts();

// A heading of the channel grid: its column, and its text, or two texts on two lines (second
// key 0: one line).
struct ColumnHeading {
  int column;
  BuiltInText first;
  BuiltInText second;
};
std::span<const ColumnHeading> ChannelColumnHeadings();
// The heading of the TV list's frequency column (the channel grid's receive frequency one).
const BuiltInText& TvFrequencyHeading();

// The words of the channel grid's cells, which its cell editors' lists offer too.
struct CellWords {
  BuiltInText narrow, wide, low, high, mid, off, noGroup, customTone;
};
const CellWords& ChannelCellWords();

// The word before the data file's name in the window's caption.
const BuiltInText& CaptionFileWord();

// Every text above, each key once: what a language file must hold for the main window.
std::vector<BuiltInText> MainWindowTexts();

}  // namespace tq
