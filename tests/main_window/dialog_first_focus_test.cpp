// The first focus of every window, as it comes with the window's activation when the window
// opens: a window that opens with its focus in a box that holds text has that text selected, so
// that typing replaces it; every other window opens with its focus in no box that holds text.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <map>
#include <string>

#include "link/link_settings.h"
#include "main_window_fixture.h"
#include "program_windows.h"

namespace tq::test {
namespace {

// The box that has the first focus and holds text, by window; every other window has none.
const std::map<std::string, std::string> kFirstFocusBoxOf = {
    {"FrmCHEdit", "Text1_0"},    // the channel's frequency
    {"Frm5Tone", "Text2"},       // the own ID
    {"FrmTestData", "Text1_2"},  // the first test value
    {"FrmPassWord", "Text1"},    // the password entered before
};

class WindowFirstFocus : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    FillDataTheWindowsOpenOn();
    gPassWord = "9999";  // entered at an earlier opening
  }
  void TearDown() override {
    gPassWord.clear();
    MainWindowTest::TearDown();
  }
};

TEST_F(WindowFirstFocus, ABoxThatOpensWithTheFocusHasItsTextSelected) {
  size_t boxes = 0;
  for (const ProgramWindow& row : ProgramWindows()) {
    SCOPED_TRACE(row.name);
    Opened opened = row.open();
    QWidget* window = opened.window.get();
    // As exec() opens it: shown, then activated by the window system, whose activation brings
    // the first focus.
    window->show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    auto* box = qobject_cast<QLineEdit*>(focus);
    if (auto* list = qobject_cast<QComboBox*>(focus); list && list->isEditable()) box = list->lineEdit();
    const auto expected = kFirstFocusBoxOf.find(row.name);
    if (expected == kFirstFocusBoxOf.end()) {
      EXPECT_TRUE(!box || box->text().isEmpty()) << "opens in " << focus->objectName().toStdString();
      continue;
    }
    ++boxes;
    ASSERT_NE(box, nullptr) << "opens in " << focus->objectName().toStdString();
    EXPECT_EQ(box->objectName().toStdString(), expected->second);
    EXPECT_FALSE(box->text().isEmpty());
    EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString());
  }
  EXPECT_EQ(boxes, kFirstFocusBoxOf.size()) << "a window named above is not one of the program's";
}

}  // namespace
}  // namespace tq::test
