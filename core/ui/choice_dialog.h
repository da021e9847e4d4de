#pragma once
// The layout shared by the dialogs that offer one choice from a list: the label Label1 and
// the list Combo1 in a row, the buttons CommandOK (default) and CommandCancel below on the right.
// The button row on its own serves every dialog that closes with OK or Cancel.
class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace tq {

// Makes the buttons CommandOK (the default button) and CommandCancel in rDialog and returns
// the row that holds them on the right.
QHBoxLayout* BuildOKCancelRow(QDialog* rDialog, QPushButton*& rCommandOK, QPushButton*& rCommandCancel);

struct ChoiceDialogControls {
  QLabel* Label1;
  QComboBox* Combo1;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;
};

// Makes the four controls, named as above, and lays them out in rDialog.
ChoiceDialogControls BuildChoiceDialog(QDialog* rDialog, int rComboMinimumWidth);

}  // namespace tq
