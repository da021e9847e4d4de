#include "main_window/ui/help_window.h"

#include <chm_lib.h>
#include <unistd.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "main_window/ui/help_contents.h"
#include "platform/file_io.h"
#include "platform/ui/screen_areas.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

QPointer<HelpWindow> gHelpWindow;
QPointer<QWidget> gHelpOwner;

constexpr const char* kScheme = "chm";

// The page of a source ("file.html#open").
QString PageOf(const QUrl& rSource) {
  QString page = rSource.path().mid(1);
  if (rSource.hasFragment()) page += "#" + rSource.fragment();
  return page;
}

QString NormalPath(QString rPath) {
  if (!rPath.startsWith('/')) rPath.prepend('/');
  return rPath;
}

}  // namespace

// --- ChmFile ------------------------------------------------------------------------------

ChmFile::~ChmFile() {
  if (mHandle) chm_close(mHandle);
}

bool ChmFile::Open(const std::string& rPath) {
  if (mHandle) chm_close(mHandle);
  mHandle = nullptr;
  // The library opens the file by its name and would wait on a FIFO or device swapped in
  // there. It is handed the file this open found regular, by the name of its descriptor,
  // which reopens that very file at once.
  std::string error;
  const int fd = OpenRegularFile(rPath, error);
  if (fd < 0) return false;
  mHandle = chm_open(("/proc/self/fd/" + std::to_string(fd)).c_str());
  ::close(fd);  // the library keeps a descriptor of its own
  return mHandle != nullptr;
}

QByteArray ChmFile::Read(const QString& rPath) const {
  if (!mHandle) return {};
  chmUnitInfo unit;
  if (chm_resolve_object(mHandle, NormalPath(rPath).toUtf8().constData(), &unit) !=
      CHM_RESOLVE_SUCCESS)
    return {};
  if (unit.length > 16 * 1024 * 1024) return {};  // no page of ours is anywhere near this
  QByteArray bytes(qsizetype(unit.length), '\0');
  LONGINT64 got = chm_retrieve_object(mHandle, &unit, reinterpret_cast<unsigned char*>(bytes.data()),
                                      0, LONGINT64(unit.length));
  // Fewer bytes than the file's own index names: the file is cut short there.
  if (got != LONGINT64(unit.length)) return {};
  return bytes;
}

// --- ChmBrowser ---------------------------------------------------------------------------

QVariant ChmBrowser::loadResource(int rType, const QUrl& rUrl) {
  if (!mFile || (rUrl.scheme() != kScheme && !rUrl.scheme().isEmpty()))
    return QVariant();  // nothing outside the help file is loaded
  QByteArray bytes = mFile->Read(rUrl.path());
  if (bytes.isEmpty()) return QVariant();
  if (rType == QTextDocument::HtmlResource || rType == QTextDocument::StyleSheetResource) {
    const QString text = HelpText(bytes);  // damaged bytes are never shown as a page
    return text.isNull() ? QVariant() : QVariant(text);
  }
  return bytes;
}

// --- HelpWindow ---------------------------------------------------------------------------

