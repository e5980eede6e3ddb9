#pragma once
// The printer object the print programs draw on, and the installed printers.
//
// Positions and sizes are twips (1440 an inch) from the top left of the page's printable
// area. A document starts with the first output (text, line, picture or page feed) and
// ends with EndDoc; KillDoc throws it away. The installed printers are the system's print
// queues followed by the PDF printer, which is always there and writes each document as a
// new PDF file into the workstation folder C:\WINNOLT\SYSTEM\PDF\. A queue's document is
// drawn the same way into a PDF file of its own, which EndDoc hands to the print service
// (PrintService.h): the document is printed only when the service has accepted it.
//
// The PDF printer's document is written under a temporary name in the PDF folder and gets
// its name only at its end, when it is whole and synced: a failed write or sync (a full
// disk) fails the end, and no file of the document stays. A document start removes the
// temporary files that killed prints left in the folder.
//
// Nothing throws: an operation that fails returns false and LastError() says why.
#include <QFont>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPdfWriter;

namespace vek {

class WholeFile;

// The operations a test can make fail once (FailNext).
enum class PrinterStep { List, Select, Orientation, Font, Text, Line, Picture, Position, NewPage, EndDoc };

class Printer {
 public:
  // The printer's orientation values.
  static constexpr int kPortrait = 1;
  static constexpr int kLandscape = 2;

  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Device names of the installed printers in the system's order, the PDF printer last.
  // False when the print service does not answer within a few seconds.
  bool Installed(QStringList& names);
  // Makes the installed printer with exactly this device name the printer. A document
  // still open on the old printer is ended first.
  bool Select(const QString& deviceName);
  QString DeviceName() const;

  // Orientation (kPortrait, kLandscape); set during a document it holds from the next page.
  bool SetOrientation(int orientation);
  int Orientation() const;
  // Printable area and paper, twips.
  double ScaleWidth() const;
  double ScaleHeight() const;
  double PaperWidth() const;
  double PaperHeight() const;

  // Font by name; FontName() gives the family actually chosen (the fonts of FontTwins.h,
  // "Courier New" and "MS Sans Serif" among them, print in their metric twins, so they read
  // back as those). The bar-code fonts "FREE 3 OF 9
  // REGULAR", "FREE 3 OF 9 EXTENDED" (Code 39 from the text's characters) and "CODE 128"
  // (one symbol per character code) are drawn as bars by the printer itself and read back
  // by those names.
  bool SetFontName(const QString& name);
  QString FontName() const;
  bool SetFontSize(double points);
  double FontSize() const;
  bool SetFontBold(bool on);
  bool FontBold() const;
  // Width of a text and height of one line in the current font, twips.
  double TextWidth(const QString& text) const;
  double TextHeight() const;

  // The print position (top of the next line of text).
  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  bool SetCurrentX(double x);
  bool SetCurrentY(double y);
  // Moves CurrentX to a 1-based column of the current font's character width; when the
  // position is already past that column, to that column of the next line.
  bool Tab(int column);

  // Prints the text at the position. endLine: the position goes to the start of the next
  // line; otherwise it stays on the line, after the text.
  bool Print(const QString& text, bool endLine = true);
  // A line; the position moves to its end.
  bool Line(double x1, double y1, double x2, double y2, double widthTwips = 15);
  bool Box(double x1, double y1, double x2, double y2, bool filled = false, double widthTwips = 15);
  // A picture (BMP and the other formats QImage reads); width and height 0 keep the
  // picture's own size. The path is a suite path.
  bool PaintPicture(const QString& suitePath, double x, double y, double width = 0, double height = 0);
  bool PaintPicture(const QImage& image, double x, double y, double width = 0, double height = 0);

  bool NewPage();
  // Ends the document. On the PDF printer: true only when its file is whole under its name.
  // On a print queue: true only when the print service has accepted the
  // job, waited for at most SubmitSeconds() with the event loop turning; false (LastError
  // the service's reason) when it refused, failed, did not answer, or stop() turned true
  // meanwhile. The document is closed either way.
  bool EndDoc(const std::function<bool()>& stop = {});
  bool KillDoc();
  bool DocumentOpen() const;
  int Page() const { return page_; }  // page number in the running document, 0 outside one

  QString LastError() const { return lastError_; }
  void ClearError() { lastError_.clear(); }
  // Host path of the last PDF file the PDF printer (or a test printer) finished (empty when none).
  QString LastOutputFile() const { return lastOutput_; }
  // The program whose documents these are; names the PDF files.
  void SetProgramName(const QString& name);

  // Tests: the installed printers are these names, each writing PDF files as the PDF
  // printer does (an empty list: no printers at all). Reset() goes back to the system's.
  void SetInstalledForTest(const QStringList& names);
  // Tests: the workstation lacks this font (a bar-code font or any other); setting it
  // then chooses a substitute, whose family is read back.
  void RemoveFontForTest(const QString& name);
  // Tests: the next call of that operation fails.
  void FailNext(PrinterStep step);
  // The longest wait for the print service to accept a document: VEK.INI of the system
  // drive, section [Skrivare], key Sekunder, default 60.
  static int SubmitSeconds();
  // Kills an open document, selects the PDF printer, default font, no test settings.
  void Reset();

 private:
  bool Fails(PrinterStep step);
  bool Fail(const QString& what);
  bool IsVirtual(const QString& deviceName) const;
  bool InstalledNames(QStringList& names);
  // The page device: a PDF writer, made on first use (it needs the application). Outside a
  // document it serves only the layout and the font metrics; in one it writes the document's
  // file (output_).
  QPdfWriter* Device() const;
  void ApplyLayout() const;
  QFont CurrentFont() const;
  void ApplyFont();
  bool BeginDocument();
  enum class BarFont { None, Code39, Code39Extended, Code128 };
  // The bars of a text in the bar-code font: (start, width) of each bar in modules, and
  // the text's width in modules.
  int BarModules(const QString& text, QList<QPair<int, int>>* bars) const;
  double ModuleWidth() const;
  double DevPerTwip() const;
  // Ends the painter and the document's writer; the document's file stays as it is.
  bool EndPainting();
  // Puts the PDF printer's document under the first free name of its stem.
  bool CommitPdfFile(WholeFile& file);
  QString FileFailure(const WholeFile& file) const;
  QString DocumentTitle() const;

  mutable std::unique_ptr<QPdfWriter> device_;
  std::unique_ptr<QPainter> painter_;
  QString deviceName_;
  bool virtual_ = true;  // the PDF printer and test printers: files in the PDF folder, no queue
  int orientation_ = kPortrait;
  QString fontName_;
  double fontSize_ = 10;
  bool bold_ = false;
  BarFont barFont_ = BarFont::None;
  QStringList removedFonts_;
  double x_ = 0;
  double y_ = 0;
  int page_ = 0;
  // The running document's file, written whole or not at all, and the stem of its PDF name.
  std::unique_ptr<WholeFile> output_;
  QString pdfStem_;
  QString lastOutput_;
  QString lastError_;
  QString programName_;
  std::optional<QStringList> testPrinters_;
  std::optional<PrinterStep> failNext_;
};

// The program's printer object.
Printer& ThePrinter();

// Device name of the always installed PDF printer.
QString PdfPrinterName();
// The suite folder the PDF printer writes to: system drive + "\WINNOLT\SYSTEM\PDF\".
QString PdfFolder();

}  // namespace vek
