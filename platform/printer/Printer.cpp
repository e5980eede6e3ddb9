#include "platform/printer/Printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstring>

#include "platform/Clock.h"
#include "platform/FileWrite.h"
#include "platform/HostPath.h"
#include "platform/printer/FontTwins.h"
#include "platform/UserSettings.h"
#include "platform/printer/PrintService.h"

namespace vek {
namespace {

const char* const kDefaultFont = "Courier New";
constexpr double kDefaultSize = 10;
// The PDF printer's unprintable edge, as a laser printer has one: 1/4 inch all round.
constexpr double kPdfMarginPoints = 18;
constexpr int kDefaultSubmitSeconds = 60;

QString StepName(PrinterStep step) {
  switch (step) {
    case PrinterStep::List: return QString::fromUtf8("LISTA skrivare");
    case PrinterStep::Select: return QString::fromUtf8("VAL av skrivare");
    case PrinterStep::Orientation: return QString::fromUtf8("ORIENTERING");
    case PrinterStep::Font: return QString::fromUtf8("FONT");
    case PrinterStep::Text: return QString::fromUtf8("UTSKRIFT av text");
    case PrinterStep::Line: return QString::fromUtf8("LINJE");
    case PrinterStep::Picture: return QString::fromUtf8("BILD");
    case PrinterStep::Position: return QString::fromUtf8("POSITION");
    case PrinterStep::NewPage: return QString::fromUtf8("SIDBYTE");
    case PrinterStep::EndDoc: return QString::fromUtf8("AVSLUT av dokument");
  }
  return {};
}

// Code 39: per character nine elements, bar first, "w" wide (three modules), "n" narrow.
const char* Code39Pattern(QChar c) {
  static const char* const kChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%";
  static const char* const kPatterns[] = {
      "nnnwwnwnn", "wnnwnnnnw", "nnwwnnnnw", "wnwwnnnnn", "nnnwwnnnw", "wnnwwnnnn", "nnwwwnnnn",
      "nnnwnnwnw", "wnnwnnwnn", "nnwwnnwnn", "wnnnnwnnw", "nnwnnwnnw", "wnwnnwnnn", "nnnnwwnnw",
      "wnnnwwnnn", "nnwnwwnnn", "nnnnnwwnw", "wnnnnwwnn", "nnwnnwwnn", "nnnnwwwnn", "wnnnnnnww",
      "nnwnnnnww", "wnwnnnnwn", "nnnnwnnww", "wnnnwnnwn", "nnwnwnnwn", "nnnnnnwww", "wnnnnnwwn",
      "nnwnnnwwn", "nnnnwnwwn", "wwnnnnnnw", "nwwnnnnnw", "wwwnnnnnn", "nwnnwnnnw", "wwnnwnnnn",
      "nwwnwnnnn", "nwnnnnwnw", "wwnnnnwnn", "nwwnnnwnn", "nwnnwnwnn", "nwnwnwnnn", "nwnwnnnwn",
      "nwnnnwnwn", "nnnwnwnwn"};
  const char* hit = c.unicode() < 128 ? std::strchr(kChars, char(c.unicode())) : nullptr;
  return hit && *hit ? kPatterns[hit - kChars] : nullptr;
}

// The Code 39 characters that draw one character of the extended font (full ASCII as
// pairs); the asterisk stays the start and stop character.
QString Code39Extended(QChar c) {
  const ushort u = c.unicode();
  if (u == '*' || u == ' ' || u == '-' || u == '.' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))
    return QString(c);
  if (u == 0) return "%U";
  if (u <= 26) return QString("$") + QChar('A' + u - 1);
  if (u <= 31) return QString("%") + QChar('A' + u - 27);
  if (u >= '!' && u <= ',') return QString("/") + QChar('A' + u - '!');
  if (u == '/') return "/O";
  if (u == ':') return "/Z";
  if (u >= ';' && u <= '?') return QString("%") + QChar('F' + u - ';');
  if (u == '@') return "%V";
  if (u >= '[' && u <= '_') return QString("%") + QChar('K' + u - '[');
  if (u == '`') return "%W";
  if (u >= 'a' && u <= 'z') return QString("+") + QChar('A' + u - 'a');
  if (u >= '{' && u <= 127) return QString("%") + QChar('P' + u - '{');
  return {};
}

// Code 128: bar and space widths in modules of the symbol values 0 to 106 (106 the stop).
const char* Code128Pattern(int value) {
  static const char* const kPatterns[] = {
      "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
      "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
      "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
      "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
      "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
      "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
      "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
      "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
      "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
      "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
      "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
  return value >= 0 && value <= 106 ? kPatterns[value] : nullptr;
}

// The symbol value a character of the "CODE 128" font draws: codes 32 to 126 the values 0
// to 94, codes 200 to 211 the values 95 to 106; -1 for a character without a symbol.
int Code128Value(QChar c) {
  const int u = c.unicode();
  if (u >= 32 && u <= 126) return u - 32;
  if (u >= 200 && u <= 211) return u - 105;
  return -1;
}

const char* const kCode39Regular = "FREE 3 OF 9 REGULAR";
const char* const kCode39Extended = "FREE 3 OF 9 EXTENDED";
const char* const kCode128 = "CODE 128";

// Program names end up in file names: keep them to plain characters.
QString FileSafe(const QString& name) {
  QString out;
  for (QChar c : name.trimmed()) {
    const bool plain = c.unicode() < 128 && (c.isLetterOrNumber() || c == '-' || c == '_');
    out += plain ? c : QChar('_');
  }
  return out.isEmpty() ? QStringLiteral("VEK") : out;
}

}  // namespace

QString PdfPrinterName() { return QStringLiteral("PDF-skrivare"); }

QString PdfFolder() { return SystemDrive() + "\\WINNOLT\\SYSTEM\\PDF\\"; }

Printer& ThePrinter() {
  // Never destroyed: a document must not be finished after the application is gone.
  static Printer* printer = new Printer;
  return *printer;
}

Printer::Printer() { Reset(); }

Printer::~Printer() = default;

void Printer::Reset() {
  if (DocumentOpen()) KillDoc();
  painter_.reset();
  device_.reset();
  deviceName_ = PdfPrinterName();
  virtual_ = true;
  orientation_ = kPortrait;
  fontName_ = kDefaultFont;
  fontSize_ = kDefaultSize;
  bold_ = false;
  barFont_ = BarFont::None;
  removedFonts_.clear();
  x_ = y_ = 0;
  page_ = 0;
  output_.reset();
  pdfStem_.clear();
  lastOutput_.clear();
  lastError_.clear();
  programName_.clear();
  testPrinters_.reset();
  failNext_.reset();
}

void Printer::SetInstalledForTest(const QStringList& names) { testPrinters_ = names; }
void Printer::FailNext(PrinterStep step) { failNext_ = step; }
void Printer::RemoveFontForTest(const QString& name) { removedFonts_ << name.trimmed().toUpper(); }
void Printer::SetProgramName(const QString& name) { programName_ = name; }

QString Printer::DocumentTitle() const {
  return programName_.isEmpty() ? QCoreApplication::applicationName() : programName_;
}

bool Printer::Fail(const QString& what) {
  lastError_ = what;
  return false;
}

bool Printer::Fails(PrinterStep step) {
  if (!failNext_ || *failNext_ != step) return false;
  failNext_.reset();
  Fail("SKRIVAR-fel vid " + StepName(step));
  return true;
}

bool Printer::IsVirtual(const QString& deviceName) const {
  return testPrinters_.has_value() || deviceName == PdfPrinterName();
}

bool Printer::InstalledNames(QStringList& names) {
  if (testPrinters_) {
    names = *testPrinters_;
    return true;
  }
  QString error;
  QStringList queues;
  if (!printservice::Queues(queues, error)) return Fail(error);
  names = queues;
  names << PdfPrinterName();
  return true;
}

bool Printer::Installed(QStringList& names) {
  if (Fails(PrinterStep::List)) return false;
  return InstalledNames(names);
}

bool Printer::Select(const QString& deviceName) {
  if (Fails(PrinterStep::Select)) return false;
  QStringList names;
  if (!InstalledNames(names)) return false;
  if (!names.contains(deviceName)) return Fail(QString::fromUtf8("Ingen INSTALLERAD skrivare heter '") + deviceName + "'");
  if (DocumentOpen() && !EndDoc()) return false;
  deviceName_ = deviceName;
  virtual_ = IsVirtual(deviceName);
  device_.reset();
  return true;
}

QString Printer::DeviceName() const { return deviceName_; }

// A PDF writer, never a QPrinter: making a QPrinter asks the print service for its default
// printer, and a print server that hangs would hold the program there.
QPdfWriter* Printer::Device() const {
  if (!device_) {
    // No file: outside a document the writer serves the layout and the metrics only.
    device_ = std::make_unique<QPdfWriter>(QString());
    // One device unit a twip: every whole point size is a whole pixel size, so the
    // columns of a fixed-pitch font keep their width along the line.
    device_->setResolution(1440);
    ApplyLayout();
  }
  return device_.get();
}

void Printer::ApplyLayout() const {
  const auto orientation = orientation_ == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (!DocumentOpen()) {
    // A queue's document is the PDF printer's, page for page: A4 with its margins.
    const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
    device_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Point));
  } else {
    device_->setPageOrientation(orientation);
  }
}

