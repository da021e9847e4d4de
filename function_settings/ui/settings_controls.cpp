/*
 * Builds the caption labels and pick-only drop-down lists that the settings dialogs share. It also
 * lays out numbered caption/list pairs in a two-column grid, captions in column 0 and lists in
 * column 1.
 */
#include "function_settings/ui/settings_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "core/ui/twips.h"

namespace tq {

QLabel* CaptionLabel(QWidget* rParent, const QString& rName) {
  auto* label = new QLabel(rParent);
  label->setObjectName(rName);
  // Right alignment makes the caption text end at the column edge next to its list.
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QComboBox* DropDownList(QWidget* rParent, const QString& rName) {
  auto* combo = new QComboBox(rParent);
  combo->setObjectName(rName);
  combo->setEditable(false);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return combo;
}

void AddNumberItems(QComboBox* rCombo, int rFrom, int rTo) {
  for (int n = rFrom; n <= rTo; ++n) rCombo->addItem(QString::number(n));
}

QGridLayout* CaptionedListRows(QWidget* rParent, QLabel** rLabels, QComboBox** rCombos, int rCount,
                               int rGapTwips) {
  auto* rows = new QGridLayout;
  // The only horizontal gap is between the caption and list columns, converted from twips to
  // pixels.
  rows->setHorizontalSpacing(TwipsToPixels(rGapTwips));
  for (int i = 0; i < rCount; ++i) {
    rLabels[i] = CaptionLabel(rParent, QString("Label1_%1").arg(i));
    rCombos[i] = DropDownList(rParent, QString("Combo1_%1").arg(i));
    rows->addWidget(rLabels[i], i, 0);
    rows->addWidget(rCombos[i], i, 1);
  }
  return rows;
}

}  // namespace tq
