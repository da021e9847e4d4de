#pragma once
// The layout shared by the dialogs that offer one choice from a list: the label Label1 and
// the list Combo1 in a row, the buttons CommandOK (default) and CommandCancel below on the right.
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;

namespace tq {

struct ChoiceDialogControls {
  QLabel* Label1;
  QComboBox* Combo1;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;
};

// Makes the four controls, named as above, and lays them out in rDialog.
ChoiceDialogControls BuildChoiceDialog(QDialog* rDialog, int rComboMinimumWidth);

}  // namespace tq
