#pragma once
// The single-channel editor over a clean data model with a main window's program folder and
// texts: opening it for a list and row, acting on its controls as a user would, and reading
// back what OK stored.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "channel_editors/ui/frm_ch_edit.h"
#include "core/channel_list.h"
#include "core/list_access.h"
#include "main_window/cell_editing_support.h"
#include "main_window/ui/cell_editors.h"

namespace tq::test {

inline std::vector<std::string> Items(const QComboBox* rList) {
  std::vector<std::string> items;
  for (int i = 0; i < rList->count(); ++i) items.push_back(rList->itemText(i).toStdString());
  return items;
}
// The numbers of the normal list in slot order.
inline std::vector<int> NormalNumbers() {
  std::vector<int> numbers;
  for (int i = 0; i < gRadioData.ChannelCount; ++i) numbers.push_back(gChannels[size_t(i)].No);
  return numbers;
}
inline std::string Selected(const QComboBox* rList) { return rList->currentText().toStdString(); }

class ChEditTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    mPreviousHooks = SetViewHooks({{}, [this](int rGrid, int rRow, int rCol) {
                                     mReShown.push_back({rGrid, rRow, rCol});
                                   }, {}});
  }
  void TearDown() override {
    mDialog.reset();
    SetViewHooks(mPreviousHooks);
    MainWindowTest::TearDown();
  }

  // Loads the editor for row rRow of list rListType, as the grid's double click does.
  FrmCHEdit& Open(int rListType, int rRow) {
    gEditType = rListType;
    gEditRow = rRow;
    mDialog = std::make_unique<FrmCHEdit>();
    return *mDialog;
  }
  FrmCHEdit& Dialog() { return *mDialog; }

  // Channel rNo of the list shown (an empty record when it holds none).
  static ChannelData Stored(int rNo) {
    ChannelData c{};
    GetShownChannel(rNo, c);
    return c;
  }
  bool Visible(QWidget* rControl) { return rControl->isVisibleTo(mDialog.get()); }

  struct ReShown {
    int grid, row, col;
    bool operator==(const ReShown&) const = default;
  };
  std::vector<ReShown> mReShown;

 private:
  std::unique_ptr<FrmCHEdit> mDialog;
  ViewHooks mPreviousHooks;
};

// A normal channel at a receive frequency (MHz text) with its fields in range.
inline ChannelData EditChannel(int rNo, const std::string& rRxMHz) {
  ChannelData c = MakeChannel(rNo, rRxMHz);
  c.DefCTCSS = 1511;
  c.En_CTCSS = 20;
  c.De_CTCSS = 20;
  c.ScanMode = 1;
  return c;
}

// Puts channels into the normal list in the order given.
inline void SetNormalChannels(const std::vector<ChannelData>& rChannels) {
  gChannels = ChannelList{};
  for (size_t i = 0; i < rChannels.size(); ++i) gChannels[i] = rChannels[i];
  gRadioData.ChannelCount = int16_t(rChannels.size());
}

// A varied data set: odd stored values in every list kind, for loads and unchanged commits.
inline void FillOddValues() {
  ChannelData a = EditChannel(3, "145.50000");
  a.OffsetFre.Set("000060000");
  a.ShiftDir = 1;
  a.StepIndex = 12;      // beyond the step list
  a.WN = 7;              // neither narrow nor wide
  a.De_CTC_Type = 1;
  a.De_CTCSS = 60;       // beyond the tone list
  a.En_CTC_Type = 2;
  a.En_CDCSS = 600;      // beyond the nine-bit codes
  a.En_DCSInvert = 1;
  a.OptSig = 1;
  a.DTMFCodeNo = 20;     // beyond the sixteen memories
  a.TwoToneNo = 30;
  a.FiveToneNo = 150;
  a.PTTID = 6;           // beyond the PTT-ID list
  a.SqlMode = 3;
  a.AMFM = 1;            // AM at 145 MHz
  a.AMFMAuto = 1;
  a.Name.Set("");
  a.DefCTCSS = 885;
  ChannelData b = EditChannel(9, "440.00000");
  b.ShiftDir = 4;        // beyond the direction list
  b.OffsetFre.Set("000500000");
  b.Reverse = 1;
  b.En_CTC_Type = 1;
  b.En_CTCSS = 51;
  b.SqlMode = 1;
  b.De_CTC_Type = 9;     // beyond the tone types
  b.De_CDCSS = 17;
  b.De_DCSInvert = 1;
  b.PTTID = 2;
  b.Name.Set("AB");
  b.WN = 0;
  b.Group = 10;
  b.Scramble = 11;
  b.BusyLock = 2;
  b.ScanMode = 2;
  b.Compander = 1;
  b.TxForbid = 1;
  b.En_DCSHigh = 1;
  b.De_DCSHigh = 1;
  ChannelData c = EditChannel(750, "230.00000");  // receive only
  c.ShiftDir = 1;
  c.OffsetFre.Set("001000000");
  c.WN = 2;
  c.TalkAround = 1;
  SetNormalChannels({b, a, c});
  gRadioData.Signal.TwoTone.Calls[3].Free = 0;
  gRadioData.LimitChannels[1] = EditChannel(2, "150.00000");
  gRadioData.LimitChannels[1].PTTID = 1;  // with AM: both stay as stored
  gRadioData.LimitChannels[1].AMFM = 1;
  gRadioData.LimitChannels[1].StepIndex = -1;
  gRadioData.LimitChannels[4] = EditChannel(5, "430.00000");
  gRadioData.LimitChannels[4].Used = 0;
  gRadioData.HyperBlocks[1].Channels1To6[2].DTMFCodeNo = 40;
  gRadioData.HyperBlocks[1].Channels1To6[2].En_CTCSS = -3;
}

}  // namespace tq::test
