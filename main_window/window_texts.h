#pragma once
// The keys of the main window's texts (section OTHER of the language file): the captions of its
// menus and menu items (the tool bar's tips among them), the texts of its navigation tree, the
// headings of its grids, the words of the channel grid's cells and the word of its caption.
#include <span>
#include <string_view>

namespace tq {

// A menu or menu item, by its control name, and its caption.
struct MenuText {
  const char* name;
  int caption;
};
std::span<const MenuText> MenuTexts();
// The caption key of the menu or menu item named rName; throws std::logic_error for a name
// the table does not list (a window built from a name that has no text).
int MenuKeyOf(std::string_view rName);

// A node of the navigation tree: its key, its parent's key (null for the root) and its text's
// key (0: a text the window makes itself, the model name or "CH").
struct TreeNodeText {
  const char* node;
  const char* parent;
  int text;
};
std::span<const TreeNodeText> TreeNodeTexts();

// A heading of the channel grid: its column, and its text's key, or two keys for two lines
// (second 0: one line).
struct ColumnHeading {
  int column;
  int first;
  int second;
};
std::span<const ColumnHeading> ChannelColumnHeadings();
// The heading of the TV list's frequency column (the channel grid's receive frequency one).
int TvFrequencyHeading();

// The words of the channel grid's cells, which its cell editors' lists offer too.
struct CellWords {
  int narrow, wide, low, high, mid, off, noGroup, customTone;
};
const CellWords& ChannelCellWords();

// The word before the data file's name in the window's caption.
int CaptionFileWord();

}  // namespace tq
