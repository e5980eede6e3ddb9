#pragma once
// The print-line model of the printed documents, on the program's printer object.
//
// Items continue on the current line until it is ended; ending it moves down by the line
// height of the size in force. Column n is n - 1 characters of the current font at the
// size in force at the move (Courier New: 12 x size twips); a position already past the
// column goes to that column of the next line. Font, size and bold stay until changed.
// The first printer step that fails stops the rest of the chain; the caller reports it
// once with its own step word through Failed(). The blocks read their captions with ReadCaption.
#include <QString>

namespace vek {

class PrintLine {
 public:
  PrintLine& Font(const QString& name);
  PrintLine& Size(double points);
  PrintLine& Bold(bool on);
  // Column n at the size in force.
  PrintLine& Column(int column);
  // The size, then column n at it.
  PrintLine& Column(int column, double points) { return Size(points).Column(column); }
  // Moves so that the text would end in the column (it starts at column + 1 - length).
  PrintLine& RightTo(int column, const QString& text) { return Column(column + 1 - int(text.size())); }
  // Prints the text; the line stays open.
  PrintLine& Text(const QString& text);
  // Prints the text (nothing by default) and ends the line.
  PrintLine& End(const QString& text = QString());

  bool Ok() const { return ok_; }
  // After a failed step: PRINTSET_ReportPrintError with the step word (status 1), true.
  bool Failed(const QString& stepWord, short& status) const;

 private:
  bool ok_ = true;
};

// A printed text of MOF-TEXT: the text of the key ("088") in the document's language on the
// text channel, without trailing blanks, into text; false after the reader's message (status 1),
// text unchanged.
bool ReadCaption(short textChannel, const char* key, short languageCode, QString& text, short& status);

}  // namespace vek
