#pragma once
// Reading and selecting list entries by text or index, and the OK / Cancel captions. Texts
// are compared exactly (case-sensitive). No operation fails on an empty list or an index out
// of range: the empty text or entry 0 stands in.
#include <QString>
#include <string>

#include "core/ui/value_setters.h"

class QComboBox;
class QWidget;

namespace tq {

// The first entry equal to rText; entry 0 when none is; the empty text for an empty list.
std::string FindComboItem(const QComboBox* rCombo, const std::string& rText);

// Entry rIndex; entry 0 for an index outside the list; the empty text for an empty list.
std::string GetComboItem(const QComboBox* rCombo, int rIndex);

// Entry rIndex when it exists, else entry rDefaultIndex (GetComboItem's rules for that one).
std::string GetComboItemOr(int rIndex, const QComboBox* rCombo, int rDefaultIndex);

// rDefault for an empty list or an empty text; else the index of the first entry equal to
// rText, 0 when none is.
int ComboIndexOf(const QComboBox* rCombo, const std::string& rText, int rDefault);

// Appends rText unless an equal entry exists.
void AddComboItemOnce(QComboBox* rCombo, const std::string& rText);

// Sets entry rIndex: an index equal to the entry count appends, an existing entry is
// replaced, any other index does nothing.
void SetComboItemAt(QComboBox* rCombo, int rIndex, const QString& rText);

// Selects the entry FindComboItem finds (entry 0 for a text not in the list) and runs the
// list's Click handler, as a user's choice would (see SetComboIndex for rWhen); an empty list
// ends with nothing selected.
void SelectComboText(QComboBox* rCombo, const std::string& rText,
                     ClickWhen rWhen = ClickWhen::kAlways);

// Empties rTarget, then copies every entry of rSource in order.
void CopyComboList(const QComboBox* rSource, QComboBox* rTarget);

// With an entry selected: rValue = the selected text as a whole number plus rOffset, and
// true. With none selected, or a selected text that is no number, rValue stays as it was.
bool GetComboNumber(const QComboBox* rCombo, int& rValue, int rOffset);

// The captions of the form's buttons CommandOK and CommandCancel: language keys 101, 102.
void SetOKCancelCaptions(QWidget* rForm);

}  // namespace tq
