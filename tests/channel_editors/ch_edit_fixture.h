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
#include "main_window/cell_editing_support.h"
#include "main_window/shown_list.h"

namespace tq::test {

inline std::vector<std::string> Items(const QComboBox* rList) {
  std::vector<std::string> items;
  for (int i = 0; i < rList->count(); ++i) items.push_back(rList->itemText(i).toStdString());
  return items;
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
  static std::vector<int> NormalNumbers() {
    std::vector<int> numbers;
    for (int i = 0; i < gRadioData.ChannelCount; ++i) numbers.push_back(gChannels[size_t(i)].No);
    return numbers;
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

}  // namespace tq::test