// A window of dialog type: the window system keeps such a window above the window it is
// transient for (its owner, or the modal dialog it serves), where a plain window is buried by
// a click on that window.
HelpWindow::HelpWindow(QWidget* rOwner)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      mOwner(rOwner) {
  setObjectName("HelpWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window alone
  resize(760, 540);
  mSplitter = new QSplitter(this);
  mContents = new QListWidget(mSplitter);
  mContents->setObjectName("HelpContents");
  mBrowser = new ChmBrowser(mSplitter);
  mBrowser->setObjectName("HelpBrowser");
  mBrowser->setOpenExternalLinks(false);
  mBrowser->setOpenLinks(true);
  mSplitter->setStretchFactor(1, 3);
  mSplitter->setSizes({180, 580});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(mSplitter);
  connect(mContents, &QListWidget::itemClicked, this, [this](QListWidgetItem* rItem) {
    mBrowser->setSource(QUrl(QString(kScheme) + ":/" + rItem->data(Qt::UserRole).toString()));
  });
  // The browser tells the new source before source() returns it.
  connect(mBrowser, &QTextBrowser::sourceChanged, this, [this](const QUrl& rSource) {
    setWindowTitle(mBrowser->documentTitle());
    MarkShownPage(PageOf(rSource));
  });
}

QWidget* HelpWindow::FollowTopWindow() {
  // A message box is answered, not helped: the window keeps serving the window under it, and
  // so stays below the box, which needs the user first.
  QWidget* modal = QApplication::activeModalWidget();
  while (qobject_cast<QMessageBox*>(modal)) modal = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
  QWidget* anchor = modal && modal != this ? modal->window() : (mOwner ? mOwner->window() : nullptr);
  if (anchor && !anchor->windowHandle()) anchor = nullptr;
  QWindow* top = anchor ? anchor->windowHandle() : nullptr;
  if (!windowHandle()) create();
  if (windowHandle() && windowHandle()->transientParent() != top) {
    // The window system learns a new transient parent when the window is mapped; mapped
    // again, the window leaves the focus where it is.
    const bool shown = isVisible();
    if (shown) hide();
    windowHandle()->setTransientParent(top);
    if (shown) {
      setAttribute(Qt::WA_ShowWithoutActivating);
      show();
      setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
  }
  if (anchor != mServed) {
    if (mServed) mServed->removeEventFilter(this);
    mServed = anchor;
    if (anchor) anchor->installEventFilter(this);
  }
  return anchor;
}

void HelpWindow::KeepAbove() {
  if (!isVisible()) return;
  FollowTopWindow();
  raise();
}

// The window serves the window it is the transient child of. It goes above it again when that
// window becomes the active one, once the window manager has raised it; and when that window
// is hidden (a message box closed, a dialog ended), it serves the window on top then.
bool HelpWindow::eventFilter(QObject* rWatched, QEvent* rEvent) {
  if (rWatched == mServed) {
    switch (rEvent->type()) {
      case QEvent::WindowActivate:
      case QEvent::Hide:
        QTimer::singleShot(0, this, [this] { KeepAbove(); });
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(rWatched, rEvent);
}

// The window opens beside the window it serves, within that screen's available area: in the
// room beside it, narrowed to that room where needed, else where it covers the fewest of that
// window's buttons (see PlaceBeside in the screen helpers).
void HelpWindow::PlaceBeside(QWidget* rAnchor) {
  const bool anchored = rAnchor && rAnchor->isVisible();
  const QRect served = anchored ? rAnchor->geometry().marginsAdded(WindowFrameExtents(rAnchor)) : QRect();
  const QRect free = anchored ? ScreenAreaOf(served) : AvailableScreenAreas().first();
  const QMargins frame = WindowFrameExtents(this);
  const QSize preferred = QSize(760, 540).grownBy(frame);
  QRect place;
  if (anchored) {
    QList<QRect> buttons;
    for (QAbstractButton* button : rAnchor->findChildren<QAbstractButton*>())
      if (button->isVisible()) buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    place = tq::PlaceBeside(served, buttons, preferred, QSize(kNarrowest, kLowest), free);
  } else {
    place = QRect(QPoint(), preferred.boundedTo(free.size()));
    place.moveCenter(free.center());
  }
  const QSize least = minimumSizeHint().grownBy(frame);
  place.setSize(place.size().expandedTo(least));
  setGeometry(place.marginsRemoved(frame));
  mPlacedBeside = anchored ? rAnchor : nullptr;
}

void HelpWindow::Present() {
  QWidget* anchor = FollowTopWindow();
  if (!isVisible() || anchor != mPlacedBeside) PlaceBeside(anchor);
  show();
  raise();
  activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* rEvent) {
  if (rEvent->key() == Qt::Key_Escape && rEvent->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(rEvent);
}

// The contents entry of the page shown is the current one: the entry of the page and place
// itself, else that of its page; none when the contents do not list the page.
void HelpWindow::MarkShownPage(const QString& rShown) {
  const QString page = rShown.section('#', 0, 0);
  int row = -1;
  for (int i = 0; i < mContents->count(); ++i) {
    const QString entry = mContents->item(i)->data(Qt::UserRole).toString();
    if (entry == rShown) {
      row = i;
      break;
    }
    if (row < 0 && entry.section('#', 0, 0) == page) row = i;
  }
  if (row < 0) {
    mContents->setCurrentRow(-1);
    mContents->clearSelection();
    return;
  }
  mContents->setCurrentRow(row);
  mContents->scrollToItem(mContents->item(row));
}

bool HelpWindow::event(QEvent* rEvent) {
  // A modal dialog opened while the window is shown blocks it: once the dialog's own showing
  // is done, the window becomes that dialog's transient child, which the dialog does not block.
  // (A message box blocks it until the box is answered.)
  if (rEvent->type() == QEvent::WindowBlocked)
    QTimer::singleShot(0, this, [this] { FollowTopWindow(); });
  return QWidget::event(rEvent);
}

bool HelpWindow::ShowTopic(const std::string& rFile, int rTopic) {
  if (rFile != mFileName || !mFile) {
    auto file = std::make_unique<ChmFile>();
    if (!file->Open(rFile) || !HelpFileReads(*file)) {
      MsgBox("The help file cannot be opened:\n" + rFile, kMsgOkOnly | kMsgExclamation);
      return false;
    }
    mFile = std::move(file);
    mFileName = rFile;
    mBrowser->SetFile(mFile.get());
    mBrowser->clearHistory();
    LoadTopicMap();
    LoadContents();
  }
  mBrowser->setSource(QUrl(QString(kScheme) + ":/" + PageOfTopic(rTopic)));
  return true;
}

void HelpWindow::LoadTopicMap() {
  mTopics.clear();
  const QString text = HelpText(mFile->Read("/context.map"));
  for (const QString& line : text.split('\n')) {
    QStringList parts = line.simplified().split(' ');
    bool ok = false;
    int topic = parts.size() == 2 ? parts[0].toInt(&ok) : 0;
    if (ok) mTopics.insert(topic, parts[1]);
  }
}

void HelpWindow::LoadContents() {
  mContents->clear();
  for (const HelpContentsEntry& entry : HelpContentsEntries(HelpText(mFile->Read("/toc.hhc")))) {
    auto* item = new QListWidgetItem(entry.title, mContents);
    item->setData(Qt::UserRole, entry.page);
  }
  // The contents list is as wide as its longest title, so that every title reads whole.
  int listWidth = std::max(180, mContents->sizeHintForColumn(0) + 2 * mContents->frameWidth() + 8);
  int total = std::max(mSplitter->width(), 760);
  mSplitter->setSizes({listWidth, std::max(total - listWidth, 200)});
}

QString HelpWindow::PageOfTopic(int rTopic) const {
  if (mTopics.contains(rTopic)) return mTopics.value(rTopic);
  return mTopics.value(0, "index.html");
}

QString HelpWindow::CurrentPage() const { return PageOf(mBrowser->source()); }

void InstallHelpWindow(QWidget* rOwner) {
  gHelpOwner = rOwner;
  UiHandler handler = SetUiHandler({});
  if (!handler.help) {
    handler.help = [](const HelpRequest& rRequest) {
      if (!gHelpWindow) {
        gHelpWindow = new HelpWindow(gHelpOwner);
        // The window has no parent widget: it goes with its owner.
        if (gHelpOwner) QObject::connect(gHelpOwner, &QObject::destroyed, [] { delete gHelpWindow.data(); });
      }
      if (gHelpWindow->ShowTopic(rRequest.file, rRequest.topic)) gHelpWindow->Present();
    };
  }
  SetUiHandler(std::move(handler));
}

HelpWindow* OpenHelpWindow() { return gHelpWindow; }

}  // namespace tq
