// The load order as printed: read back from the PDF printer with the words' places.
#include "tests/programs/VEK00403/LoadOrderFixture.h"

namespace vek::test {
namespace {

using VEK00403::Side;

// The blank line between the two parts of a message.
const QString kPb = "\r\n\r\n";
// A printed rule is read back as one word of 113 dashes, so it can be counted and placed like any
// other word.
const QString kRule(113, QChar(0x2014));

// Works through the real [OK] button and judges the result by the PDF file, so both the form and
// the page layout are covered.
class LoadOrderPrintTest : public LoadOrderTest {
 protected:
  // Starts the build, prints with [OK] and gives the words of the document.
  QList<PdfWord> Print(Side side, const QString& parameter = "0001240303") {
    auto& m = Start(side, parameter);
    EXPECT_TRUE(m.CmdKlar->isEnabled()) << Texts().join(" | ").toStdString();
    // Drops the messages of the start, so that what Shown gives afterwards comes from the print
    // alone. The click returns when the print has ended, and the file can be read at once.
    dialogs::Clear();
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
    const QStringList files = PdfFiles();
    EXPECT_EQ(files.size(), 1);
    return files.isEmpty() ? QList<PdfWord>() : PdfWords(files.last());
  }
  // Counts whole words equal to the text; page 0 means all pages.
  static int Count(const QList<PdfWord>& words, const QString& text, int page = 0) {
    int n = 0;
    for (const PdfWord& w : words)
      if (w.text == text && (page == 0 || w.page == page)) ++n;
    return n;
  }
  // The exact message of a completed print. One page gives "sida!", any other number "sidor!", and
  // the printer's name is shown in capitals.
  static QString Report(int pages) {
    return QString::fromUtf8("Önskad UTSKRIFT av 'LASTORDER' är UTFÖRD med ") + QString::number(pages) +
           (pages == 1 ? " sida!" : " sidor!") + kPb + "Skrivare: " + PdfPrinterName().toUpper();
  }
};

// Covers one page in full: texts, columns, margins and rules. Places are in twips, with a small
// tolerance for how the PDF gives them back.
TEST_F(LoadOrderPrintTest, HeadAndLinesOfOneNote) {
  const QList<PdfWord> words = Print(Side::Contract);
  EXPECT_EQ(Texts(), QStringList{Report(1)});
  EXPECT_EQ(form_->LblAntal->text(), "6");

  const PdfWord title = FindWord(words, "LASTORDER");
  ASSERT_FALSE(title.text.isEmpty());
  // The title ends at the right edge, 11340 twips, and the page number "01" further down ends at
  // the same place.
  EXPECT_NEAR(title.right, 11340, 40);
  EXPECT_EQ(Joined(LineOf(words, "LASTORDER")), QString::fromUtf8("Norrsågen AB LASTORDER"));
  EXPECT_EQ(Joined(LineOf(words, "Kund:")), QString::fromUtf8("Kund: SE1004711AB Kundträ AB ") + Frame().dateText);
  EXPECT_EQ(Joined(LineOf(words, "Specifikation:")),
            QString::fromUtf8("Specifikation: 000124-03 Märke: Bygget Norr Sida: 01"));
  EXPECT_NEAR(FindWord(words, "01").right, 11340, 40);
  const QList<PdfWord> line = LineOf(words, "100301");
  // Thickness " 22.0" and width "100.0" lose their zero decimals, and quality A1 and execution
  // 00001 are printed as the names from their code tables.
  EXPECT_EQ(Joined(line), "100301 F 22 *100 Utvald Hyvlat _");
  // " 22  *100  ": the blank before 22 keeps its column.
  EXPECT_NEAR(line.value(2).left - line.value(0).left, 10 * 180, 20);
  // Five lines, a rule, the sixth: the head's rule and one more.
  EXPECT_EQ(Count(words, kRule), 2);
  // Every line begins 480 twips from the printable edge.
  for (const QString& first : {QString("Norrsågen"), QString("Kund:"), QString("Specifikation:"), QString("100301"),
                               QString("100306"), kRule}) {
    SCOPED_TRACE(first.toStdString());
    EXPECT_NEAR(FindWord(words, first).left, 480, 30);
  }
  // The count of two rules does not say where they are, so this checks that exactly one lies
  // between the fifth and the sixth line.
  const double fifth = FindWord(words, "100305").top, sixth = FindWord(words, "100306").top;
  int between = 0;
  for (const PdfWord& w : words)
    if (w.text == kRule && w.top > fifth && w.top < sixth) ++between;
  EXPECT_EQ(between, 1);
}

// A rule follows the fifth and the tenth line, which with the head's rule makes three. The
// customer side has no contract to take a mark from, so "Märke:" is left out of the head.
TEST_F(LoadOrderPrintTest, ElevenLinesTwoRulesAndTheCustomerSideWithoutMark) {
  for (int i = 7; i <= 11; ++i) packages.append({"F", QString("1003%1").arg(i, 2, 10, QChar('0')), "03",
                                                  QString("%1").arg(i, 2, 10, QChar('0'))});
  const QList<PdfWord> words = Print(Side::Customer);
  EXPECT_EQ(Count(words, kRule), 3);
  EXPECT_EQ(Joined(LineOf(words, "Specifikation:")), "Specifikation: 000124-03 Sida: 01");
}

// Note 01 has one package and note 03 has sixty, more than a page holds. That gives page 1 for
// note 01 and pages 2 and 3 for note 03, with the page number running on across the notes.
TEST_F(LoadOrderPrintTest, SecondNoteOnANewPageAndAFullPageGoesOnUnderARepeatedHead) {
  // Appended last but printed first, because BuildFiles sorts the records by key.
  packages.append({"F", "100101", "01", "01", " 45.5", "100.0"});
  for (int i = 7; i <= 60; ++i) packages.append({"F", QString("1003%1").arg(i, 2, 10, QChar('0')), "03",
                                                   QString("%1").arg(i, 2, 10, QChar('0'))});
  const QList<PdfWord> words = Print(Side::Contract, "0001240103");
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(Shown().last().text, Report(3));
  // Note 01 alone on page 1, with its width of 100.0 as "100" and the thickness 45.5 unchanged.
  EXPECT_EQ(Joined(LineOf(words, "100101")), "100101 F 45.5*100 Utvald Hyvlat _");
  EXPECT_EQ(Joined(LineOf(words, "Specifikation:", 1)), QString::fromUtf8("Specifikation: 000124-01 Märke: Bygget Norr Sida: 01"));
  EXPECT_EQ(Joined(LineOf(words, "Specifikation:", 2)), QString::fromUtf8("Specifikation: 000124-03 Märke: Bygget Norr Sida: 02"));
  EXPECT_EQ(Joined(LineOf(words, "Specifikation:", 3)), QString::fromUtf8("Specifikation: 000124-03 Märke: Bygget Norr Sida: 03"));
  EXPECT_EQ(Count(words, "LASTORDER"), 3);
  EXPECT_EQ(Count(words, "100360"), 1);
  // Page 3 begins with the line after the last one of page 2, and its groups start afresh.
  int lastOnTwo = 0;
  for (const PdfWord& w : words)
    if (w.page == 2 && w.text.startsWith("1003")) lastOnTwo = std::max(lastOnTwo, w.text.mid(4).toInt());
  ASSERT_GT(lastOnTwo, 30);
  EXPECT_FALSE(FindWord(words, QString("1003%1").arg(lastOnTwo + 1, 2, 10, QChar('0')), 3).text.isEmpty());
  // No word may reach below 16250 twips on any page, so a page that is filled too far fails here.
  for (const PdfWord& w : words) EXPECT_LT(w.bottom, 15850 + 400) << w.text.toStdString();
}

// A package missing from its store is reported by the pre-scan and left out of its count, but it
// does not stop the print. Seven lines are in the index: six are counted as found and seven are
// printed.
TEST_F(LoadOrderPrintTest, MissingPackageIsReportedNotCountedAndStillPrinted) {
  packages[2].inStore = false;
  packages.append({"X", "100399", "03", "07"});  // a store code of none of the three counts as found
  auto& m = Start(Side::Contract);
  ASSERT_EQ(Shown().size(), 1);
  // The key is the company 001, the package number and four blanks for the suffix.
  EXPECT_EQ(Shown()[0].text, "Angiven PAKET-nyckel '001100303    ' saknas!" + kPb + QString::fromUtf8("Avser FÄRDIG-lagret!"));
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(m.LblIndex->text(), "6");
  dialogs::Clear();
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(m.LblAntal->text(), "7");
  const QList<PdfWord> words = PdfWords(PdfFiles().value(0));
  EXPECT_FALSE(FindWord(words, "100303").text.isEmpty());
  // The missing package is not reported a second time while printing.
  EXPECT_EQ(Texts(), QStringList{Report(1)});
  // Printed: [ÅTER] has the focus, [OK] waits for the next printer step.
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_TRUE(m.TxtFom1->isEnabled());
}

// No record is written for quality C3, so the print ends at the fourth line. Lines one to three
// stay on the page, and the final message says stopped after one page instead of completed.
TEST_F(LoadOrderPrintTest, MissingQualityIsReportedAndThePrintEndsStopped) {
  packages[3].quality = "C3";
  auto& m = Start(Side::Contract);
  // Start may have given messages of its own; only the two from the print are counted below.
  dialogs::Clear();
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 2) << Texts().join(" | ").toStdString();
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_TRUE(Shown()[0].text.contains("001C3")) << Shown()[0].text.toStdString();
  EXPECT_EQ(Shown()[1].text, QString::fromUtf8("Önskad UTSKRIFT av 'LASTORDER' är AVBRUTEN efter 1 sida!") + kPb +
                                 "Skrivare: " + PdfPrinterName().toUpper());
  const QList<PdfWord> words = PdfWords(PdfFiles().value(0));
  EXPECT_FALSE(FindWord(words, "100303").text.isEmpty());
  EXPECT_TRUE(FindWord(words, "100304").text.isEmpty());
  // The frame's print state is back for the next run.
  EXPECT_EQ(Printing().pageCounter, 0);
  EXPECT_EQ(Frame().abortFlag, 0);
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
}

// The index points to a position that is missing. Both the pre-scan and the print end there, each
// after the four packages before it.
TEST_F(LoadOrderPrintTest, MissingPositionEndsThePrintStoppedWithItsPages) {
  packages[4].hasPosition = false;
  auto& m = Start(Side::Contract);
  // The pre-scan stops at the missing position with what it found.
  ASSERT_EQ(Shown().size(), 1);
  // The key in full: company 001, kind S, specification 000124, note 03, position 05, store F and
  // package 100305.
  EXPECT_TRUE(Shown()[0].text.contains("001S0001240305F100305")) << Shown()[0].text.toStdString();
  EXPECT_EQ(m.preScanCount, 4);
  dialogs::Clear();
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 2) << Texts().join(" | ").toStdString();
  EXPECT_EQ(Shown()[1].text, QString::fromUtf8("Önskad UTSKRIFT av 'LASTORDER' är AVBRUTEN efter 1 sida!") + kPb +
                                 "Skrivare: " + PdfPrinterName().toUpper());
  EXPECT_EQ(m.LblAntal->text(), "4");
  EXPECT_FALSE(FindWord(PdfWords(PdfFiles().value(0)), "100304").text.isEmpty());
  EXPECT_EQ(Printing().pageCounter, 0);
}

