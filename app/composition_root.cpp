#include "app/composition_root.h"

#include <QPointer>

#include "core/view_hooks.h"
#include "factory_test/test_comm.h"
#include "link/link_session.h"
#include "link/ui/link_windows.h"
#include "main_window/row_clipboard.h"
#include "main_window/ui/frm_main.h"

namespace tq {
namespace {

// The hooks in place before the window, put back when it goes (tests nest windows).
struct EarlierHooks {
  ViewHooks views;
  LinkWindow link;
  FactoryLink factory;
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
  SetLinkWindow(link);
  AttachLink(nullptr, rWindow->WaitTimer.get());
}

}  // namespace

std::unique_ptr<frmMain> MakeMainWindow() {
  auto window = std::make_unique<frmMain>();
  const QPointer<frmMain> pointer(window.get());
  const EarlierHooks earlier{SetViewHooks({}), CurrentLinkWindow(), SetFactoryLink(FactoryLinkHooks())};
  InstallViewHooks(pointer);
  InstallLinkHooks(pointer);
  // The single-channel editor opener (SetChannelEditorOpener) is installed here once its
  // window exists; until then the grid's double-click on the number column opens nothing.
  QObject::connect(window.get(), &QObject::destroyed, [earlier] {
    AttachLink(nullptr, nullptr);
    SetViewHooks(earlier.views);
    SetLinkWindow(earlier.link);
    SetFactoryLink(earlier.factory);
  });
  return window;
}

}  // namespace tq
