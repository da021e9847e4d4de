#pragma once
// The controls the settings dialogs build alike: a caption that ends at its control's left
// edge, and a drop-down list the user can only pick from.
#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace tq {

QLabel* CaptionLabel(QWidget* rParent, const QString& rName);
QComboBox* DropDownList(QWidget* rParent, const QString& rName);

// Appends the whole numbers rFrom to rTo as items.
void AddNumberItems(QComboBox* rCombo, int rFrom, int rTo);

// Makes Label1_i and Combo1_i for i = 0 .. rCount - 1, one pair to a row of a new grid whose
// captions end rGapTwips left of their lists.
QGridLayout* CaptionedListRows(QWidget* rParent, QLabel** rLabels, QComboBox** rCombos, int rCount,
                               int rGapTwips);

}  // namespace tq
