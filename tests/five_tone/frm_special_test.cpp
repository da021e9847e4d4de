// The special-call dialog: message calls, ANI codes and PTT IDs composed into a code-list row
// or a PTT-ID box, the called-ID check, and its picture in both languages.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/lang_texts.h"
#include "core/ui/flex_grid.h"
#include "five_tone/code_rules.h"
#include "five_tone/five_tone_fixture.h"
#include "five_tone/ui/frm_special.h"
#include "support/language_scope.h"

namespace tq::test {
namespace {

class SpecialCallTest : public FiveToneTest {
 protected:
  void SetUp() override {
    FiveToneTest::SetUp();
    SetOwnID("12345");
  }
  // The 5-Tone dialog with grid row rRow current, and the special-call dialog for rKind.
  void Open(int rRow, int rKind) {
    special.reset();  // a child of the 5-Tone dialog: gone before its parent
    five.reset();
    five = std::make_unique<Frm5Tone>();
    five->MSHFlexGrid1->SetCurrentCell(rRow, Frm5Tone::kColNumber + 1);
    gSpecialKind = rKind;
    special = std::make_unique<FrmSpecial>(*five);
  }
  void Compose(int rType, const QString& rID, const QString& rMessage = "", const QString& rSeparator = "") {
    ChooseText(special->Combo1[1], special->Combo1[1]->itemText(rType));
    if (!rID.isEmpty()) TypeText(special->Text1[rType == FrmSpecial::kAni ? 1 : 0], rID);
    TypeText(special->Text2, rMessage);
    if (!rSeparator.isEmpty()) ChooseText(special->Combo3, rSeparator);
    special->CommandOK_Click();
  }
  std::string Cell(int rRow, int rCol) const { return five->MSHFlexGrid1->TextMatrix(rRow, rCol).toStdString(); }
  FiveToneCode& EditCode(int k) { return Edit().Codes[size_t(k)]; }