int Printer::SubmitSeconds() {
  QString text;
  ReadUserSetting(HostPath(SystemDrive() + "\\WINNOLT\\SYSTEM\\VEK.INI"), "Skrivare", QString(), "Sekunder",
                  QString::number(kDefaultSubmitSeconds), text);
  bool ok = false;
  const int seconds = text.trimmed().toInt(&ok);
  return ok && seconds > 0 ? seconds : kDefaultSubmitSeconds;
}

double Printer::DevPerTwip() const { return Device()->resolution() / 1440.0; }

bool Printer::SetOrientation(int orientation) {
  if (Fails(PrinterStep::Orientation)) return false;
  if (orientation != kPortrait && orientation != kLandscape) return Fail("FELAKTIG orientering");
  orientation_ = orientation;
  Device();
  ApplyLayout();
  return true;
}

int Printer::Orientation() const { return orientation_; }

double Printer::ScaleWidth() const { return Device()->pageLayout().paintRect(QPageLayout::Point).width() * 20; }
double Printer::ScaleHeight() const { return Device()->pageLayout().paintRect(QPageLayout::Point).height() * 20; }
double Printer::PaperWidth() const { return Device()->pageLayout().fullRect(QPageLayout::Point).width() * 20; }
double Printer::PaperHeight() const { return Device()->pageLayout().fullRect(QPageLayout::Point).height() * 20; }

