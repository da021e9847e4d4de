#pragma once
// What the help window reads from a compiled help file as text: its contents list and its
// pages. A help file cut short still opens, but yields pages of zeros or nothing at all; such
// bytes are never text, so the window checks the file before it shows anything and never shows
// them.
#include <QByteArray>
#include <QList>
#include <QString>

namespace tq {

class ChmFile;

// The text that bytes of a page, a style sheet, the contents list or the topic map decode to:
// UTF-8 without errors and without control characters other than tab, line and page breaks.
// A null QString for bytes that are no such text, and for no bytes at all.
QString HelpText(const QByteArray& rBytes);

// An entry of the contents list: its title and its page ("file.html#new").
struct HelpContentsEntry {
  QString title;
  QString page;
};
// The entries of a contents list (the text of "/toc.hhc"), in order.
QList<HelpContentsEntry> HelpContentsEntries(const QString& rToc);

// Whether the file shows whole: its contents list reads as text and lists an entry, and the
// page of its first entry and the default page ("/index.html") read as text.
bool HelpFileReads(const ChmFile& rFile);

}  // namespace tq