  std::unique_ptr<Frm5Tone> five;
  std::unique_ptr<FrmSpecial> special;
};

TEST_F(SpecialCallTest, AMessageCallGoesIntoTheChosenRow) {
  Open(8, 0);
  EXPECT_EQ(Text(special->Combo1[0]), "7");
  EXPECT_FALSE(special->Frame2->isHidden());
  EXPECT_TRUE(special->Frame4->isHidden());
  Compose(FrmSpecial::kMessageCall, "23456", "hi");
  EXPECT_EQ(special->Text2->text(), "HI");
  EXPECT_EQ(special->result(), QDialog::Accepted);
  EXPECT_EQ(EditCode(8).Code.Str(), "E123456E4849");
  EXPECT_EQ(EditCode(8).CodeLength, 12);
  EXPECT_EQ(EditCode(8).Empty, 0);
  EXPECT_EQ(Cell(8, 1), "Message");
  EXPECT_EQ(Cell(8, 2), "23456        Msg:HI");
}

TEST_F(SpecialCallTest, ComposedListCodes) {
  struct Case {
    int type;
    QString id, message, separator;
    std::string code;
    int length;
    int separatorValue;  // -1: the stored one, unchanged
    std::string kind, shown;
  } cases[] = {
      {FrmSpecial::kMessageCall, "12345", "", "", "E1E2345E", 8, -1, "Message", "12345        Msg:"},
      {FrmSpecial::kMessageCall, "23456", "ABCDEFGHIJKLMNOP", "", "E123456E4142434445464748494A4B4C4D4E4F50", 40, -1,
       "Message", "23456        Msg:ABCDEFGHIJKLMNOP"},
      {FrmSpecial::kMessageCall, "a0A00", "", "", "E1A0A0EE", 8, -1, "Message", "A0A00        Msg:"},
      {FrmSpecial::kAni, "23456", "", "D", "23456DSelfID", 12, 13, "ANI", "23456D"},
      {FrmSpecial::kAni, "23456", "", "None", "23456SelfID", 11, 0, "ANI", "23456"},
      {FrmSpecial::kPttId, "", "", "", "E6SelfID", 8, -1, "PTTID", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Open(3, 0);
    Compose(c.type, c.id, c.message, c.separator);
    EXPECT_EQ(EditCode(3).Code.Str(), c.code);
    EXPECT_EQ(Cell(3, 2), c.shown);
    EXPECT_EQ(EditCode(3).CodeLength, c.length);
    EXPECT_EQ(Edit().Separator, c.separatorValue < 0 ? Live().Separator : c.separatorValue);
    EXPECT_EQ(Cell(3, 1), c.kind);
  }
}

TEST_F(SpecialCallTest, AnAniPlaceholderIsBoundToTheOwnIDAtOk) {
  Open(5, 0);
  Compose(FrmSpecial::kAni, "23456", "", "D");
  five->CommandOK_Click();
  EXPECT_EQ(Live().Codes[5].Code.Str(), "23456D12345");
  EXPECT_EQ(Live().Codes[5].CodeLength, 11);
  EXPECT_EQ(Live().Separator, 13);
}

TEST_F(SpecialCallTest, PttBoxesGetTheOwnIDAndTheGridStaysAsItWas) {
  Open(2, 1);
  EXPECT_TRUE(special->Combo1[0]->isHidden());
  EXPECT_EQ(special->Label1[0]->text(), "PTT ID begin");
  Compose(FrmSpecial::kPttId, "");
  EXPECT_EQ(five->Text4[0]->text(), "E612345");

  Open(2, 2);
  Compose(FrmSpecial::kAni, "23456", "", "A");
  EXPECT_EQ(five->Text4[1]->text(), "23456A12345");
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(Cell(2, 2), "");
  EXPECT_EQ(Edit().Codes, Live().Codes);

  // A PTT-ID box holds 24 tones: the message of its message call stops at 8 characters.
  Open(2, 1);
  Compose(FrmSpecial::kMessageCall, "23456", "ABCDEFGHIJKL");
  EXPECT_EQ(special->Text2->text(), "ABCDEFGH");
  EXPECT_EQ(five->Text4[0]->text(), "E123456E4142434445464748");
}

TEST_F(SpecialCallTest, AShortCalledIDIsRefusedButNeverKeepsCancelFromClosing) {
  Open(4, 0);
  special->show();
  {
    UiScript ui;
    ui.ExpectMessage("5 digits");
    Compose(FrmSpecial::kMessageCall, "1234", "HI");
  }
  EXPECT_TRUE(special->isVisible()) << "the dialog stays open";
  EXPECT_EQ(EditCode(4), Live().Codes[4]);
  EXPECT_EQ(Cell(4, 1), "");

  // Leaving the short ID for the message shows the message; leaving it for Cancel does not.
  ShowActive(special.get());
  special->Text1[0]->setFocus();
  {
    UiScript ui;
    ui.ExpectMessage("5 digits");
    special->Text2->setFocus();
  }
  special->Text1[0]->setFocus();
  {
    UiScript none;
    special->CommandCancel->setFocus();
    special->CommandCancel->click();
  }
  EXPECT_FALSE(special->isVisible());
  EXPECT_EQ(special->result(), QDialog::Rejected);
  EXPECT_EQ(EditCode(4), Live().Codes[4]);
}

TEST_F(SpecialCallTest, ChangingTheCallTypeDropsAnUnconfirmedSeparator) {
  Live().Separator = 12;
  Open(1, 0);
  ChooseText(special->Combo1[1], "ANI");
  EXPECT_EQ(Text(special->Combo3), "C");
  EXPECT_EQ(special->Frame4->title(), "ANI");
  ChooseText(special->Combo3, "F");
  ChooseText(special->Combo1[1], "PTTID");
  EXPECT_TRUE(special->Frame4->isHidden());
  EXPECT_EQ(Text(special->Combo3), "C");
}

TEST_F(SpecialCallTest, F1OpensTheSpecialCallTopic) {
  Open(1, 0);
  ShowActive(special.get());
  special->Text1[0]->setFocus();
  UiScript ui;
  ui.ExpectHelp("TQ_406NE", 3528);
  PressKey(special->Text1[0], Qt::Key_F1);
}

// A message call's code column reads in the chosen language right after the call is composed
// and each time the 5-Tone dialog shows it again: the language's label as its file writes it,
// the message's characters as the record holds them (a byte above 127 as the boxes show it).
TEST_F(SpecialCallTest, AMessageCallReadsInTheLanguageWhenTheDialogOpensAgain) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(LangFileOf(language));
    gLanguage = language;
    gLangFile = LangFileOf(language);
    gLangPath = LangPathOf(language);
    const QString kind = QString::fromStdString(LangFileText(gLangPath, "OPTION", "60073"));
    const QString label = QString::fromStdString(LangFileText(gLangPath, "OPTION", "60084"));
    ASSERT_FALSE(kind.isEmpty());
    ASSERT_FALSE(label.isEmpty());
    UseCode(4, "E154321E3132E9");  // "12\xE9", as a file or the radio may hold it
    Open(3, 0);
    Compose(FrmSpecial::kMessageCall, "54321", "12");
    EXPECT_EQ(five->MSHFlexGrid1->TextMatrix(3, 2).toStdString(), ("54321" + QString(8, ' ') + label + "12").toStdString());
    five->CommandOK_Click();
    ASSERT_EQ(Live().Codes[3].Code.Str(), "E154321E3132");
    special.reset();
    for (int opening = 1; opening <= 2; ++opening) {
      SCOPED_TRACE("opened again, " + std::to_string(opening));
      five = std::make_unique<Frm5Tone>();
      const FlexGrid& grid = *five->MSHFlexGrid1;
      const QString called = "54321" + QString(8, ' ') + label;
      EXPECT_EQ(grid.TextMatrix(3, Frm5Tone::kColKind).toStdString(), kind.toStdString());
      EXPECT_EQ(grid.TextMatrix(3, Frm5Tone::kColCode).toStdString(), (called + "12").toStdString());
      EXPECT_EQ(grid.TextMatrix(4, Frm5Tone::kColKind).toStdString(), kind.toStdString());
      EXPECT_EQ(grid.TextMatrix(4, Frm5Tone::kColCode).toStdString(), (called + "12" + QChar(0xE9)).toStdString());
      if (language == 2 && opening == 2) {
        ShowActive(five.get());
        ShotAsShown(five.get(), "Frm5Tone_message_call_chinese");
      }
      five->CommandCancel_Click();
    }
  }
}

// A special call composed into a code row reads at once as the list shows it once stored and
// opened again, in either language: the kind and code columns have one composer.
TEST_F(SpecialCallTest, AComposedCallReadsAtOnceAsTheListShowsItStored) {
  struct Case {
    int type;
    QString id, message;
    int separator;  // entry of the separator list; 0 none
    QString kind;   // "": the language's message-call kind
    QString code;   // "": the called ID, eight blanks, the language's label and the message
  };
  const Case cases[] = {
      {FrmSpecial::kMessageCall, "54321", "HI12", 0, "", ""},
      {FrmSpecial::kMessageCall, "12345", "", 0, "", ""},
      {FrmSpecial::kAni, "23456", "", 4, "ANI", "23456D"},
      {FrmSpecial::kAni, "23456", "", 0, "ANI", "23456"},
      {FrmSpecial::kPttId, "", "", 0, "PTTID", ""},
  };
  for (int language : {1, 2}) {
    LanguageScope scope(language);
    const QString messageKind = QString::fromStdString(LangFileText(gLangPath, "OPTION", "60073"));
    const QString label = QString::fromStdString(LangFileText(gLangPath, "OPTION", "60084"));
    ASSERT_EQ(label, language == 1 ? "Msg:" : "短信:");
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "language " << language << ", " << c.type << " " << c.id.toStdString());
      Open(3, 0);
      Choose(special->Combo1[1], c.type);
      if (!c.id.isEmpty()) TypeText(special->Text1[c.type == FrmSpecial::kAni ? 1 : 0], c.id);
      TypeText(special->Text2, c.message);
      Choose(special->Combo3, c.separator);
      special->CommandOK_Click();
      ASSERT_EQ(special->result(), QDialog::Accepted);
      const QString atOnce[] = {five->MSHFlexGrid1->TextMatrix(3, Frm5Tone::kColKind),
                                five->MSHFlexGrid1->TextMatrix(3, Frm5Tone::kColCode)};
      if (c.type == FrmSpecial::kMessageCall && !c.message.isEmpty()) {
        special.reset();
        ShowActive(five.get());
        ShotAsShown(five.get(), QString("Frm5Tone_composed_message_call_%1").arg(language == 1 ? "en" : "zh"));
      }

      five->CommandOK_Click();
      special.reset();
      five = std::make_unique<Frm5Tone>();
      const QString reopened[] = {five->MSHFlexGrid1->TextMatrix(3, Frm5Tone::kColKind),
                                  five->MSHFlexGrid1->TextMatrix(3, Frm5Tone::kColCode)};
      const QString kind = c.type == FrmSpecial::kMessageCall ? messageKind : c.kind;
      const QString code = c.type == FrmSpecial::kMessageCall ? c.id + QString(8, ' ') + label + c.message : c.code;
      EXPECT_EQ(reopened[0].toStdString(), kind.toStdString());
      EXPECT_EQ(reopened[1].toStdString(), code.toStdString());
      EXPECT_EQ(atOnce[0].toStdString(), reopened[0].toStdString()) << "the kind reads otherwise at once";
      EXPECT_EQ(atOnce[1].toStdString(), reopened[1].toStdString()) << "the code reads otherwise at once";
      // The stored code's display, as the list composes it.
      const ListCodeDisplay stored =
          ListCodeDisplayOf(Live().Codes[3], "12345", messageKind.toStdString(), label.toStdString());
      EXPECT_EQ(reopened[1].toStdString(), stored.code + stored.label + stored.message);
      five->CommandCancel_Click();
    }
  }
}