QFont Printer::CurrentFont() const {
  // A removed font is one the system must not find either: the substitute prints.
  QFont font(removedFonts_.contains(fontName_.trimmed().toUpper()) ? QStringLiteral("Sans Serif")
                                                                   : FontTwin(fontName_));
  font.setPointSizeF(fontSize_);
  font.setBold(bold_);
  return font;
}

void Printer::ApplyFont() {
  if (DocumentOpen()) painter_->setFont(QFont(CurrentFont(), Device()));
}

bool Printer::SetFontName(const QString& name) {
  if (Fails(PrinterStep::Font)) return false;
  if (name.trimmed().isEmpty()) return Fail("FELAKTIGT fontnamn");
  fontName_ = name;
  const QString key = name.trimmed().toUpper();
  barFont_ = BarFont::None;
  if (!removedFonts_.contains(key)) {
    if (key == kCode39Regular) barFont_ = BarFont::Code39;
    if (key == kCode39Extended) barFont_ = BarFont::Code39Extended;
    if (key == kCode128) barFont_ = BarFont::Code128;
  }
  ApplyFont();
  return true;
}

QString Printer::FontName() const {
  switch (barFont_) {
    case BarFont::Code39: return kCode39Regular;
    case BarFont::Code39Extended: return kCode39Extended;
    case BarFont::Code128: return kCode128;
    case BarFont::None: break;
  }
  return QFontInfo(CurrentFont()).family();
}

