#include "platform/printer/Printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Clock.h"
#include "platform/HostPath.h"

namespace vek {
namespace {

const char* const kDefaultFont = "Courier New";
constexpr double kDefaultSize = 10;
// The PDF printer's unprintable edge, as a laser printer has one: 1/4 inch all round.
constexpr double kPdfMarginPoints = 18;

QString StepName(PrinterStep step) {
  switch (step) {
    case PrinterStep::List: return "list printers";
    case PrinterStep::Select: return "select printer";
    case PrinterStep::Orientation: return "orientation";
    case PrinterStep::Font: return "font";
    case PrinterStep::Text: return "print text";
    case PrinterStep::Line: return "line";
    case PrinterStep::Picture: return "picture";
    case PrinterStep::Position: return "position";
    case PrinterStep::NewPage: return "new page";
    case PrinterStep::EndDoc: return "end document";
  }
  return {};
}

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
  x_ = y_ = 0;
  page_ = 0;
  outputFile_.clear();
  lastOutput_.clear();
  lastError_.clear();
  programName_.clear();
  testPrinters_.reset();
  failNext_.reset();
}

void Printer::SetInstalledForTest(const QStringList& names) { testPrinters_ = names; }
void Printer::FailNext(PrinterStep step) { failNext_ = step; }
void Printer::SetProgramName(const QString& name) { programName_ = name; }

bool Printer::Fail(const QString& what) {
  lastError_ = what;
  return false;
}

bool Printer::Fails(PrinterStep step) {
  if (!failNext_ || *failNext_ != step) return false;
  failNext_.reset();
  Fail("Printer error (" + StepName(step) + ")");
  return true;
}

bool Printer::IsVirtual(const QString& deviceName) const {
  return testPrinters_.has_value() || deviceName == PdfPrinterName();
}

QStringList Printer::InstalledNames() const {
  if (testPrinters_) return *testPrinters_;
  QStringList names = QPrinterInfo::availablePrinterNames();
  names << PdfPrinterName();
  return names;
}

bool Printer::Installed(QStringList& names) {
  if (Fails(PrinterStep::List)) return false;
  names = InstalledNames();
  return true;
}

bool Printer::Select(const QString& deviceName) {
  if (Fails(PrinterStep::Select)) return false;
  if (!InstalledNames().contains(deviceName)) return Fail("No installed printer named '" + deviceName + "'");
  if (DocumentOpen() && !EndDoc()) return false;
  deviceName_ = deviceName;
  virtual_ = IsVirtual(deviceName);
  device_.reset();
  return true;
}

QString Printer::DeviceName() const { return deviceName_; }

QPrinter* Printer::Device() const {
  if (!device_) {
    if (virtual_) {
      device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      device_->setOutputFormat(QPrinter::PdfFormat);
    } else {
      device_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(deviceName_), QPrinter::HighResolution);
    }
    ApplyLayout();
  }
  return device_.get();
}

void Printer::ApplyLayout() const {
  const auto orientation = orientation_ == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (virtual_ && !DocumentOpen()) {
    const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
    device_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Point));
  } else {
    // A real printer keeps its driver's paper and margins.
    device_->setPageOrientation(orientation);
  }
}

double Printer::DevPerTwip() const { return Device()->resolution() / 1440.0; }

bool Printer::SetOrientation(int orientation) {
  if (Fails(PrinterStep::Orientation)) return false;
  if (orientation != kPortrait && orientation != kLandscape) return Fail("Invalid orientation");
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
  QFont font(fontName_);
  font.setPointSizeF(fontSize_);
  font.setBold(bold_);
  return font;
}

void Printer::ApplyFont() {
  if (DocumentOpen()) painter_->setFont(QFont(CurrentFont(), Device()));
}

bool Printer::SetFontName(const QString& name) {
  if (Fails(PrinterStep::Font)) return false;
  if (name.trimmed().isEmpty()) return Fail("Invalid font name");
  fontName_ = name;
  ApplyFont();
  return true;
}

QString Printer::FontName() const { return QFontInfo(CurrentFont()).family(); }

bool Printer::SetFontSize(double points) {
  if (Fails(PrinterStep::Font)) return false;
  if (!(points > 0 && points <= 2048)) return Fail("Invalid font size");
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
  if (column < 1) return Fail("Invalid column");
  x_ = (column - 1) * TextWidth("0");
  return true;
}

QString Printer::NextPdfFile() {
  const QString folder = HostPath(PdfFolder());
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  QString program = programName_;
  if (program.isEmpty()) program = QCoreApplication::applicationName().toUpper();
  const QString stem = folder + FileSafe(program) + "-" + Now().toString("yyyyMMdd-HHmmss") + "-";
  // Reserve the name by creating the file, so no document ever replaces another.
  for (int n = 1; n < 100000; ++n) {
    const QString path = stem + QString::number(n).rightJustified(3, '0') + ".pdf";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
    if (!file.exists()) return {};
  }
  return {};
}

bool Printer::BeginDocument() {
  if (DocumentOpen()) return true;
  QPrinter* device = Device();
  ApplyLayout();
  outputFile_.clear();
  if (virtual_) {
    outputFile_ = NextPdfFile();
    if (outputFile_.isEmpty()) return Fail("Cannot create a PDF file in " + PdfFolder());
    device->setOutputFileName(outputFile_);
  }
  device->setDocName(programName_.isEmpty() ? QCoreApplication::applicationName() : programName_);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(device)) {
    painter_.reset();
    if (!outputFile_.isEmpty()) QFile::remove(outputFile_);
    return Fail("The printer " + deviceName_ + " cannot start a document");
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
  if (!text.isEmpty()) {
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
    return Fail("Invalid picture '" + suitePath + "'");
  }
  return PaintPicture(image, x, y, width, height);
}

bool Printer::PaintPicture(const QImage& image, double x, double y, double width, double height) {
  if (Fails(PrinterStep::Picture)) return false;
  if (image.isNull()) return Fail("Invalid picture");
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
  if (!Device()->newPage()) return Fail("The printer " + deviceName_ + " cannot start a new page");
  ++page_;
  x_ = y_ = 0;
  return true;
}

bool Printer::EndDoc() {
  // A failing end still closes the document, as a failed job is gone from the printer.
  const bool injected = Fails(PrinterStep::EndDoc);
  if (!DocumentOpen()) return !injected;
  const bool ended = painter_->end();
  painter_.reset();
  page_ = 0;
  x_ = y_ = 0;
  if (injected) return false;
  if (!ended) return Fail("The printer " + deviceName_ + " cannot end the document");
  if (!outputFile_.isEmpty()) lastOutput_ = outputFile_;
  outputFile_.clear();
  return true;
}

bool Printer::KillDoc() {
  if (!DocumentOpen()) return true;
  if (!virtual_) device_->abort();
  painter_->end();
  painter_.reset();
  if (!outputFile_.isEmpty()) QFile::remove(outputFile_);
  outputFile_.clear();
  page_ = 0;
  x_ = y_ = 0;
  return true;
}

}  // namespace vek
