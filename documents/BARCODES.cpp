/*
 * Prepares bar codes as printer text: a font is selected, a text is translated into that font's
 * characters, and the documents' font is put back. BARCODES_SelectFont has to come first, because
 * BARCODES_EncodeText goes by the type it leaves in the shared state. Nothing here prints; the
 * result waits in encodedText. Code 128 takes the most work, with its switches between single
 * characters and digit pairs and its check symbol.
 */
#include "documents/BARCODES.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/printer/Printer.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

// The runtime's number for a failing font.
constexpr int kFontErrorNumber = 482;

// A symbol value as the "CODE 128" font's character.
QChar Code128Char(int value) { return QChar(value < 95 ? value + 32 : value + 105); }

// Symbol values 0 to 94 sit at characters 32 to 126 and higher ones start at 200, so the
// characters between have no symbol. 203 stands for value 98.
bool Encodable(QChar c) {
  const ushort u = c.unicode();
  return (u >= 32 && u <= 126) || u == 203;
}

// A range reaching past the end of the text is false, so callers need no length check of their
// own.
bool Digits(const QString& text, qsizetype from, qsizetype count) {
  if (from + count > text.size()) return false;
  for (qsizetype k = from; k < from + count; ++k)
    if (text[k] < QChar('0') || text[k] > QChar('9')) return false;
  return true;
}

void WrongSelectParameter(const QString& idString, const QString& style) {
  const QString& pb = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen BARCODES för STRECKKODER får FELAKTIG parameter!") + pb +
                           "IdString: " + idString + pb + "BkString: " + style,
                       3);
}

}  // namespace

BarcodeState& Barcodes() { return ProgramRecord<BarcodeState>(); }

void BARCODES_SelectFont(int type, const QString& style, short& status) {
  BARCODES_SelectFont(QString::number(type), style, status);
}

// The type is stored before the style and font are checked, so a caller must look at status before
// encoding.
void BARCODES_SelectFont(const QString& type, const QString& style, short& status) {
  BarcodeState& b = Barcodes();
  const FrameState& f = Frame();
  const QString idString = QString(type).remove(' ');
  if (idString.size() > 3) {
    // The three-character type field cannot hold it.
    AUTOMORE_ReportError(QString::fromUtf8("Funktionen INITIERING av STRECKKODER via FONTNAME kan EJ utföras!"));
    status = 1;
    return;
  }
  // "39" and " 39" both become "039"; an empty type becomes "000" and is refused below.
  b.selectedType = idString.rightJustified(3, '0');
  if (b.selectedType == "039" && (style == "E" || style == "R")) {
    b.selectedFont = style == "E" ? "FREE 3 OF 9 EXTENDED" : "FREE 3 OF 9 REGULAR";
  } else if (b.selectedType == "128") {
    b.selectedFont = "CODE 128";
  } else {
    // A Code 39 style other than E or R is refused too: no font is left to chance.
    WrongSelectParameter(idString, style);
    status = 1;
    return;
  }
  Printer& p = ThePrinter();
  if (!p.SetFontName(b.selectedFont)) {
    p.ClearError();
    AUTOMORE_ReportError(QString::fromUtf8("Funktionen INITIERING av STRECKKODER via FONTNAME kan EJ utföras!"));
    status = 1;
    return;
  }
  // Setting a font can succeed with another one in its place, so the name is read back. Only that
  // name is put in capitals, which means the names assigned above must stay in capitals.
  if (p.FontName().toUpper() != b.selectedFont) {
    const QString& pb = f.paragraphBreak;
    AUTOMORE_ShowMessage(QString::fromUtf8("Angiven FONT kan EJ tilldelas WINDOWS för KONTROLL-utskrift!") + pb +
                             QString::fromUtf8("Kontrollera FONTEN på C:\\WINDOWS\\FONTS-katalogen!") + pb +
                             "Fontfilen: " + b.selectedFont + pb + "BkString: " + style,
                         3);
    status = 1;
    return;
  }
  status = 0;
  AUTOMORE_DoEvents();
}

void BARCODES_EncodeText(const QString& text, const QString& style, const QString& startStop, short& status) {
  BarcodeState& b = Barcodes();
  if (b.selectedType == "039" && (style == "R" || style == "E") && (startStop == "J" || startStop == "N")) {
    b.encodedText = startStop == "J" ? "*" + text + "*" : text;
    status = 0;
    return;
  }
  if (b.selectedType == "128") {
    if (text.isEmpty()) return;
    b.encodedText = BARCODES_EncodeCode128(text);
    status = 0;
    return;
  }
  const QString& pb = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen BARCODES för KALKYLERING får FELAKTIG parameter!") + pb +
                           "PubBarCodes: " + b.selectedType + pb + "BkString: " + style + pb + "SkString: " + startStop,
                       3);
  status = 1;
}

// Set B writes one character per symbol, set C one symbol per digit pair. "1234" becomes start
// 105, then 12 and 34, check 82 and stop 106.
QString BARCODES_EncodeCode128(const QString& text) {
  if (text.isEmpty()) return {};
  for (QChar c : text)
    if (!Encodable(c)) return {};

  const qsizetype n = text.size();
  QString out;
  bool setC = false;
  qsizetype i = 0;  // 0-based: position i + 1 of the text
  while (i < n) {
    if (!setC) {
      // Four digits at the start or for the last four characters, six elsewhere.
      const qsizetype need = (i == 0 || i + 4 == n) ? 4 : 6;
      // In "A12345" five digits follow the A, too few for a switch, so 1 is written in set B and
      // the last four go as pairs 23 and 45.
      if (Digits(text, i, need)) {
        out += Code128Char(i == 0 ? 105 : 99);
        setC = true;
      } else if (i == 0) {
        out += Code128Char(104);
      }
    }
    if (setC) {
      if (Digits(text, i, 2)) {
        out += Code128Char(text.mid(i, 2).toInt());
        i += 2;
        continue;
      }
      // Less than a digit pair is left at this point, so the current character is written in set B
      // straight away.
      out += Code128Char(100);
      setC = false;
    }
    out += text[i];
    ++i;
  }

  // Undoes Code128Char: 126 gives 94, 200 gives 95 and 210 gives 105.
  auto value = [](QChar c) { return c.unicode() < 127 ? c.unicode() - 32 : c.unicode() - 105; };
  int sum = value(out[0]);
  // The start symbol is counted once through the initial sum, as its weight in the loop is 0. For
  // "1234" that is 105 + 1 * 12 + 2 * 34 = 185, and 185 mod 103 is 82.
  for (qsizetype k = 1; k <= out.size(); ++k) sum = (sum + int(k - 1) * value(out[k - 1])) % 103;
  out += Code128Char(sum);
  out += Code128Char(106);
  return out;
}

void BARCODES_RestoreFont(short& status) {
  Printer& p = ThePrinter();
  status = 0;
  // The chain stops at the first setting that fails, so the error text saved below belongs to that
  // one. It has to be read before ClearError.
  if (!(p.SetFontName("COURIER NEW") && p.SetFontBold(true) && p.SetFontSize(10))) {
    const FrameState& f = Frame();
    Frame().pendingError = {kFontErrorNumber, f.programName.trimmed(), p.LastError()};
    p.ClearError();
    AUTOMORE_ReportRuntimeError(QString::fromUtf8("Modulen BARCODES kan EJ urföra INITIERING av FONT-namnet!"));
    status = 1;
    return;
  }
  AUTOMORE_DoEvents();
}

}  // namespace vek
