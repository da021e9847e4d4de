// F1 in the book, notes and embedded-information dialogs opens their topics, which the
// compiled help files of both languages hold.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "function_settings/ui/frm_emg.h"
#include "function_settings/ui/frm_note.h"
#include "main_window/main_window_fixture.h"
#include "main_window/ui/help_window.h"
#include "platform/program_folder.h"

namespace tq::test {
namespace {

using DialogHelpTest = MainWindowTest;

// Presses F1 in rDialog with rFocus focused.
void PressF1(QWidget* rDialog, QWidget* rFocus) {
  // Showing the dialog and processing events lets the focus take hold before F1 is sent straight
  // to the focused widget.
  rDialog->show();
  rFocus->setFocus();
  QApplication::processEvents();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(rFocus, &press);
}

// The book's topic follows its current column: 3700 from the OK button, 3702 in column 1 and 3703
// in column 2.
TEST_F(DialogHelpTest, F1OpensTheTopicOfTheDialogOrOfTheOpenCell) {
  UiScript ui;
  FrmCommuBook book;
  ui.ExpectHelp("TQ_406NE.chm", 3700);
  PressF1(&book, book.CommandOK);
  book.MSFlexGrid1->setCurrentCell(0, 1);
  ui.ExpectHelp("TQ_406NE.chm", 3702);
  PressF1(&book, book.Text1);
  book.MSFlexGrid1->setCurrentCell(0, 2);
  ui.ExpectHelp("TQ_406NE.chm", 3703);
  PressF1(&book, book.Text1);
  FrmNote note;
  ui.ExpectHelp("TQ_406NE.chm", 3710);
  PressF1(&note, note.CommandOK);
  // Language 2 switches the help file from TQ_406NE.chm to TQ_406NC.chm.
  gLanguage = 2;
  FrmEMG view;
  ui.ExpectHelp("TQ_406NC.chm", 3800);
  PressF1(&view, view.CommandClose);
}

TEST_F(DialogHelpTest, TheTopicsStandInBothHelpFiles) {
  const std::pair<int, const char*> topics[] = {
      {3700, "settings.html#book"}, {3702, "settings.html#book-id"}, {3703, "settings.html#book-name"},
      {3710, "settings.html#notes"}, {3800, "settings.html#embedded"}};
  for (const char* file : {"\\TQ_406NE.chm", "\\TQ_406NC.chm"}) {
    HelpWindow help;
    // Opens each file at topic 3800 before mapping every topic number to its page.
    ASSERT_TRUE(help.ShowTopic(ProgramFile(file), 3800));
    for (const auto& [topic, page] : topics) EXPECT_EQ(help.PageOfTopic(topic).toStdString(), page) << file;
    const QString text = help.Browser()->toPlainText();
    // Accepts the heading in either language, since each file holds its own.
    EXPECT_TRUE(text.contains("Embedded information") || text.contains(QString::fromUtf8("嵌入信息"))) << file;
  }
}

}  // namespace
}  // namespace tq::test
