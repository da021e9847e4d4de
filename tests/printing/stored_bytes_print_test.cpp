// Stored texts whose bytes lie beyond ASCII print as the dialogs show them: one character a
// byte, never the replacement character.
#include <QLineEdit>
#include <QTableWidget>

#include "channel_editors/ui/frm_ch_edit.h"
#include "core/data_file.h"
#include "core/ui/flex_grid.h"
#include "core/ui/value_setters.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "five_tone/ui/frm_5tone.h"
#include "print_fixture.h"

namespace tq::test {
namespace {

using StoredBytesPrintTest = PrintTest;

TEST_F(StoredBytesPrintTest, BytesBeyondAsciiFromADataFilePrintAsTheDialogsShowThem) {
  // E9, D6 D0 and 80 FF in every kind of stored text the printout takes from the record.
  const std::string bytes = "\xE9\xD6\xD0\x80\xFF";
  gChannels[0].Name.Set(bytes + "AB");
  // A damaged frequency (in a second channel, which the editor does not open) prints as stored.
  const std::string damaged = "1\xE9\xD6\xD0\x80\xFF" "0";
  gChannels[1] = gChannels[0];
  gChannels[1].No = 2;
  gChannels[1].RxFre.Set(damaged);
  gRadioData.ChannelCount = 2;
  gRadioData.CommBook[0].ID.Set("1\xE9\xD6\xD0");
  gRadioData.CommBook[0].Name.Set(bytes);
  FiveToneData& five = gRadioData.Signal.FiveTone;
  five.Codes[1].Empty = 0;
  five.Codes[1].Code.Set("12\x80\xFF");
  five.Codes[1].CodeLength = 4;
  five.Codes[1].Name.Set(bytes);
  five.InfoCodes[1].DecodeFunction = 2;
  five.InfoCodes[1].Code.Set("12\xE9");
  five.InfoCodes[1].CodeLength = 3;
  five.InfoCodes[1].Name.Set(bytes + "Z");
  TempDir dir;
  const std::string file = dir.File("bytes.dat");
  ASSERT_TRUE(SaveDataFile(file));
  NewRadioData();
  ASSERT_TRUE(OpenDataFile(file));

  struct Shown {
    const char* where;
    QString text;
  };
  std::vector<Shown> shown;
  {
    FrmCHEdit editor;
    QString name;
    for (size_t i = 2; i <= 8; ++i) name += editor.Text1[i]->text();
    shown.push_back({"channel name", name});
    shown.push_back({"damaged frequency", RecordText(damaged) + " MHz"});
    FrmCommuBook book;
    shown.push_back({"book ID", book.MSFlexGrid1->item(0, 1)->text()});
    shown.push_back({"book name", book.MSFlexGrid1->item(0, 2)->text()});
    Frm5Tone tones;
    shown.push_back({"5-Tone code", tones.MSHFlexGrid1->TextMatrix(1, Frm5Tone::kColCode)});
    shown.push_back({"5-Tone name", tones.MSHFlexGrid1->TextMatrix(1, Frm5Tone::kColName)});
    shown.push_back({"info code", tones.Text5->text()});
    shown.push_back({"info name", tones.Text7->text()});
  }

  auto recording = PrintItems({0, 6, 7});
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.where);
    ASSERT_FALSE(s.text.isEmpty());
    EXPECT_FALSE(s.text.contains(QChar(0xFFFD)));
    EXPECT_NE(FindText(*recording, s.text.toStdString()), nullptr) << s.text.toStdString();
  }
  // What the printer is given is whole UTF-8 text: it decodes to no replacement character.
  for (const PrintedText& t : recording->texts)
    EXPECT_FALSE(QString::fromStdString(t.text).contains(QChar(0xFFFD))) << t.text;
}

}  // namespace
}  // namespace tq::test
