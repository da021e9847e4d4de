#pragma once
// Making and placing the controls of the 5-Tone dialogs: design positions in twips, object
// names that keep the control-array index, labels left of their controls.
#include <QLabel>
#include <QString>
#include <QWidget>

#include "core/ui/twips.h"

namespace tq {

// Places a control by its design position in twips.
inline void Place(QWidget* rControl, int rLeft, int rTop, int rWidth, int rHeight) {
  rControl->setGeometry(TwipsToPixels(rLeft), TwipsToPixels(rTop), TwipsToPixels(rWidth), TwipsToPixels(rHeight));
}

template <class T>
T* Make(QWidget* rParent, const QString& rName) {
  auto* control = new T(rParent);
  control->setObjectName(rName);
  return control;
}

inline QString Indexed(const char* rName, int rIndex) { return QString("%1_%2").arg(rName).arg(rIndex); }

// A label sizes itself to its caption and ends 100 twips left of its control, centred on it.
inline void PlaceLabelLeftOf(QLabel* rLabel, const QWidget* rControl) {
  rLabel->adjustSize();
  rLabel->move(rControl->x() - rLabel->width() - TwipsToPixels(100),
               rControl->y() + (rControl->height() - rLabel->height()) / 2);
}

}  // namespace tq
