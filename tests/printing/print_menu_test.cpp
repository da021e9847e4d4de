// File > Print opens the selection dialog modally.
#include <QPushButton>
#include <QTimer>

#include "main_window/main_window_fixture.h"
#include "printing/ui/frm_print_list.h"

namespace tq::test {
namespace {

TEST_F(MainWindowTest, FilePrintOpensThePrintSelection) {
  frmMain& w = Window();
  ASSERT_TRUE(w.mnuFilePrint->isVisible());
  bool opened = false;
  // The zero-delay timer runs inside the modal loop that trigger starts; it cancels the selection
  // dialog, or closes any other modal window so the test cannot hang.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<FrmPrintList*>(QApplication::activeModalWidget());
    opened = dialog != nullptr;
    if (dialog) dialog->Command2->click();
    else if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
  });
  w.mnuFilePrint->trigger();
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace tq::test
