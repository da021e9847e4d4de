// File commands of the main window: New, Init, Open, Save, Save As and Exit, with their
// questions. The data files themselves are read and written by core/data_file.
#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "main_window/ui/frm_main.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

// The file dialogs list only data files: "Data File (*.dat)".
FileDialogRequest DataFileDialog(bool rSave, const std::string& rInitialPath) {
  FileDialogRequest request;
  request.save = rSave;
  request.filter = LangPick(gMsgDataFile) + " (*.dat)";
  request.initialPath = rInitialPath;
  return request;
}

// A chosen name without an extension gets ".dat".
std::string WithDataExtension(const std::string& rPath) {
  std::string name = FileNameOf(rPath);
  if (name.find('.') == std::string::npos) return rPath + ".dat";
  return rPath;
}

}  // namespace

// The question before data are replaced: Yes saves and goes on only when the save
// succeeded, No goes on, Cancel stops. rGoOn tells the caller whether to go on.
bool frmMain::AskSaveChanges(const std::string& rQuestion, bool& rGoOn) {
  rGoOn = true;
  if (!IsDataChanged()) return false;
  int answer = MsgBox(rQuestion, kMsgYesNoCancel | kMsgExclamation);
  if (answer == kAnswerCancel) rGoOn = false;
  else if (answer == kAnswerYes) rGoOn = FileSave();
  return true;
}

void frmMain::mnuFileNew_Click() {
  bool goOn = true;
  AskSaveChanges(GetLangSectionText("MSG", "9001"), goOn);
  if (!goOn) return;
  if (!gInitFromMenu) {
    if (MsgBox(LangPick(gMsgClearAll), kMsgOkCancel | kMsgExclamation) != kAnswerOk) return;
  }
  NewFileAndShow();
}

void frmMain::MnuSetInit_Click() {
  gInitFromMenu = -1;
  mnuFileNew_Click();
  gInitFromMenu = 0;
}

void frmMain::mnuFileOpen_Click() {
  bool goOn = true;
  AskSaveChanges(LangPick(gMsgFileModified), goOn);
  if (!goOn) return;
  std::optional<std::string> chosen = AskFileName(DataFileDialog(false, mLastDialogPath));
  if (!chosen) return;
  mLastDialogPath = *chosen;
  // A file that is refused leaves the current name and data as they were.
  std::string previous = gDataFileName;
  gDataFileName = *chosen;
  if (!OpenDataFile()) gDataFileName = previous;
}

void frmMain::mnuFileSave_Click() { FileSave(); }

bool frmMain::FileSave() {
  if (gFileUntitled) return FileSaveAs();
  std::string question = "\"" + FileNameOf(gDataFileName) + "\"" + LangPick(gMsgOverwrite);
  if (MsgBox(question, kMsgOkCancel | kMsgQuestion) != kAnswerOk) return false;
  return SaveDataFile();
}

void frmMain::mnuFileSaveAs_Click() { FileSaveAs(); }

bool frmMain::FileSaveAs() {
  std::optional<std::string> chosen = AskFileName(DataFileDialog(true, gDataFileName));
  if (!chosen) return false;
  std::string path = WithDataExtension(*chosen);
  mLastDialogPath = path;
  gDataFileName = path;
  return SaveDataFile();
}

void frmMain::mnuFileExit_Click() { close(); }

// Closing with unsaved changes asks first: Yes saves and closes only when the save
// succeeded, No closes, Cancel keeps the window open.
bool frmMain::OfferSaveBeforeClose() {
  if (!IsDataChanged()) return true;
  int answer = MsgBox(LangPick(gMsgFileModified), kMsgYesNoCancel | kMsgExclamation);
  if (answer == kAnswerNo) return true;
  if (answer == kAnswerYes) return FileSave();
  return false;
}

}  // namespace tq
