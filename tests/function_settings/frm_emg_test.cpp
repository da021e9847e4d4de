// The embedded-information view: captions in both languages, the texts as the printout reads
// them from the view loaded hidden, and the band list.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "function_settings/ui/frm_emg.h"
#include "main_window/main_window_fixture.h"

namespace tq::test {
namespace {

using EmgTest = MainWindowTest;

std::string Caption(const QLabel* rLabel) { return rLabel->text().toStdString(); }
// Plain text of the view's Text1 box at rIndex.
std::string Box(const FrmEMG& rView, int rIndex) { return rView.Text1[size_t(rIndex)]->toPlainText().toStdString(); }

// One case for each gLanguage value. In language 2, caption 7 is empty.
TEST_F(EmgTest, CaptionsInBothLanguages) {
  struct Case {
    int language;
    const char* title;
    const char* frame;
    const char* close;
    std::array<const char*, 14> labels;
    const char* label2;
  } cases[] = {
      {1, "Embedded Message", "Dealer Information", "&Close",
       {"Manufacture Code", "Radio Type", "Frequency", "Serial Number", "Producted Date", "Maintained Date",
        "Maintained", "Description", "Version", "User Code", "Dealer Code", "Stock Date", "Sell Date", "Seller"},
       "Area Code"},
      {2, "嵌入信息", "经销商信息", "关闭(&C)",
       {"生产批号", "机型", "频段", "序列号", "出厂日期", "维修日期", "维修原因", "", "固件版本", "客户代码",
        "经销商代码", "入库时间", "销售时间", "经手人"},
       "销售区号"},
  };
  for (const Case& c : cases) {
    gLanguage = c.language;
    FrmEMG view;
    EXPECT_EQ(view.windowTitle().toStdString(), c.title);
    EXPECT_EQ(view.Frame1->title().toStdString(), c.frame);
    EXPECT_EQ(view.CommandClose->text().toStdString(), c.close);
    EXPECT_EQ(Caption(view.Label2), c.label2);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Caption(view.Label1[size_t(i)]), c.labels[size_t(i)]) << i;
  }
}

// Each text is cut at its first zero character. A leading zero, as in the dealer code, leaves it
// empty, and blanks before the zero stay. A field of blanks only shows empty, while Version is
// shown exactly as stored. Text1 box 0 holds the area code, then the serial number, dates, reason,
// version and codes in the order of expected.
TEST_F(EmgTest, TheHiddenViewHoldsTheTrimmedTextsAndTheBand) {
  EmbeddedInfo& e = gEmbeddedInfo;
  e.SerialNo.Set(std::string("ABC\0XYZ", 7));
  e.ProductionDate.Set(std::string("AB  \0", 5));  // blanks before the zero character stay
  e.MaintainDate.Set("   ");
  e.MaintainReason.Set(std::string(32, 'R'));
  e.Version = "V2.00  ";  // shown exactly as stored
  e.AreaCode = "86";
  e.BatchCode.Set("03-1-E-1");
  e.UserCode.Set("001A");
  e.DealerCode.Set(std::string("\0DEALER", 7));
  e.StockDate.Set("2026-01-02");
  e.SellDate.Set("2026-02-03");
  e.Seller.Set(std::string("经销商\0", 10));
  e.BandIndex = 1;
  FrmEMG view;  // never shown, as the printout loads it
  const std::string expected[12] = {"86", "ABC", "AB  ", "", std::string(32, 'R'), "V2.00  ",
                                    "03-1-E-1", "001A", "", "2026-01-02", "2026-02-03", "经销商"};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(Box(view, i), expected[i]) << i;
    EXPECT_FALSE(view.Text1[size_t(i)]->isEnabled()) << i;
  }
  EXPECT_EQ(view.Combo1[0]->currentText().toStdString(), gModelName);
  EXPECT_EQ(view.Combo1[1]->currentText().toStdString(), "Band 2");
  // The band list, the area-code box and the Help button stay hidden even inside the view.
  EXPECT_FALSE(view.Combo1[1]->isVisibleTo(&view));
  EXPECT_FALSE(view.Text1[0]->isVisibleTo(&view));
  EXPECT_FALSE(view.CommandHelp->isVisibleTo(&view));
  // BandIndex values -1, 2 and 0 all show the first band.
  for (int band : {-1, 2, 0}) {
    e.BandIndex = int16_t(band);
    FrmEMG other;
    EXPECT_EQ(other.Combo1[1]->currentText().toStdString(), "Band 1") << band;
  }
  // Loading the view leaves the source field's bytes, including those after the zero, unchanged.
  EXPECT_EQ(e.SerialNo.Raw().substr(0, 7), std::string("ABC\0XYZ", 7));  // the fields stay as they are
}

}  // namespace
}  // namespace tq::test
