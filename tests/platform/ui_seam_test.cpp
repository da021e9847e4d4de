// The UI seam under a real (headless) dialog: a scripted answer drives the dialog, and a box
// that no test expected fails the test instead of waiting for a user.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_platform.h"
#include "platform/ui_seam.h"
#include "support/test_env.h"

namespace tq {
namespace {

// A dialog whose button asks before it clears its label.
class AskingDialog : public QDialog {
 public:
  AskingDialog() {
    auto* layout = new QVBoxLayout(this);
    mLabel = new QLabel("data", this);
    mButton = new QPushButton("Clear", this);
    layout->addWidget(mLabel);
    layout->addWidget(mButton);
    connect(mButton, &QPushButton::clicked, this, [this] {
      if (MsgBox("Clear all data?", kMsgYesNo + kMsgQuestion) == kAnswerYes) mLabel->clear();
    });
  }
  QLabel* mLabel;
  QPushButton* mButton;
};

TEST(UiSeam, ScriptAnswersTheDialogsMessageBox) {
  AskingDialog dialog;
  dialog.show();
  {
    test::UiScript script;
    script.ExpectMessage("Clear all", kAnswerNo);
    dialog.mButton->click();
    EXPECT_EQ(dialog.mLabel->text(), "data");
    script.ExpectMessage("Clear all", kAnswerYes);
    dialog.mButton->click();
    EXPECT_EQ(dialog.mLabel->text(), "");
    ASSERT_EQ(script.MessageRequests().size(), 2u);
    EXPECT_EQ(script.MessageRequests()[0].title, "TQ_406N");  // the application title
    EXPECT_EQ(script.MessageRequests()[0].style, kMsgYesNo + kMsgQuestion);
  }
}

TEST(UiSeam, UnexpectedMessageBoxFailsTheTestAndIsAnsweredCautiously) {
  AskingDialog dialog;
  dialog.show();
  EXPECT_NONFATAL_FAILURE(
      {
        test::UiScript script;
        dialog.mButton->click();
      },
      "Unexpected message box: \"Clear all data?\"");
  EXPECT_EQ(dialog.mLabel->text(), "data");  // not Yes: nothing was cleared

  // An expected box that never comes fails as well.
  EXPECT_NONFATAL_FAILURE(
      {
        test::UiScript script;
        script.ExpectMessage("Save changes", kAnswerYes);
      },
      "Expected dialog never came");
}

// The product's own message boxes: Enter takes the first button of each set. A timer
// presses the box's default button, so no box waits for a user.
TEST(QtMessageBoxes, TheFirstButtonIsTheDefault) {
  const UiHandler previous = SetUiHandler({});
  InstallQtUiHandler();
  struct Case {
    int style;
    int answer;
  };
  const Case cases[] = {{kMsgOkOnly, kAnswerOk},        {kMsgOkCancel, kAnswerOk},
                        {kMsgAbortRetryIgnore, kAnswerAbort}, {kMsgYesNoCancel, kAnswerYes},
                        {kMsgYesNo, kAnswerYes},        {kMsgRetryCancel, kAnswerRetry}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    QTimer presser;
    presser.setInterval(5);
    QObject::connect(&presser, &QTimer::timeout, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      QAbstractButton* button = box->defaultButton();
      if (!button) button = box->buttons().front();  // still answered: the test fails below
      button->click();
    });
    presser.start();
    EXPECT_EQ(MsgBox("Go on?", c.style + kMsgQuestion), c.answer);
  }
  SetUiHandler(previous);
}

}  // namespace
}  // namespace tq