// Runs the same twenty lines twice in one test, first answered No and then Yes, so each pass has
// to leave nothing behind for the next.
TEST_F(LoadOrderPrintTest, AbortAnsweredYesStopsAndNoGoesOn) {
  for (int i = 7; i <= 20; ++i) packages.append({"F", QString("1003%1").arg(i, 2, 10, QChar('0')), "03",
                                                   QString("%1").arg(i, 2, 10, QChar('0'))});
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    auto& m = Start(Side::Contract);
    dialogs::Clear();
    // Removes the PDF files already there, so that only this pass's print remains.
    for (const QString& f : PdfFiles()) QFile::remove(f);
    // The question comes while the lines print: [AvBryt] is pressed after the third line.
    bool pressed = false;
    QTimer probe;
    // The click on [OK] does not return until the print is over, so a timer has to press [AvBryt]
    // from within it. With an interval of 0 it fires whenever the print lets events through.
    QObject::connect(&probe, &QTimer::timeout, [&] {
      if (!pressed && m.LblAntal->text() == "3" && m.CmdBryt->isEnabled()) {
        // Set before the click, because the timer can fire again while the question is being
        // handled. The answer is queued first, since the script must have it when the question
        // comes.
        pressed = true;
        dialogs::PushAnswer(yes ? dialogs::kYes : dialogs::kNo);
        QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
      }
    });
    probe.start(0);
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
    probe.stop();
    ASSERT_TRUE(pressed);
    // Yes stops the run at its next step; No lets it print every line.
    if (yes) {
      EXPECT_LT(m.LblAntal->text().toInt(), 6);
    } else {
      EXPECT_EQ(m.LblAntal->text(), "20");
    }
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown().last().text.contains(yes ? QString::fromUtf8("AVBRUTEN") : QString::fromUtf8("UTFÖRD")))
        << Shown().last().text.toStdString();
    // The same order as in TearDown: the frame lets go of the form before it is destroyed. The
    // data files are then closed and the frame state reset, since the next Start removes and
    // rebuilds the files.
    Frame().master = nullptr;
    form_.reset();
    BTRWRARD_CloseAll();
    ResetFrameState();
  }
}

}  // namespace
}  // namespace vek::test
