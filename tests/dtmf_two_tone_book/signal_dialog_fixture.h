#pragma once
// The DTMF and 2-Tone dialogs on new data in a temporary program folder, English texts, and
// the main window's redraw counted.
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "core/defaults.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"
#include "support/data_model_reset.h"
#include "support/screenshot.h"
#include "support/test_env.h"

namespace tq::test {

class SignalDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDataModelBasics();
    gLangPath = LangPathOf(1);
    mViews = SetViewHooks({.reShowListByData = [this] { ++reShown; }});
    NewRadioData();
  }
  void TearDown() override { SetViewHooks(mViews); }

  void UseChinese() {
    gLanguage = 2;
    gLangPath = LangPathOf(2);
    InitMessages();
  }

  TempProgramFolder folder;
  ViewHooks mViews;
  int reShown = 0;
};

// Shows the window as the active one, so that focus moves as for a user.
inline void ShowActive(QWidget* rWindow) {
  rWindow->show();
  rWindow->activateWindow();
  QApplication::setActiveWindow(rWindow);
  QApplication::processEvents();
}

}  // namespace tq::test
