// The communication book and the notes edited in their dialogs travel to the radio emulator
// and back unchanged; the embedded-information read ends in its view, with the radio's texts
// (Chinese ones from the radio's code page included).
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "function_settings/ui/frm_emg.h"
#include "function_settings/ui/frm_note.h"
#include "link/link_settings.h"
#include "link/pty_link.h"
#include "main_window/cell_editing_support.h"
#include "platform/port_list.h"

namespace tq::test {
namespace {

using BookNotesLink = MainWindowTest;

TEST_F(BookNotesLink, EditedBookAndNotesComeBackEqualFromTheRadio) {
  PtyLink link;
  UiScript ui;
  gPassWord.clear();
  for (int slot = 0; slot < 5; ++slot) gRadioData.Notes.Notes[size_t(slot)].Set("NOTE" + std::to_string(slot));
  gRadioData.Notes.NotesHead = 4;
  {
    FrmCommuBook book;
    book.MSFlexGrid1->setCurrentCell(0, 1);
    Retype(book.Text1, "321");
    book.MSFlexGrid1->setCurrentCell(0, 2);
    Retype(book.Text1, "bob 7");
    book.MSFlexGrid1->setCurrentCell(1, 1);
    Retype(book.Text1, "12");
    book.CommandOK_Click();
  }
  {
    FrmNote note;
    note.List1->setCurrentRow(2);
    note.CommandDel_Click();
    note.CommandOK_Click();
  }
  ASSERT_EQ(gRadioData.CommBook[0].ID.Str(), "12");  // sorted at the close
  ASSERT_EQ(gRadioData.Notes.NotesHead, 3);
  const RadioData written = gRadioData;

  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("written to the radio successfully");
  ProgramWrite();
  NewRadioData();
  CopyDataToImage();
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("read from the radio successfully");
  ProgramRead();
  EXPECT_EQ(gRadioData.CommBook, written.CommBook);
  EXPECT_EQ(gRadioData.Notes, written.Notes);
  EXPECT_EQ(gRadioData.CommBook[1].Name.Str(), "BOB 7");
  EXPECT_EQ(gRadioData.Notes.Notes[3].Str(), "NOTE4");
}

TEST_F(BookNotesLink, TheEmbeddedReadEndsInTheViewWithTheRadiosTexts) {
  frmMain& w = Window();
  RadioEmulator radio;
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{{9, "COM9", radio.DevicePath()}}));
  gComPort = 9;
  gPassWord.clear();
  auto put = [&radio](int rAddress, const std::string& rBytes) {
    std::copy(rBytes.begin(), rBytes.end(), radio.memory.begin() + rAddress);
  };
  put(0x0040, "SN0042");  // the rest of each field stays erased (FF)
  put(0x0060, "BATCH9  ");
  put(0x00B0, "\xBE\xAD\xCF\xFA\xC9\xCC");  // the seller in the Chinese code page
  put(0x00C0, "FIXED PTT");
  radio.Start();

  std::vector<std::string> shown;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* view = qobject_cast<FrmEMG*>(QApplication::activeModalWidget())) {
      for (auto* box : view->Text1) shown.push_back(box->toPlainText().toStdString());
      view->CommandClose_Click();
    }
  });
  poll.start(20);
  UiScript ui;  // no success message: the view takes its place
  w.MnuEMg_Click();
  RunLinkUntilIdle();
  poll.stop();
  radio.Stop();
  SetPortLister({});
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(shown[1], "SN0042");
  EXPECT_EQ(shown[6], "BATCH9");
  EXPECT_EQ(shown[11], "经销商");
  EXPECT_EQ(shown[4], "FIXED PTT");
  EXPECT_EQ(gEmbeddedInfo.Seller.Str(), "经销商");
}

}  // namespace
}  // namespace tq::test