// A bar-code module: 28 twips at 40 points, so that a delivery-note number in Code 39
// fits left of the head's date column and scans at 300 dots an inch.
double Printer::ModuleWidth() const { return fontSize_ * 0.7; }

int Printer::BarModules(const QString& text, QList<QPair<int, int>>* bars) const {
  int at = 0;
  auto addElements = [&](const char* widths, bool narrowWide) {
    for (int i = 0; widths[i]; ++i) {
      const int width = narrowWide ? (widths[i] == 'w' ? 3 : 1) : widths[i] - '0';
      if (i % 2 == 0 && bars) bars->append({at, width});
      at += width;
    }
  };
  for (QChar c : text) {
    if (barFont_ == BarFont::Code128) {
      if (const char* pattern = Code128Pattern(Code128Value(c))) addElements(pattern, false);
      continue;
    }
    const QString symbols = barFont_ == BarFont::Code39Extended ? Code39Extended(c) : QString(c.toUpper());
    for (QChar s : symbols) {
      if (const char* pattern = Code39Pattern(s)) {
        addElements(pattern, true);
        at += 1;  // the narrow gap between two characters
      }
    }
  }
  return at;
}

bool Printer::SetFontSize(double points) {
  if (Fails(PrinterStep::Font)) return false;
  if (!(points > 0 && points <= 2048)) return Fail("FELAKTIG fontstorlek");
  fontSize_ = points;
  ApplyFont();
  return true;
}

double Printer::FontSize() const { return fontSize_; }

bool Printer::SetFontBold(bool on) {
  if (Fails(PrinterStep::Font)) return false;
  bold_ = on;
  ApplyFont();
  return true;
}

bool Printer::FontBold() const { return bold_; }

double Printer::TextWidth(const QString& text) const {
  if (barFont_ != BarFont::None) return BarModules(text, nullptr) * ModuleWidth();
  return QFontMetricsF(CurrentFont(), Device()).horizontalAdvance(text) / DevPerTwip();
}

double Printer::TextHeight() const { return QFontMetricsF(CurrentFont(), Device()).height() / DevPerTwip(); }

bool Printer::SetCurrentX(double x) {
  if (Fails(PrinterStep::Position)) return false;
  x_ = x;
  return true;
}

bool Printer::SetCurrentY(double y) {
  if (Fails(PrinterStep::Position)) return false;
  y_ = y;
  return true;
}

bool Printer::Tab(int column) {
  if (Fails(PrinterStep::Position)) return false;
  if (column < 1) return Fail("FELAKTIG kolumn");
  // A column is one character of the font in whole twips, as the layouts count them
  // (Courier New at s points: 12 x s).
  const double pitch = std::max(1.0, double(qRound(TextWidth("0"))));
  const double target = (column - 1) * pitch;
  // Past the column already: the column of the next line. A text that ends on the column
  // is not past it, whatever the rounding of its glyphs.
  if (x_ > target + pitch / 20) y_ += TextHeight();
  x_ = target;
  return true;
}

