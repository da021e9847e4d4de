#pragma once
// The 5-Tone dialogs over default data, with the main window's fixture (program folder,
// English texts, default data), and the small actions a user takes in them.
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <cstdlib>

#include "core/ui/value_setters.h"
#include "five_tone/ui/frm_5tone.h"
#include "main_window/cell_editing_support.h"
#include "support/screenshot.h"

namespace tq::test {

// Shows a window as the active one, so focus moves between its controls as the user's would.
inline void ShowActive(QWidget* rWindow) {
  rWindow->show();
  rWindow->activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), rWindow);
}
inline void ChooseText(QComboBox* rCombo, const QString& rText) {
  const int index = rCombo->findText(rText);
  ASSERT_GE(index, 0) << rText.toStdString();
  Choose(rCombo, index);
}
inline std::string Text(const QComboBox* rCombo) { return rCombo->currentText().toStdString(); }

class FiveToneTest : public MainWindowTest {
 protected:
  FiveToneData& Live() { return gRadioData.Signal.FiveTone; }
  FiveToneData& Edit() { return gSignalEdit.FiveTone; }
  void SetOwnID(const std::string& rID) {
    Live().OwnID.Set(rID + " ");
    Live().OwnIDLength = uint8_t(rID.size());
  }
  void UseCode(int rCode, const std::string& rStored, const std::string& rName = "") {
    FiveToneCode& code = Live().Codes[size_t(rCode)];
    code.Empty = 0;
    code.Code.Set(rStored);
    code.CodeLength = uint8_t(rStored.size());
    code.ToneTime = 70;
    code.Name.Set(rName);
  }
};

}  // namespace tq::test
