// The DTMF and 2-Tone commands of the menu and the tree open their dialogs modally.
#include <QTimer>

#include "dtmf_two_tone_book/ui/frm_2tone.h"
#include "dtmf_two_tone_book/ui/frm_dtmf.h"
#include "main_window_fixture.h"

namespace tq::test {
namespace {

// Runs rCommand and returns the object name of the modal dialog it opened (closed again at once).
template <class Command>
QString OpenedBy(Command rCommand) {
  QString opened;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = dialog->objectName();
      dialog->reject();
    }
  });
  rCommand();
  return opened;
}

TEST_F(MainWindowTest, DTMFAndTwoToneCommandsOpenTheirDialogs) {
  frmMain& w = Window();
  const RadioData before = gRadioData;
  EXPECT_EQ(OpenedBy([&] { w.MnuViewDTMF_Click(); }), "FrmDTMF");
  EXPECT_EQ(OpenedBy([&] { w.tvTreeView_NodeClick("N5"); }), "FrmDTMF");
  EXPECT_EQ(OpenedBy([&] { w.MnuView2Tone_Click(); }), "Frm2Tone");
  EXPECT_EQ(OpenedBy([&] { w.tvTreeView_NodeClick("N6"); }), "Frm2Tone");
  EXPECT_EQ(gRadioData, before);
}

}  // namespace
}  // namespace tq::test
