// File commands of the main window: New, Init, Open, Save, Save As and Exit, with their
// questions. The data files themselves are read and written by core/data_file.
#include <filesystem>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/file_dialog_start.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "main_window/ui/frm_main.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

// The file dialogs list only data files: the filter the tree set ("Data File (*.dat)|*.dat")
// up to its "|".
FileDialogRequest DataFileDialog(bool rSave, const QString& rFilter, const std::string& rInitialPath) {
  FileDialogRequest request;
  request.save = rSave;
  request.filter = rFilter.section('|', 0, 0).toStdString();
  request.initialPath = rInitialPath;
  return request;
}

// A chosen name without an extension gets ".dat".
std::string WithDataExtension(const std::string& rPath) {
  std::string name = FileNameOf(rPath);
  if (name.find('.') == std::string::npos) return rPath + ".dat";
  return rPath;
}

// The overwrite question for a file: its name in double quotes followed by the question.
bool AllowOverwrite(const std::string& rPath) {
  std::string question = "\"" + FileNameOf(rPath) + "\"" + LangPick(gMsgOverwrite);
  return MsgBox(question, kMsgOkCancel | kMsgQuestion) == kAnswerOk;
}

}  // namespace

// The save question before data are replaced or the window closes: unchanged data go on at
// once; Yes saves and goes on only when the save succeeded, No goes on, Cancel stops.
bool frmMain::AskSaveChanges(const std::string& rQuestion) {
  if (!IsDataChanged()) return true;
  int answer = MsgBox(rQuestion, kMsgYesNoCancel | kMsgExclamation);
  if (answer == kAnswerYes) return FileSave();
  return answer == kAnswerNo;
}

void frmMain::mnuFileNew_Click() {
  if (!AskSaveChanges(GetLangSectionText("MSG", "9001"))) return;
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
  if (!AskSaveChanges(LangPick(gMsgFileModified))) return;
  // The name last chosen in this run, else the data file's folder, else the home folder.
  const std::string start = DialogStartPath(mLastDialogPath);
  // A save stopped while its data file was away from its name is settled first, so the
  // dialog lists the data file.
  SettleUnfinishedSaves(start);
  std::optional<std::string> chosen = AskFileName(DataFileDialog(false, mFileFilter, start));
  if (!chosen) return;
  mLastDialogPath = *chosen;
  // A file that is refused leaves the current name and data as they were.
  OpenDataFile(*chosen);
}

void frmMain::mnuFileSave_Click() { FileSave(); }

bool frmMain::FileSave() {
  if (gFileUntitled) return FileSaveAs();
  if (!AllowOverwrite(gDataFileName)) return false;
  return SaveDataFile();
}

void frmMain::mnuFileSaveAs_Click() { FileSaveAs(); }

bool frmMain::FileSaveAs() {
  // The data file's own path; "new.dat" for data without one, in the folder found for it.
  std::optional<std::string> chosen =
      AskFileName(DataFileDialog(true, mFileFilter, DialogStartPath(gDataFileName, mLastDialogPath)));
  if (!chosen) return false;
  std::string path = WithDataExtension(*chosen);
  // The dialog asked about the name as typed; a file under the completed name is only
  // replaced after the same question as Save.
  if (path != *chosen && std::filesystem::exists(path) && !AllowOverwrite(path)) return false;
  mLastDialogPath = path;
  // SaveDataFile takes the new name only once the files are written: a failed Save As leaves
  // the name, and so the next Save, at the file the data came from.
  // The caption names the file the next Save writes: the new one at once when it was written.
  if (!SaveDataFile(path)) return false;
  ShowCaption();
  return true;
}

void frmMain::mnuFileExit_Click() { close(); }

}  // namespace tq
