/*
 * Reads and selects QComboBox entries by exact text or by index. Each text lookup goes through
 * FirstEqual, a linear scan that returns the first match or -1. The callers turn -1 into entry 0
 * or a given default, so none of them fails on a missing entry. SelectComboText passes the chosen
 * index on to SetComboIndex.
 */
#include "core/ui/combo_helpers.h"

#include <QAbstractButton>
#include <QComboBox>

#include "core/lang_texts.h"
#include "core/numbers.h"

namespace tq {
namespace {

int FirstEqual(const QComboBox* rCombo, const std::string& rText) {
  const QString text = QString::fromStdString(rText);
  for (int i = 0; i < rCombo->count(); ++i)
    if (rCombo->itemText(i) == text) return i;
  return -1;
}

std::string ItemOf(const QComboBox* rCombo, int rIndex) {
  return rCombo->itemText(rIndex).toStdString();
}

}  // namespace

std::string FindComboItem(const QComboBox* rCombo, const std::string& rText) {
  if (rCombo->count() == 0) return "";
  int index = FirstEqual(rCombo, rText);
  // A text not in the list falls back to entry 0: list {"A", "B"} and text "C" give "A".
  return ItemOf(rCombo, index < 0 ? 0 : index);
}

std::string GetComboItem(const QComboBox* rCombo, int rIndex) {
  if (rCombo->count() == 0) return "";
  if (rIndex < 0 || rIndex >= rCombo->count()) rIndex = 0;
  return ItemOf(rCombo, rIndex);
}

// In a 3-entry list, rIndex 5 with rDefaultIndex 1 gives entry 1; a default out of range too ends
// at entry 0 through GetComboItem.
std::string GetComboItemOr(int rIndex, const QComboBox* rCombo, int rDefaultIndex) {
  if (rIndex >= 0 && rIndex < rCombo->count()) return ItemOf(rCombo, rIndex);
  return GetComboItem(rCombo, rDefaultIndex);
}

int ComboIndexOf(const QComboBox* rCombo, const std::string& rText, int rDefault) {
  // Only an empty list or text yields rDefault; a text that is not found yields 0, not rDefault.
  if (rCombo->count() == 0 || rText.empty()) return rDefault;
  int index = FirstEqual(rCombo, rText);
  return index < 0 ? 0 : index;
}

void AddComboItemOnce(QComboBox* rCombo, const std::string& rText) {
  if (FirstEqual(rCombo, rText) < 0) rCombo->addItem(QString::fromStdString(rText));
}

void SetComboItemAt(QComboBox* rCombo, int rIndex, const QString& rText) {
  // An index equal to the count appends, so entries can be set in order 0, 1, 2 on an empty list.
  if (rIndex == rCombo->count()) rCombo->addItem(rText);
  else if (rIndex >= 0 && rIndex < rCombo->count()) rCombo->setItemText(rIndex, rText);
}

void SelectComboText(QComboBox* rCombo, const std::string& rText, ClickWhen rWhen) {
  if (rCombo->count() == 0) {
    // With nothing to select, SetComboIndex is not reached, so no Click handler runs.
    rCombo->setCurrentIndex(-1);
    return;
  }
  int index = FirstEqual(rCombo, rText);
  SetComboIndex(rCombo, index < 0 ? 0 : index, rWhen);
}

void CopyComboList(const QComboBox* rSource, QComboBox* rTarget) {
  // Clearing a list before reading it would lose its entries, so copying a list onto itself does
  // nothing.
  if (rSource == rTarget) return;
  rTarget->clear();
  for (int i = 0; i < rSource->count(); ++i) rTarget->addItem(rSource->itemText(i));
}

bool GetComboNumber(const QComboBox* rCombo, int& rValue, int rOffset) {
  if (rCombo->currentIndex() < 0) return false;
  double number = 0;
  if (!ReadsAsNumber(rCombo->currentText().toStdString(), number)) return false;
  // rValue is written only after the text reads as a number, so on false the caller's value stays
  // as it was.
  rValue = static_cast<int>(RoundHalfEven(number)) + rOffset;
  return true;
}

void SetOKCancelCaptions(QWidget* rForm) {
  // Either button may be missing; only the buttons found are captioned.
  if (auto* ok = rForm->findChild<QAbstractButton*>("CommandOK"))
    ok->setText(QString::fromStdString(GetLangText(101)));
  if (auto* cancel = rForm->findChild<QAbstractButton*>("CommandCancel"))
    cancel->setText(QString::fromStdString(GetLangText(102)));
}

}  // namespace tq
