/*
 * These functions decide which bytes of a compiled help file count as text, and they pull the
 * entries out of the contents list. HelpFileReads combines both to check the list, its first page
 * and the default page.
 */
#include "main_window/ui/help_contents.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "main_window/ui/help_window.h"

namespace tq {

QString HelpText(const QByteArray& rBytes) {
  if (rBytes.isEmpty()) return QString();
  // A single control byte rejects the whole input, such as the zero bytes of a file cut short.
  for (char c : rBytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') return QString();
  }
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder.decode(rBytes);
  // A decoding error also yields a null QString, so callers test isNull.
  return decoder.hasError() ? QString() : text;
}

QList<HelpContentsEntry> HelpContentsEntries(const QString& rToc) {
  static const QRegularExpression entry(
      "<param\\s+name=\"Name\"\\s+value=\"([^\"]*)\">\\s*<param\\s+name=\"Local\"\\s+value=\"([^\"]*)\">",
      QRegularExpression::CaseInsensitiveOption);
  QList<HelpContentsEntry> entries;
  for (auto it = entry.globalMatch(rToc); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    entries.append({match.captured(1), match.captured(2)});
  }
  return entries;
}

bool HelpFileReads(const ChmFile& rFile) {
  const QList<HelpContentsEntry> entries = HelpContentsEntries(HelpText(rFile.Read("/toc.hhc")));
  if (entries.isEmpty()) return false;
  // The place is dropped, so "file.html#new" becomes "file.html".
  const QString firstPage = entries.first().page.section('#', 0, 0);
  return !HelpText(rFile.Read(firstPage)).isNull() && !HelpText(rFile.Read("/index.html")).isNull();
}

}  // namespace tq
