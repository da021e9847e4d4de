// Text boxes that write fixed-size record fields take one byte a character: a character
// beyond ASCII is refused whether it is typed, pasted or composed, what a box shows is what
// the field stores, and storing again changes nothing.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "channel_editors/batch_values.h"
#include "channel_editors/ui/frm_ch_batch.h"
#include "channel_editors/ui/frm_ch_edit.h"
#include "core/data_file.h"
#include "core/ui/flex_grid.h"
#include "core/ui/value_setters.h"
#include "dtmf_two_tone_book/ui/frm_2tone.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "dtmf_two_tone_book/ui/frm_dtmf.h"
#include "factory_test/ui/frm_test_data.h"
#include "five_tone/ui/frm_5tone.h"
#include "five_tone/ui/frm_5tone_def_ts.h"
#include "function_settings/ui/frm_option.h"
#include "option_alert_fixture.h"
#include "support/user_input.h"

namespace tq::test {
namespace {

enum class Way { kTyped, kPasted, kComposed };

const char* WayName(Way rWay) {
  return rWay == Way::kTyped ? "typed" : rWay == Way::kPasted ? "pasted" : "composed";
}

// Puts one character into the focused box the way a user would.
void Enter(QLineEdit* rBox, const QString& rChar, Way rWay) {
  rBox->setFocus();
  switch (rWay) {
    case Way::kTyped:
      TypeText(rBox, rChar);
      break;
    case Way::kPasted:
      QApplication::clipboard()->setText(rChar);
      PressKey(rBox, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
      PressKey(rBox, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Way::kComposed: {
      QInputMethodEvent commit;
      commit.setCommitString(rChar);
      QApplication::sendEvent(rBox, &commit);
      break;
    }
  }
}

struct CharCase {
  QString character;
  std::string stored;  // the welcome text's first byte after it went into every box; "" refused
};
const CharCase kChars[] = {{"é", ""}, {"中", ""}, {"\\", ""}, {"A", "A"}};

class FixedFieldBoxes : public SettingsDialogTest {
 protected:
  // The 14 bytes of the welcome text in the saved data file.
  static std::vector<uint8_t> SavedWelcome() {
    TempDir dir;
    EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
    return Bytes(ReadBytes(dir.File("radio.dat")), kWelcomeAt, 14);
  }
  static std::vector<uint8_t> Welcome(const std::string& rText) {
    std::string padded = rText;
    padded.resize(14, ' ');
    return {padded.begin(), padded.end()};
  }
};

TEST_F(FixedFieldBoxes, WelcomeBoxesTakeOnlyPrintableAsciiAndStoreWhatTheyShow) {
  ASSERT_EQ(SavedWelcome(), Welcome("Welcome"));
  for (const CharCase& c : kChars) {
    for (Way way : {Way::kTyped, Way::kPasted, Way::kComposed}) {
      SCOPED_TRACE(c.character.toStdString() + " " + WayName(way));
      NewRadioData();
      std::string expected;
      {
        FrmOption d;
        d.show();
        d.activateWindow();
        for (int i = 0; i < 7; ++i) {
          d.Text1[size_t(i)]->selectAll();
          Enter(d.Text1[size_t(i)], c.character, way);
          // Only a typed character goes in: the paste keys are dropped in these boxes.
          const bool taken = !c.stored.empty() && way == Way::kTyped;
          const std::string shown = TextOf(d.Text1[size_t(i)]);
          EXPECT_EQ(shown, taken ? c.stored : std::string(1, "Welcome"[i])) << "box " << i;
          expected += shown;
        }
        d.CommandOK_Click();
      }
      const std::vector<uint8_t> saved = SavedWelcome();
      EXPECT_EQ(saved, Welcome(expected));
      // Reopened, the boxes show the stored bytes, and OK stores them again unchanged.
      FrmOption again;
      for (int i = 0; i < 7; ++i) EXPECT_EQ(TextOf(again.Text1[size_t(i)]), expected.substr(size_t(i), 1));
      again.CommandOK_Click();
      EXPECT_EQ(SavedWelcome(), saved);
    }
  }
}

// A click into a box of one character selects its character, wherever the click lands, so a
// typed character replaces it and the focus moves on to the next box; nothing typed is lost,
// also after a click into the box that already has the focus, and what is stored is what was
// typed. Shown for the welcome text and the channel name.
TEST_F(FixedFieldBoxes, AClickThenATypedCharacterReplacesTheCharacterOfAOneCharacterBox) {
  struct Box {
    QLineEdit* box;
    QWidget* next;
  };
  // Clicks each box (on its left edge, its middle, its right edge in turn) and types one
  // character into whatever has the focus then.
  auto clickAndType = [](QDialog& rDialog, const std::vector<Box>& rBoxes, const QString& rTyped) {
    rDialog.show();
    rDialog.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &rDialog);
    for (size_t i = 0; i < rBoxes.size(); ++i) {
      QLineEdit* box = rBoxes[i].box;
      SCOPED_TRACE(box->objectName().toStdString());
      const QRect r = box->rect();
      const QPoint at[] = {QPoint(2, r.center().y()), r.center(), QPoint(r.right() - 2, r.center().y())};
      // A click into the box that has the focus places the cursor; one into another box
      // selects the box's character, as Tab does.
      const bool hadFocus = box->hasFocus();
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at[i % 3]);
      ASSERT_EQ(QApplication::focusWidget(), box);
      if (!hadFocus) {
        EXPECT_EQ(box->selectedText(), box->text());
      }
      TypeText(QApplication::focusWidget(), rTyped.mid(int(i), 1));
      EXPECT_EQ(box->text(), rTyped.mid(int(i), 1));
      EXPECT_EQ(QApplication::focusWidget(), rBoxes[i].next);
    }
  };

  gRadioData.Signal.Option.WelcomeText.Set("HAM-73");
  {
    FrmOption d;
    clickAndType(d, {{d.Text1[0], d.Text1[1]}, {d.Text1[1], d.Text1[2]}, {d.Text1[3], d.Text1[4]}}, "JOQ");
    d.CommandOK_Click();
  }
  EXPECT_EQ(SavedWelcome(), Welcome("JOMQ73"));

  UseChannels({1});
  gChannels[0].Name.Set("HAM-73");
  gEditType = 0;
  gEditRow = 1;
  {
    FrmCHEdit d;
    clickAndType(d, {{d.Text1[2], d.Text1[3]}, {d.Text1[3], d.Text1[4]}, {d.Text1[8], d.Combo1[0]}}, "JQZ");
    d.CommandOK_Click();
  }
  EXPECT_EQ(gChannels[0].Name.Str(), "JQM-73Z");
}

// A welcome text that already holds bytes beyond ASCII (for instance a character stored as
// UTF-8 by an earlier version) shows one character a byte and is stored back unchanged.
TEST_F(FixedFieldBoxes, StoredBytesBeyondAsciiShowOneCharacterEachAndStayAsTheyWere) {
  gRadioData.Signal.Option.WelcomeText.Set("Caf\xC3\xA9 \xE4\xB8\xAD");
  const std::vector<uint8_t> before = SavedWelcome();
  for (int round = 0; round < 2; ++round) {
    FrmOption d;
    EXPECT_EQ(d.Text1[3]->text(), QString(QChar(0xC3)));
    EXPECT_EQ(d.Text1[4]->text(), QString(QChar(0xA9)));
    d.CommandOK_Click();
    EXPECT_EQ(SavedWelcome(), before) << "OK " << round + 1;
  }
}

// Names stored with bytes beyond ASCII (from an earlier version or another program) show one
// character a byte in every dialog, and OK stores them back unchanged.
TEST_F(FixedFieldBoxes, NamesWithBytesBeyondAsciiComeBackUnchangedFromEveryDialog) {
  const std::string name = "N\xE9\xE4\xFF";
  UseChannels({1});
  gChannels[0].Name.Set(name);
  gRadioData.Signal.TwoTone.Calls[1].Free = 0;
  gRadioData.Signal.TwoTone.Calls[1].Name.Set(name);
  FiveToneCode& code = gRadioData.Signal.FiveTone.Codes[1];
  code.Empty = 0;
  code.Code.Set("123");
  code.CodeLength = 3;
  code.Name.Set(name);
  gRadioData.Signal.FiveTone.OwnID.Set("12345 ");
  gRadioData.Signal.FiveTone.OwnIDLength = 5;
  gRadioData.CommBook[0].ID.Set("12345");
  gRadioData.CommBook[0].Name.Set(name);
  const RadioData before = gRadioData;
  const ChannelData channelBefore = gChannels[0];
  UiScript ui;
  {
    Frm2Tone d;
    d.CommandOK_Click();
  }
  {
    Frm5Tone d;
    EXPECT_EQ(d.MSHFlexGrid1->TextMatrix(1, Frm5Tone::kColName), RecordText(name));
    d.CommandOK_Click();
  }
  {
    FrmCommuBook d;
    d.CommandOK_Click();
  }
  EXPECT_EQ(gRadioData.Signal.TwoTone.Calls[1].Name, before.Signal.TwoTone.Calls[1].Name);
  EXPECT_EQ(gRadioData.Signal.FiveTone.Codes[1].Name, before.Signal.FiveTone.Codes[1].Name);
  EXPECT_EQ(gRadioData.CommBook[0].Name, before.CommBook[0].Name);
  {
    FrmCHEdit d;
    EXPECT_EQ(d.Text1[3]->text(), QString(QChar(0xE9)));
    d.CommandOK_Click();
  }
  EXPECT_EQ(gChannels[0].Name, channelBefore.Name);
}

// Every other box that writes a fixed-size field: characters beyond ASCII are refused typed,
// pasted or composed; "A" and "\\" go in where the box's alphabet has them.
TEST_F(FixedFieldBoxes, EveryFixedFieldBoxRefusesCharactersBeyondAscii) {
  UseChannels({1});
  struct Box {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<QLineEdit*(QDialog&)> box;
    bool takesA;          // "A" is in the box's alphabet
    bool takesBackslash = false;  // "\\" is (only the 5-Tone info name takes it, as its rules say)
  };
  auto opener = [](auto rMake) { return std::function<std::unique_ptr<QDialog>()>(rMake); };
  const Box boxes[] = {
      {"password", opener([] { return std::make_unique<FrmOption>(); }),
       [](QDialog& d) { return static_cast<FrmOption&>(d).Text2; }, false},
      {"channel name", opener([] { return std::make_unique<FrmCHEdit>(); }),
       [](QDialog& d) { return static_cast<FrmCHEdit&>(d).Text1[2]; }, true},
      {"batch name", opener([] { return std::make_unique<FrmCHBatch>(); }),
       [](QDialog& d) { return static_cast<FrmCHBatch&>(d).Text2[kBoxName]; }, true},
      {"2-Tone name", opener([] { return std::make_unique<Frm2Tone>(); }),
       [](QDialog& d) { return static_cast<Frm2Tone&>(d).Text3; }, true},
      {"DTMF code", opener([] { return std::make_unique<FrmDTMF>(); }),
       [](QDialog& d) { return static_cast<FrmDTMF&>(d).Text2[0]; }, true},
      {"DTMF own ID", opener([] { return std::make_unique<FrmDTMF>(); }),
       [](QDialog& d) { return static_cast<FrmDTMF&>(d).Text3; }, false},
      {"book ID", opener([] {
         auto d = std::make_unique<FrmCommuBook>();
         d->MSFlexGrid1->setCurrentCell(0, 1);
         return d;
       }),
       [](QDialog& d) { return static_cast<FrmCommuBook&>(d).Text1; }, false},
      {"book name", opener([] {
         auto d = std::make_unique<FrmCommuBook>();
         d->MSFlexGrid1->setCurrentCell(0, 2);
         return d;
       }),
       [](QDialog& d) { return static_cast<FrmCommuBook&>(d).Text1; }, true},
      {"5-Tone code", opener([] { return std::make_unique<Frm5Tone>(); }),
       [](QDialog& d) { return static_cast<Frm5Tone&>(d).Text3; }, true},
      {"5-Tone name", opener([] { return std::make_unique<Frm5Tone>(); }),
       [](QDialog& d) { return static_cast<Frm5Tone&>(d).Text6; }, true},
      {"5-Tone PTT ID", opener([] { return std::make_unique<Frm5Tone>(); }),
       [](QDialog& d) { return static_cast<Frm5Tone&>(d).Text4[0]; }, true},
      {"5-Tone info name", opener([] { return std::make_unique<Frm5Tone>(); }),
       [](QDialog& d) { return static_cast<Frm5Tone&>(d).Text7; }, true, true},
      {"user tone", opener([] { return std::make_unique<Frm5ToneDefTS>(); }),
       [](QDialog& d) { return static_cast<Frm5ToneDefTS&>(d).Text1[0]; }, false},
      {"test data", opener([] { return std::make_unique<FrmTestData>(); }),
       [](QDialog& d) { return static_cast<FrmTestData&>(d).Text1[0]; }, true},
  };
  UiScript ui;
  for (const Box& b : boxes) {
    for (const CharCase& c : kChars) {
      for (Way way : {Way::kTyped, Way::kPasted, Way::kComposed}) {
        SCOPED_TRACE(std::string(b.name) + ": " + c.character.toStdString() + " " + WayName(way));
        std::unique_ptr<QDialog> dialog = b.open();
        QLineEdit* box = b.box(*dialog);
        ASSERT_NE(box, nullptr);
        box->setEnabled(true);
        box->setReadOnly(false);
        SetText(box, "");
        Enter(box, c.character, way);
        const QString shown = box->text();
        for (QChar ch : shown) EXPECT_LT(ch.unicode(), 128) << shown.toStdString();
        const bool printable = c.character == "A" || c.character == "\\";
        const bool inAlphabet = c.character == "A" ? b.takesA : b.takesBackslash;
        if (!printable || !inAlphabet || way == Way::kComposed) EXPECT_EQ(shown, "");
        else if (way == Way::kTyped) EXPECT_EQ(shown, c.character);
        else EXPECT_TRUE(shown.isEmpty() || shown.startsWith(c.character));  // where the box takes the paste keys
      }
    }
  }
}

}  // namespace
}  // namespace tq::test
