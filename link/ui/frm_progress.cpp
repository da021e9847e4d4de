#include "link/ui/frm_progress.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "core/ui/tab_order.h"
#include "link/link_session.h"

namespace tq {
namespace {
FrmProgress* gCurrentProgress = nullptr;
}

FrmProgress::FrmProgress(QWidget* rParent, bool rStartLink) : QDialog(rParent) {
  setObjectName("FrmProgress");
  KeepReadingTabOrder(this);
  // A title and nothing else: no close box, system menu, minimize or maximize button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setMinimumWidth(320);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance("100%") + 4);
  Command1 = new QPushButton("&Cancel", this);
  Command1->setObjectName("Command1");

  // The percentage text ends just before the number (a small fixed gap).
  auto* percent = new QHBoxLayout;
  percent->addStretch(1);
  percent->addWidget(Label1);
  percent->addSpacing(1);
  percent->addWidget(Label2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ProgressBar1);
  layout->addLayout(percent);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  ChangShowByLanguage();
  SetProgressValue(0);
  gCurrentProgress = this;
  if (rStartLink) StartLinkFromProgress();
}

FrmProgress::~FrmProgress() {
  if (gCurrentProgress == this) gCurrentProgress = nullptr;
}

FrmProgress* FrmProgress::Current() { return gCurrentProgress; }

void FrmProgress::ChangShowByLanguage() {
  const int mode = (gCommMode == kCommRead || gCommMode == kCommWrite) ? gCommMode : kCommRead;
  setWindowTitle(QString::fromStdString(LangPick(gMsgLinkCaption[size_t(mode)])));
  Label1->setText(QString::fromStdString(LangPick(gMsgPercent)));
}

void FrmProgress::SetProgressValue(int rValue) {
  ProgressBar1->setValue(rValue < 0 ? 0 : (rValue > 100 ? 100 : rValue));
  Label2->setText(QString::number(rValue) + "%");
}

void FrmProgress::Command1_Click() { RequestLinkAbort(); }

void FrmProgress::CloseByLink() {
  mClosed = true;
  done(QDialog::Accepted);
}

void FrmProgress::reject() {
  if (mClosed) {
    QDialog::reject();
    return;
  }
  Command1_Click();
}

// The dialog asks the window manager for no close box, but some show one anyway; there it
// does what Cancel does (the link is asked to stop and closes the dialog when it has),
// rather than nothing while the exchange runs on.
void FrmProgress::closeEvent(QCloseEvent* rEvent) {
  if (mClosed) {
    QDialog::closeEvent(rEvent);
    return;
  }
  rEvent->ignore();
  Command1_Click();
}

}  // namespace tq
