#pragma once
// Bar codes by font: the bar-code font is chosen and checked on the printer, the text is
// turned into the characters that font draws as bars (Code 39 or Code 128), printed like
// any text, and the documents' font is set back. One bar code is prepared at a time.
#include <QString>

namespace vek {

struct BarcodeState {
  QString selectedType;  // "039" or "128"
  QString selectedFont;  // the font name of the type (and style)
  QString encodedText;   // what BARCODES_EncodeText built
};

BarcodeState& Barcodes();

// Type 39 (style "R" regular, "E" extended) or 128 (style not read), as a number or text;
// gives the printer the type's font and reads the name back. Status 1 after a message: a
// type other than 39 and 128, a style other than E and R for type 39, a font the printer
// does not have.
void BARCODES_SelectFont(const QString& type, const QString& style, short& status);
void BARCODES_SelectFont(int type, const QString& style, short& status);
// The text for the selected type: Code 39 with "*" before and after it when startStop is
// "J" ("N" the text as it is; style E or R); Code 128 by BARCODES_EncodeCode128 (an empty
// text leaves status and encoded text as they were). Status 1 after a message.
void BARCODES_EncodeText(const QString& text, const QString& style, const QString& startStop, short& status);
// The "CODE 128" font's characters for the text (code sets B and C), with start, check and
// stop characters; empty for an empty text or one with a character outside 32-126 and 203.
QString BARCODES_EncodeCode128(const QString& text);
// The documents' font back: "COURIER NEW", 10 points, bold.
void BARCODES_RestoreFont(short& status);

}  // namespace vek
