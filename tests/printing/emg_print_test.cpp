// The embedded-message section: fourteen lines of label and value from the hidden dialog.
#include "print_fixture.h"
#include "printing/ui/print_radio_data.h"

namespace tq::test {
namespace {

class EmgPrintTest : public PrintTest {};

TEST_F(EmgPrintTest, FourteenLabelledLinesInBothLanguages) {
  gEmbeddedInfo.SerialNo.Set("SN-0042");
  gEmbeddedInfo.Seller.Set("BOB");
  struct Case { int language; const char* title; std::vector<std::string> labels; };
  const std::vector<Case> cases = {
      {1, "Embedded Message",
       {"Area Code", "Manufacture Code", "User Code", "Radio Type", "Frequency", "Serial Number",
        "Producted Date", "Maintained Date", "Version", "Maintained Description", "Dealer Code",
        "Stock Date", "Sell Date", "Seller"}},
      {2, "嵌入信息",
       {"销售区号", "生产批号", "客户代码", "机型", "频段", "序列号", "出厂日期", "维修日期", "固件版本",
        "维修原因 ", "经销商代码", "入库时间", "销售时间", "经手人"}}};
  for (const Case& c : cases) {
    SetLanguage(c.language);
    auto recording = std::make_shared<PrintRecording>();
    gPrintItem = {};
    // Only item 8 is chosen, so the job prints the embedded-message section alone on one sheet.
    gPrintItem[8] = 1;
    UiScript ui;
    // The printer dialog is answered with a printer that records into recording, so PrintRadioData
    // runs the whole job without a user.
    ui.ExpectPrinterDialog(RecordInto(recording));
    PrintRadioData({});
    ASSERT_EQ(recording->sheets, 1);
    auto lines = SheetLines(*recording, 1);
    // The lines above the section, its title, the fourteen labelled lines and the footer.
    ASSERT_EQ(lines.size(), 4u + 1u + 14u + 1u);
    EXPECT_EQ(lines[4][0], c.title);
    for (size_t i = 0; i < 14; ++i) EXPECT_EQ(lines[5 + i][0], c.labels[i]) << i;
    // Labels begin at lines[5], so the serial number's label (index 5) sits on lines[10] and the
    // seller's (index 13) on lines[18].
    EXPECT_EQ(lines[10], (std::vector<std::string>{c.labels[5], "SN-0042"}));
    EXPECT_EQ(lines[18], (std::vector<std::string>{c.labels[13], "BOB"}));
    const PrintedText* serial = FindText(*recording, "SN-0042");
    // Values start at 35% of the printable width, give or take one unit.
    EXPECT_NEAR(serial->x, kA4PrintableWidth * 0.35, 1);
  }
}

}  // namespace
}  // namespace tq::test
