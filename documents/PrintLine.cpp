/*
 * Passes each step of a chained line to the shared printer until one fails; ok_ then stays false
 * and later steps are skipped.
 */
#include "documents/PrintLine.h"

#include "frame/PRINTSET.h"
#include "platform/printer/Printer.h"
#include "records/MOF/MOFSPRAK.h"

namespace vek {

PrintLine& PrintLine::Font(const QString& name) {
  ok_ = ok_ && ThePrinter().SetFontName(name);
  return *this;
}

PrintLine& PrintLine::Size(double points) {
  ok_ = ok_ && ThePrinter().SetFontSize(points);
  return *this;
}

PrintLine& PrintLine::Bold(bool on) {
  ok_ = ok_ && ThePrinter().SetFontBold(on);
  return *this;
}

PrintLine& PrintLine::Column(int column) {
  // Right-aligned text can ask for a column below 1: RightTo(104) with 110 characters gives -5,
  // which becomes 1.
  ok_ = ok_ && ThePrinter().Tab(column < 1 ? 1 : column);
  return *this;
}

PrintLine& PrintLine::Text(const QString& text) {
  ok_ = ok_ && ThePrinter().Print(text, false);
  return *this;
}

PrintLine& PrintLine::End(const QString& text) {
  ok_ = ok_ && ThePrinter().Print(text, true);
  return *this;
}

bool PrintLine::Failed(const QString& stepWord, short& status) const {
  if (ok_) return false;
  PRINTSET_ReportPrintError(stepWord, status);
  return true;
}

bool ReadCaption(short textChannel, const char* key, short languageCode, QString& text, short& status) {
  // Goes in as the key and comes back as the text; the copy keeps the caller's text intact on
  // failure.
  QString read = QString::fromLatin1(key);
  MOFSPRAK_ReadText(textChannel, read, languageCode, status);
  if (status != 0) return false;
  text = read;
  return true;
}

}  // namespace vek
