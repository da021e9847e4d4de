// A user's session in the main window: open a file, edit three cells, copy a row and paste
// it, save, reopen: the file holds exactly those changes.
#include "cell_editing_support.h"
#include "main_window/row_clipboard.h"

namespace tq::test {

TEST_F(MainWindowTest, EditCopyPasteSaveReopenHoldsExactlyTheChanges) {
  ClearClipboardFull();
  FillChannels(12);
  TempDir folder;
  const std::string path = folder.File("session.dat");
  ASSERT_TRUE(SaveDataFile(path));
  NewRadioData();

  frmMain& w = Window();
  UiScript script;
  script.ExpectFileDialog(path);
  w.mnuFileOpen->trigger();
  ASSERT_EQ(gRadioData.ChannelCount, 12);
  RadioData expected = gRadioData;
  ChannelList expectedChannels = gChannels;

  OpenCell(w, 2, 1);  // receive frequency of channel 2
  Retype(w.TextFreRx, "410.5");
  PressEnter(w.TextFreRx);
  OpenCell(w, 3, 3);  // name of channel 3
  Retype(w.TextName, "HOME");
  PressEnter(w.TextName);
  OpenCell(w, 4, 7);  // power of channel 4
  Choose(w.ComboPower, 0);
  PressEnter(w.ComboPower);
  GridKey(w, 2, 'C');
  GridKey(w, 15, 'V');

  script.ExpectMessage("Overwrite", kAnswerOk);
  w.mnuFileSave->trigger();

  expectedChannels[1].RxFre.Set(FreTextToStored("410.50000"));
  expectedChannels[2].Name.Set("HOME");
  expectedChannels[3].Power = 0;
  expectedChannels[12] = expectedChannels[1];
  expectedChannels[12].No = 15;
  expected.ChannelCount = 13;

  NewRadioData();
  ASSERT_TRUE(OpenDataFile(path));
  EXPECT_EQ(gRadioData, expected);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(gChannels[size_t(i)], expectedChannels[size_t(i)]) << "entry " << i;
  EXPECT_EQ(script.Messages().size(), 1u);
}

}  // namespace tq::test