bool Printer::BeginDocument() {
  if (DocumentOpen()) return true;
  Device();
  ApplyLayout();
  output_.reset();
  pdfStem_.clear();
  QString path;
  if (virtual_) {
    const QString folder = HostPath(PdfFolder());
    if (folder.isEmpty() || !QDir().mkpath(folder))
      return Fail(QString::fromUtf8("PDF-filen kan EJ skapas i ") + PdfFolder());
    // What killed prints left here is no document of anybody's.
    RemoveLeftoverTemporaries(folder);
    QString program = programName_;
    if (program.isEmpty()) program = QCoreApplication::applicationName().toUpper();
    pdfStem_ = QDir(folder).filePath(FileSafe(program) + "-" + Now().toString("yyyyMMdd-HHmmss") + "-");
    path = pdfStem_ + "001.pdf";
  } else {
    // A queue's document waits in a file of its own until the end hands it over.
    static int serial = 0;
    path = QDir::tempPath() + "/vek-print-" + QString::number(QCoreApplication::applicationPid()) + "-" +
           QString::number(++serial) + ".pdf";
  }
  auto file = std::make_unique<WholeFile>(path);
  if (!file->Open()) {
    const QString where = virtual_ ? PdfFolder() : QDir::tempPath();
    return Fail((virtual_ ? QString::fromUtf8("PDF-filen kan EJ skapas i ") : QString::fromUtf8("UTSKRIFTS-filen kan EJ skapas i ")) +
                where + ": " + WriteFailureText(file->Error()));
  }
  auto document = std::make_unique<QPdfWriter>(file->Device());
  document->setResolution(Device()->resolution());
  document->setPageLayout(Device()->pageLayout());
  document->setTitle(DocumentTitle());
  device_ = std::move(document);
  output_ = std::move(file);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(device_.get())) {
    painter_.reset();
    device_.reset();
    output_.reset();
    return Fail("Skrivaren " + deviceName_ + QString::fromUtf8(" kan EJ påbörja dokumentet"));
  }
  page_ = 1;
  ApplyFont();
  return true;
}

bool Printer::DocumentOpen() const { return painter_ && painter_->isActive(); }

bool Printer::Print(const QString& text, bool endLine) {
  if (Fails(PrinterStep::Text)) return false;
  if (!BeginDocument()) return false;
  const double k = DevPerTwip();
  if (barFont_ != BarFont::None) {
    QList<QPair<int, int>> bars;
    BarModules(text, &bars);
    const double module = ModuleWidth();
    const double height = fontSize_ * 20 * 0.6;
    for (const auto& [start, width] : bars)
      painter_->fillRect(QRectF((x_ + start * module) * k, y_ * k, width * module * k, height * k), Qt::black);
  } else if (!text.isEmpty()) {
    const QFontMetricsF metrics(CurrentFont(), Device());
    painter_->drawText(QPointF(x_ * k, y_ * k + metrics.ascent()), text);
  }
  if (endLine) {
    y_ += TextHeight();
    x_ = 0;
  } else {
    x_ += TextWidth(text);
  }
  return true;
}

bool Printer::Line(double x1, double y1, double x2, double y2, double widthTwips) {
  if (Fails(PrinterStep::Line)) return false;
  if (!BeginDocument()) return false;
  const double k = DevPerTwip();
  painter_->setPen(QPen(Qt::black, widthTwips * k, Qt::SolidLine, Qt::FlatCap));
  painter_->drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
  x_ = x2;
  y_ = y2;
  return true;
}

