#pragma once
// Documents printed on the PDF printer and read back: the texts with their places as
// pdftotext gives them, pages rendered by pdftoppm, bar codes read by zbarimg.
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "platform/FixedText.h"
#include "platform/printer/Printer.h"
#include "records/MOF/MOF_TEXT.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

// The PDF printer's unprintable edge (twips): positions of the suite count from there.
constexpr double kEdgeTwips = 360;

// The controls of a print program's main form that the printing modules use.
class PrintForm : public TestForm {
 public:
  PrintForm() {
    CboPrnt = Add<QComboBox>("CboPrnt");
    CboPrnt->setEditable(true);
    LblPage = Add<QLabel>("LblPage");
    LblLine = Add<QLabel>("LblLine");
    LblBfile = Add<QLabel>("LblBfile");
    CmdBryt = Add<QPushButton>("CmdBryt");
  }
  QComboBox* CboPrnt;
  QLabel* LblPage;
  QLabel* LblLine;
  QLabel* LblBfile;
  QPushButton* CmdBryt;

 private:
  template <class T>
  T* Add(const char* name) {
    T* w = new T(this);
    w->setObjectName(name);
    return w;
  }
};

// A word as pdftotext places it: page from 1, edges in twips of the printable area.
struct PdfWord {
  QString text;
  int page = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
};

inline QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString PdfText(const QString& file) { return RunTool("pdftotext", {"-layout", file, "-"}); }

inline QList<PdfWord> PdfWords(const QString& file) {
  QList<PdfWord> words;
  const QString html = RunTool("pdftotext", {"-bbox", file, "-"});
  static const QRegularExpression word(
      "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
  int page = 0;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0) == "<page ") {
      ++page;
      continue;
    }
    QString text = m.captured(5);
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    words.append({text, page, m.captured(1).toDouble() * 20 - kEdgeTwips, m.captured(2).toDouble() * 20 - kEdgeTwips,
                  m.captured(3).toDouble() * 20 - kEdgeTwips, m.captured(4).toDouble() * 20 - kEdgeTwips});
  }
  return words;
}

// The first word of the page with exactly this text (text empty when there is none).
inline PdfWord FindWord(const QList<PdfWord>& words, const QString& text, int page = 1) {
  for (const PdfWord& w : words)
    if (w.page == page && w.text == text) return w;
  return {};
}

// The words of the one line of the page whose first word with this text is on it, left to right.
inline QList<PdfWord> LineOf(const QList<PdfWord>& words, const QString& first, int page = 1) {
  const PdfWord start = FindWord(words, first, page);
  QList<PdfWord> line;
  if (start.text.isEmpty()) return line;
  for (const PdfWord& w : words)
    if (w.page == page && std::abs(w.bottom - start.bottom) < 30) line.append(w);
  std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
  return line;
}

inline QString Joined(const QList<PdfWord>& line) {
  QStringList texts;
  for (const PdfWord& w : line) texts << w.text;
  return texts.join(' ');
}

// The font names of the PDF file as pdffonts lists them.
inline QStringList PdfFonts(const QString& file) {
  QStringList names;
  const QStringList lines = RunTool("pdffonts", {file}).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) names << lines[i].section(' ', 0, 0, QString::SectionSkipEmpty);
  return names;
}

// The page rendered at the resolution, as a PNG file in the folder.
inline QString RenderPage(const QString& file, int page, int dpi, const QString& folder) {
  const QString stem = folder + QString("/page%1-%2").arg(page).arg(dpi);
  QProcess p;
  p.start("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                       "-singlefile", "-gray", "-png", file, stem});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return stem + ".png";
}

// What zbarimg reads on the image, one text a bar code, sorted.
inline QStringList ScanBarcodes(const QString& png) {
  QStringList found = RunTool("zbarimg", {"--raw", "-q", png}).split('\n', Qt::SkipEmptyParts);
  found.sort();
  return found;
}

// The box of dark pixels of the image within the region (twips of the printable area),
// in twips of the printable area; null when there are none.
inline QRectF InkBox(const QImage& page, int dpi, const QRectF& regionTwips = QRectF(-kEdgeTwips, -kEdgeTwips, 1e6, 1e6)) {
  const double pxPerTwip = dpi / 1440.0;
  const QRect region = QRectF((regionTwips.left() + kEdgeTwips) * pxPerTwip, (regionTwips.top() + kEdgeTwips) * pxPerTwip,
                              regionTwips.width() * pxPerTwip, regionTwips.height() * pxPerTwip)
                           .toAlignedRect()
                           .intersected(page.rect());
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (qGray(page.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  return QRectF(left / pxPerTwip - kEdgeTwips, top / pxPerTwip - kEdgeTwips, (right + 1 - left) / pxPerTwip,
                (bottom + 1 - top) / pxPerTwip);
}

// A MOF-TEXT record: the text for language 0 (and further languages after it).
inline QString CaptionRecord(const QString& key, const QStringList& texts) {
  QString record(kMultilingualTextRecordLength, QChar(' '));
  Put(record, 1, 3, key);
  for (int i = 0; i < texts.size(); ++i) Put(record, 4 + 24 * i, 24, texts[i]);
  return record;
}

// A print program's form on a test workstation with the PDF printer assigned.
class DocumentTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    auto own = std::make_unique<PrintForm>();
    pf = own.get();
    StartForm(std::move(own));
    ReadSettings();
    Frame().focusTextLock = 0;
    Printing().printerCount = 1;
    pf->CboPrnt->addItem(PdfPrinterName());
    pf->CboPrnt->setEditText(PdfPrinterName());
    short status = 1;
    PRINTSET_AssignPrinter(status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(images.isValid());
    dialogs::Clear();
  }
  // Ends the running document (PRINTSET_EndDocument) and gives its PDF file.
  QString EndDocument() {
    short status = 1;
    PRINTSET_EndDocument("PROV", status);
    return ThePrinter().LastOutputFile();
  }
  // The page rendered, loaded.
  QImage Page(const QString& file, int page, int dpi) { return QImage(RenderPage(file, page, dpi, images.path())); }
  QStringList Scan(const QString& file, int page = 1) { return ScanBarcodes(RenderPage(file, page, 300, images.path())); }

  PrintForm* pf = nullptr;
  QTemporaryDir images;
};

}  // namespace vek::test