// Pictures in both languages (saved when TQ_SCREENSHOT_DIR is set): every label filled and
// none reaching into its control.
TEST_F(SpecialCallTest, LabelsAreFilledAndClearOfTheirControlsInBothLanguages) {
  for (int language : {1, 2}) {
    gLanguage = language;
    gLangFile = LangFileOf(language);
    gLangPath = LangPathOf(language);
    for (int kind : {0, 1}) {
      Open(1, kind);
      for (int type : {0, 1}) {
        ChooseText(special->Combo1[1], special->Combo1[1]->itemText(type));
        ShowActive(special.get());
        for (QLabel* label : special->findChildren<QLabel*>()) {
          if (label->isHidden()) continue;
          EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
          EXPECT_GE(label->x(), 0) << label->objectName().toStdString();
        }
        for (auto [label, control] : {std::pair<QLabel*, QWidget*>{special->Label1[1], special->Combo1[1]},
                                      {special->Label2[0], special->Text1[0]}, {special->Label3, special->Text2},
                                      {special->Label2[1], special->Text1[1]}, {special->Label5, special->Combo3}})
          EXPECT_LE(label->geometry().right(), control->x()) << label->objectName().toStdString();
        ShotAsShown(special.get(), QString("FrmSpecial_%1_%2_%3").arg(language).arg(kind).arg(type));
      }
    }
  }
}

}  // namespace
}  // namespace tq::test