bool Printer::Box(double x1, double y1, double x2, double y2, bool filled, double widthTwips) {
  if (Fails(PrinterStep::Line)) return false;
  if (!BeginDocument()) return false;
  const double k = DevPerTwip();
  const QRectF rect(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
  if (filled) {
    painter_->fillRect(rect.normalized(), Qt::black);
  } else {
    painter_->setPen(QPen(Qt::black, widthTwips * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(rect.normalized());
  }
  x_ = x2;
  y_ = y2;
  return true;
}

bool Printer::PaintPicture(const QString& suitePath, double x, double y, double width, double height) {
  const QString host = HostPath(suitePath);
  QImage image;
  if (!host.isEmpty()) image.load(host);
  if (image.isNull()) {
    if (Fails(PrinterStep::Picture)) return false;
    return Fail("FELAKTIG bild '" + suitePath + "'");
  }
  return PaintPicture(image, x, y, width, height);
}

bool Printer::PaintPicture(const QImage& image, double x, double y, double width, double height) {
  if (Fails(PrinterStep::Picture)) return false;
  if (image.isNull()) return Fail("FELAKTIG bild");
  if (!BeginDocument()) return false;
  // Without a size the picture keeps its own, from its resolution (96 dpi when it has none).
  const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
  const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
  if (width <= 0) width = image.width() / dpiX * 1440;
  if (height <= 0) height = image.height() / dpiY * 1440;
  const double k = DevPerTwip();
  painter_->drawImage(QRectF(x * k, y * k, width * k, height * k), image);
  return true;
}

bool Printer::NewPage() {
  if (Fails(PrinterStep::NewPage)) return false;
  if (!BeginDocument()) return false;
  if (!Device()->newPage()) return Fail("Skrivaren " + deviceName_ + " kan EJ byta sida");
  ++page_;
  x_ = y_ = 0;
  return true;
}

bool Printer::EndPainting() {
  const bool ended = painter_->end();
  painter_.reset();
  // The document's writer goes before its file; the next metrics get a writer of their own.
  device_.reset();
  page_ = 0;
  x_ = y_ = 0;
  return ended;
}

// The PDF's words about its own file: the write and sync of every byte, not the painter's
// word, decide whether the document is there.
QString Printer::FileFailure(const WholeFile& file) const {
  return QString::fromUtf8("PDF-filen i ") + PdfFolder() + QString::fromUtf8(" kan EJ skrivas: ") +
         WriteFailureText(file.Error()) + " (" + file.ErrorText() + ")";
}

bool Printer::CommitPdfFile(WholeFile& file) {
  for (int n = 1; n < 100000; ++n) {
    const QString path = pdfStem_ + QString::number(n).rightJustified(3, '0') + ".pdf";
    // No document ever replaces another: a taken name sends us to the next number.
    if (file.CommitAs(path, false)) {
      lastOutput_ = path;
      return true;
    }
    if (file.Error() != 0 || !file.IsOpen()) return Fail(FileFailure(file));
  }
  return Fail(QString::fromUtf8("PDF-filen kan EJ namnges i ") + PdfFolder());
}

bool Printer::EndDoc(const std::function<bool()>& stop) {
  // A failing end still closes the document, as a failed job is gone from the printer.
  const bool injected = Fails(PrinterStep::EndDoc);
  if (!DocumentOpen()) return !injected;
  const bool ended = EndPainting();
  // Whatever the outcome, no file of the document stays but a whole one under its name.
  const std::unique_ptr<WholeFile> file = std::move(output_);
  if (injected) return false;
  if (!ended) return Fail("Skrivaren " + deviceName_ + " kan EJ avsluta dokumentet");
  if (file->Error() != 0) return Fail(FileFailure(*file));
  if (virtual_) return CommitPdfFile(*file);
  // The queue's file goes to the print service whole, or nowhere.
  if (!file->Commit()) return Fail(FileFailure(*file));
  QString reason;
  const bool accepted =
      printservice::Submit(deviceName_, file->FinalPath(), DocumentTitle(), SubmitSeconds() * 1000, stop, reason);
  QFile::remove(file->FinalPath());
  if (!accepted) return Fail("Skrivaren " + deviceName_ + QString::fromUtf8(" tog EJ emot dokumentet: ") + reason);
  return true;
}

bool Printer::KillDoc() {
  if (!DocumentOpen()) return true;
  EndPainting();
  output_.reset();
  return true;
}

}  // namespace vek
