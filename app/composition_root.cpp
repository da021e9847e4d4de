#include "app/composition_root.h"

#include <QPointer>

#include "channel_editors/ui/frm_ch_batch.h"
#include "channel_editors/ui/frm_ch_edit.h"
#include "core/app_globals.h"
#include "core/defaults.h"
#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "core/language_choice.h"
#include "core/view_hooks.h"
#include "factory_test/test_comm.h"
#include "function_settings/ui/frm_emg.h"
#include "link/link_session.h"
#include "link/link_settings.h"
#include "link/ui/link_windows.h"
#include "main_window/row_clipboard.h"
#include "main_window/ui/cell_editors.h"
#include "main_window/ui/frm_main.h"
#include "main_window/ui/help_window.h"
#include "main_window/ui/print_opener.h"
#include "main_window/window_texts.h"
#include "platform/file_io.h"
#include "platform/move_aside.h"
#include "platform/name_text.h"
#include "platform/print_output.h"
#include "platform/settings_write.h"
#include "platform/ui/qt_translations.h"
#include "platform/ui_seam.h"
#include "printing/ui/frm_print_list.h"

namespace tq {
namespace {

// The hooks in place before the window, put back when it goes (tests nest windows).
struct EarlierHooks {
  ViewHooks views;
  LinkWindow link;
  std::function<void()> editorOpener;
  std::function<void()> printList;
  FactoryLink factory;
  std::function<void()> batchEditor;
  std::function<void()> newData;
};

void InstallViewHooks(const QPointer<frmMain>& rWindow) {
  ViewHooks views;
  views.reShowListByData = [rWindow] {
    if (rWindow) rWindow->ReShowListByData();
  };
  views.reShowGrid = [rWindow](int rGrid, int rRow, int rCol) {
    if (rWindow) rWindow->ReShowGrid(rGrid, rRow, rCol);
  };
  // The grids' clipboard flags are cleared whenever the data are built anew.
  views.clearClipboardFlags = ClearClipboardFull;
  SetViewHooks(views);
}

void InstallLinkHooks(const QPointer<frmMain>& rWindow) {
  InstallLinkWindows(rWindow);  // progress and password dialogs, Qt serial ports
  LinkWindow link = CurrentLinkWindow();
  link.saveDataFile = [rWindow] {
    if (rWindow) rWindow->mnuFileSave_Click();
  };
  // The end of the embedded-information read shows what was read.
  link.showEmbeddedInfo = [rWindow] { FrmEMG(rWindow).exec(); };
  SetLinkWindow(link);
  AttachLink(nullptr, rWindow->WaitTimer.get());
}

}  // namespace

void InstallFileTellers() {
  // Told once each write that moved something aside has gone through (a failed one tells its
  // moves in the message of its failure).
  SetMovedAsideHook([](const std::vector<MovedAside>& rMoved) {
    MsgBox(MovedAsideMessage(rMoved), kMsgOkOnly + kMsgInformation);
  });
  // Told of a write that is made but whose folder could not be flushed: it stands, and may not
  // outlast a power cut.
  SetFolderNotFlushedHook([](const std::string& rPath, const std::string& rWhy) {
    MsgBox(FolderNotFlushedMessage(rPath, rWhy), kMsgOkOnly + kMsgExclamation);
  });
  SetSettingsWriteFailedHook([](const std::string& rPath, const std::string& rWhy) {
    MsgBox(SettingsNotWrittenMessage(rPath, rWhy), kMsgOkOnly + kMsgExclamation);
  });
  SetPrintOutputRefusalWords(PrintOutputRefusedMessage);
  SetNameNotTextWords(NameNotTextMessage);
}

void FollowChosenLanguage() { UseQtTranslations(gLanguage == 2 ? "zh_CN" : ""); }

void InstallLanguageFollower() { SetLanguageChosenHook(FollowChosenLanguage); }

std::unique_ptr<frmMain> MakeMainWindow() {
  auto window = std::make_unique<frmMain>();
  const QPointer<frmMain> pointer(window.get());
  const EarlierHooks earlier{SetViewHooks({}), CurrentLinkWindow(), SetChannelEditorOpener(nullptr),
                             SetPrintListOpener({}), SetFactoryLink(FactoryLinkHooks()),
                             SetBatchEditorOpener({}),
                             SetNewDataHook(ClearRadioReport)};
  FollowChosenLanguage();
  InstallHelpWindow(window.get());  // F1 and the help menu show the help window
  InstallViewHooks(pointer);
  InstallLinkHooks(pointer);
  // The grid's editor column opens the single-channel editor, unless an opener is in place
  // already (a test's own).
  SetChannelEditorOpener(earlier.editorOpener ? earlier.editorOpener : ShowChannelEditor);
  // File > Print opens the print selection.
  SetPrintListOpener([pointer] {
    FrmPrintList dialog(pointer);
    dialog.exec();
  });
  // Channel > Batch edit opens the batch editor.
  SetBatchEditorOpener([pointer] {
    FrmCHBatch dialog(pointer);
    dialog.exec();
  });
  QObject::connect(window.get(), &QObject::destroyed, [earlier] {
    AttachLink(nullptr, nullptr);
    SetViewHooks(earlier.views);
    SetLinkWindow(earlier.link);
    SetChannelEditorOpener(earlier.editorOpener);
    SetPrintListOpener(earlier.printList);
    SetFactoryLink(earlier.factory);
    SetBatchEditorOpener(earlier.batchEditor);
    SetNewDataHook(earlier.newData);
  });
  return window;
}

}  // namespace tq
