// A running print: pages and lines against their limits, positions, gap lines, the
// abort question, printer errors and the closing message; and a real document on the
// PDF printer read back as a reader sees it.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "platform/printer/Printer.h"
#include "tests/frame/PrintForm.h"
#include "tests/support/FrameFixture.h"

using namespace vek;

namespace {

using test::PrintForm;

// Drives a whole print through the PRINTSET functions against the PDF printer and checks the
// counters, the form's labels, the dialogs and the finished file. A print runs in a set order: the
// printer is assigned, a document begun, each page counted before its content, and the document
// ended with one closing message. The state between the steps lives in Printing(), Frame() and
// ThePrinter(), which the tests also set directly to reach a limit without printing up to it. A
// refused step or a confirmed abort sets an abort state that makes later steps return 1 until the
// document is ended.
const QString kDone = QString::fromUtf8("Önskad UTSKRIFT av 'PROV' är UTFÖRD med");
const QString kStopped = QString::fromUtf8("Önskad UTSKRIFT av 'PROV' är AVBRUTEN efter");

// The PDF printer assigned, a document begun in the orientation.
class PrintDocumentTest : public test::FrameTest {
 protected:
  // The form is reached in three ways: form owns it, Frame().master is where the print code finds
  // its controls, and pf gives the tests its typed members. The printer name must stand in the
  // combo box before PRINTSET_AssignPrinter runs.
  void SetUp() override {
    FrameTest::SetUp();
    auto* f = new PrintForm;
    form.reset(f);
    Frame().master = f;
    pf = f;
    Printing().printerCount = 1;
    pf->CboPrnt->setEditText("PDF-skrivare");
    short status = 1;
    PRINTSET_AssignPrinter(status);
    ASSERT_EQ(status, 0);
  }
  // Orientation "S" gives a usable height of 15850 and "L" one of 11000. The document must start
  // without error, so a test of a failing start calls PRINTSET_BeginDocument itself.
  void Begin(const QString& orientation = "S") {
    short status = 1;
    PRINTSET_BeginDocument(orientation, status);
    ASSERT_EQ(status, 0);
  }
  // The status is dropped on purpose of the callers here: they judge the outcome by the closing
  // message and its level, 1 for done and 2 for stopped.
  void End() {
    short status = 9;
    PRINTSET_EndDocument("PROV", status);
  }
  // Returns the text of the PDF as pdftotext writes it to standard output, which is what the "-"
  // asks for. A run that takes over 30 seconds gives an empty text, so the checks on the content
  // fail instead of hanging.
  static QString PdfText(const QString& file, const QStringList& extra = {}) {
    QProcess p;
    p.start("pdftotext", QStringList{"-layout"} + extra + QStringList{file, "-"});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // Not an owner; the form it points to belongs to form.
  PrintForm* pf = nullptr;
};

TEST_F(PrintDocumentTest, TwoPagesOnThePdfPrinterReadBackWithColumnsInPlace) {
  Begin("S");
  EXPECT_EQ(Frame().functionRunning, 1);
  EXPECT_EQ(Frame().waitMode, 1);
  EXPECT_TRUE(pf->CmdBryt->isEnabled());
  EXPECT_EQ(BackColor(pf->CmdBryt), 0xC0C0FFu);
  EXPECT_EQ(Printing().usableHeight, 15850);
  Printer& p = ThePrinter();
  EXPECT_EQ(p.FontName(), "Liberation Mono");  // the metric twin of Courier New
  // The values' proportional font prints in its metric twin too, read back as chosen.
  ASSERT_TRUE(p.SetFontName("MS SANS SERIF"));
  EXPECT_EQ(p.FontName(), "Liberation Sans");
  // Proves that the font is proportional: in a fixed-pitch font both texts would be equally wide.
  EXPECT_LT(p.TextWidth("iiii"), p.TextWidth("WWWW") / 2);
  // Back to the fixed pitch before the pages are printed, because the column check further down
  // counts on 120 twips for every character.
  ASSERT_TRUE(p.SetFontName("COURIER NEW"));
  EXPECT_GE(p.ScaleHeight(), 15850);

  const QString picture = ws->Host("C:\\WINNOLT\\SYSTEM\\LOGO.BMP");
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::black);
  ASSERT_TRUE(logo.save(picture, "BMP"));

  short status = 1;
  for (int page = 1; page <= 2; ++page) {
    // The first page exists as soon as the document is begun, so a new page is asked for only once
    // a page has been counted. Without the condition the document would open with an empty page.
    if (Printing().pageCounter > 0) PRINTSET_NewPage(status);
    PRINTSET_CountPage(status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(p.Print(QString("SIDA %1").arg(page)));
    // One character is 120 twips at 10 points: column 41 lies 4800 twips in.
    ASSERT_TRUE(p.Tab(1) && p.Print("VANSTER", false) && p.Tab(41) && p.Print("KOLUMN41"));
    PRINTSET_CountLines(2, status);
    ASSERT_EQ(status, 0);
    PRINTSET_PrintGapLine("T", status);
    // The "T" leaves bold on for the text that follows, and the size is 10 again after the small
    // type of the gap.
    EXPECT_TRUE(p.FontBold());
    EXPECT_EQ(p.FontSize(), 10);
    PRINTSET_SetPosition(2000, status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(p.Print(QString::fromUtf8("Virke Ölands såg")));
    ASSERT_TRUE(p.Line(0, 3000, 4000, 3000));
  }
  ASSERT_TRUE(p.PaintPicture("C:\\WINNOLT\\SYSTEM\\LOGO.BMP", 0, 4000));
  // A missing picture is only a false result; the document goes on and still ends as done.
  EXPECT_FALSE(p.PaintPicture("C:\\WINNOLT\\SYSTEM\\SAKNAS.BMP", 0, 4000));
  EXPECT_EQ(pf->LblPage->text(), "2");
  // Each page counted 2 lines, so 2 and not 4 shows that the line counter starts again with a new
  // page.
  EXPECT_EQ(pf->LblLine->text(), "2");
  EXPECT_EQ(Printing().documentPage, 2);  // the page within the document counts along

  End();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 1);
  EXPECT_EQ(Shown()[0].text, kDone + " 2 sidor!\r\n\r\nSkrivare: PDF-SKRIVARE");
  EXPECT_EQ(Frame().functionRunning, 0);
  EXPECT_EQ(Frame().waitMode, 0);
  // The counters must be back at 0 here, or the next document would go on from page 2 and report
  // too many pages.
  EXPECT_EQ(Printing().pageCounter, 0);
  EXPECT_EQ(Printing().documentPage, 0);
  EXPECT_EQ(pf->LblPage->text(), "");

  const QString file = p.LastOutputFile();
  EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(ws->Host("C:\\WINNOLT\\SYSTEM\\PDF\\")).absolutePath());
  EXPECT_EQ(QFileInfo(file).fileName(), "VEKTEST-20221019-140530-001.pdf");
  // pdftotext ends each page with a form feed, so the split gives one text per page and the empty
  // part after the last one is dropped.
  const QStringList pages = PdfText(file).split('\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2) << PdfText(file).toStdString();
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(pages[i].contains(QString("SIDA %1").arg(i + 1)));
    EXPECT_TRUE(pages[i].contains(QString::fromUtf8("Virke Ölands såg")));
  }
  // Read at the font's own pitch (6 points a character) the columns are exact.
  int columnLines = 0;
  for (const QString& line : PdfText(file, {"-fixed", "6"}).split('\n')) {
    if (!line.contains("KOLUMN41")) continue;
    ++columnLines;
    // VANSTER starts in column 1 and KOLUMN41 in column 41, so their distance is 41 - 1 = 40
    // characters.
    EXPECT_EQ(line.indexOf("KOLUMN41") - line.indexOf("VANSTER"), 40) << line.toStdString();
  }
  // One such line per page. Without this count the loop would pass even if it found no line at
  // all.
  EXPECT_EQ(columnLines, 2);
  QProcess images;
  images.start("pdfimages", {"-list", file});
  ASSERT_TRUE(images.waitForFinished(30000));
  // The picture keeps its own 40 by 20 pixels in the file, whatever size it is printed in.
  EXPECT_TRUE(QString::fromUtf8(images.readAllStandardOutput()).contains(QRegularExpression("image +40 +20 ")));

  // The next document gets a file of its own, and one page is one "sida".
  dialogs::Clear();
  Begin("L");
  EXPECT_EQ(Printing().usableHeight, 11000);
  PRINTSET_CountPage(status);
  ASSERT_TRUE(p.Print("LIGGANDE"));
  End();
  EXPECT_EQ(LastText(), kDone + " 1 sida!\r\n\r\nSkrivare: PDF-SKRIVARE");
  EXPECT_TRUE(p.LastOutputFile().endsWith("-002.pdf"));
  EXPECT_TRUE(QFileInfo::exists(file));

  // A killed document leaves no file behind.
  ASSERT_TRUE(p.Print("BORT"));
  ASSERT_TRUE(p.KillDoc());
  EXPECT_FALSE(p.DocumentOpen());
  EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files).size(), 2);
}

// A document is begun but no page is counted, so the end gives a message of level 1 without a
// file. The page counter decides this, which is why each page must be counted.
TEST_F(PrintDocumentTest, NoCountedPageSendsNoDocument) {
  Begin();
  End();
  EXPECT_EQ(LastText(), QString::fromUtf8("Önskad UTSKRIFT av 'PROV' gav INGA sidor!\r\n\r\nSkrivare: PDF-SKRIVARE"));
  EXPECT_EQ(Shown().last().level, 1);
  EXPECT_TRUE(ThePrinter().LastOutputFile().isEmpty());
}

TEST_F(PrintDocumentTest, PageLimitStopsThePrintAtThe1000thPage) {
  Begin();
  // Set directly to stand just below the limit: the next count gives 999 and is allowed, the one
  // after it is refused and leaves the counter at 999.
  Printing().pageCounter = 998;
  short status = 1;
  PRINTSET_CountPage(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(pf->LblPage->text(), "999");
  PRINTSET_CountPage(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Frame().abortFlag, 1);
  EXPECT_EQ(Printing().pageCounter, 999);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Önskad UTSKRIFT har MAX gällande 999 tillåtna SID-antal!\r\n\r\n"
                                               "Påbörjad UTSKRIFT avbryts!"));
  // Every later step returns at once.
  PRINTSET_CountLines(1, status);
  EXPECT_EQ(status, 1);
  PRINTSET_NewPage(status);
  EXPECT_EQ(status, 1);
  // The later steps fail silently, so the user sees the reason once and not for every remaining
  // line of the print.
  EXPECT_EQ(Shown().size(), 1);

  End();
  EXPECT_EQ(Shown().last().level, 2);
  EXPECT_EQ(Shown().last().text, kStopped + " 999 sidor!\r\n\r\nSkrivare: PDF-SKRIVARE");
}

// The limits belong to the range: 95 + 4 = 99 passes and 95 + 5 = 100 is refused, 0 + 0 passes and
// 0 - 1 = -1 is refused. In the message a minus sign takes the place of the blank before the
// number.
TEST_F(PrintDocumentTest, LineCounterStaysWithin0To99) {
  Begin();  // in wait mode, where a message returns to wait mode behind it
  struct Case {
    short before, add, status;
    QString shown;
  } cases[] = {{95, 4, 0, "99"}, {95, 5, 1, "RAD-nummer: 100"}, {0, -1, 1, "RAD-nummer:-1"}, {0, 0, 0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    dialogs::Clear();
    // A refused case leaves the flag at 1, and the next count would then return at once without
    // testing its own numbers.
    Frame().abortFlag = 0;
    Printing().pageLineCounter = c.before;
    short status = 9;
    PRINTSET_CountLines(c.add, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Frame().abortFlag, c.status);
    if (c.status == 0) {
      EXPECT_EQ(pf->LblLine->text(), c.shown);
      EXPECT_TRUE(Shown().isEmpty());
    } else {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, QString::fromUtf8("För UTSKRIFT ges EJ tillåtet RAD-nummer!\r\n\r\n") + c.shown);
    }
  }
  End();
  // The last case passes and leaves abortFlag at 0, yet the end still reports a stop. The outcome
  // therefore doesn't rest on that flag alone, and clearing it doesn't turn a stopped print into a
  // done one.
  EXPECT_EQ(Shown().last().level, 2);  // a line limit stopped the print
}

// The usable height itself is allowed and one twip more is refused, in both orientations. Zero is
// refused, but -5 is accepted and becomes the printer's position, so the lower check is for zero
// and not for negative values.
TEST_F(PrintDocumentTest, PositionZeroAndBelowTheUsablePageAreRefused) {
  struct Case {
    QString orientation;
    short y, status;
  } cases[] = {{"S", 0, 1},     {"S", 15850, 0}, {"S", 15851, 1}, {"S", -5, 0},
               {"S", 1, 0},     {"L", 11000, 0}, {"L", 11001, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.orientation.toStdString() << " " << c.y);
    Begin(c.orientation);
    dialogs::Clear();
    ThePrinter().SetCurrentY(500);
    short status = 9;
    // Stores the printer's 500 in Printing().position. Setting a position moves only the printer,
    // so the stored value stays 500 until the next read.
    PRINTSET_ReadPosition(status);
    PRINTSET_SetPosition(c.y, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Printing().position, 500);  // kept as last read
    if (c.status == 0) {
      EXPECT_EQ(ThePrinter().CurrentY(), c.y);
      EXPECT_TRUE(Shown().isEmpty());
      PRINTSET_ReadPosition(status);
      EXPECT_EQ(Printing().position, c.y);
    } else {
      // A refused position leaves the printer where it was.
      EXPECT_EQ(ThePrinter().CurrentY(), 500);
      EXPECT_EQ(LastText(), QString::fromUtf8("För UTSKRIFT kan EJ tilldelad POSITION sättas!\r\n\r\n"
                                              "POSITIONS-nummer:") +
                                (c.y < 0 ? "" : " ") + QString::number(c.y));
    }
    // Each round has to end its document, because a new one can't begin while abortFlag is 1 and
    // the end clears that flag.
    End();
  }
}

TEST_F(PrintDocumentTest, GapLineOnlyWhereTheBottomMarginLeavesRoom) {
  Begin();
  Printer& p = ThePrinter();
  ASSERT_TRUE(p.SetFontSize(12) && p.SetFontBold(true));
  short status = 1;
  PRINTSET_CountPage(status);

  ASSERT_TRUE(p.SetCurrentY(15675));
  // The printer's position and the stored one are set together: the stored one decides whether
  // there is room, while the gap is printed at the printer's own. 15675 is the last position with
  // room, and 15676 below is one too far.
  Printing().position = 15675;  // 15850 - 175
  PRINTSET_PrintGapLine("F", status);
  EXPECT_EQ(status, 0);
  // Four points are 80 twips, so the step of one line should lie between 60 and 120 whatever
  // spacing the font adds.
  EXPECT_GT(p.CurrentY(), 15675 + 60);  // one line of 4-point type
  EXPECT_LT(p.CurrentY(), 15675 + 120);
  EXPECT_EQ(Printing().position, qRound(p.CurrentY()));
  EXPECT_FALSE(p.FontBold());
  // The gap's small type is only borrowed: the size of 12 set above is back, while bold follows
  // the "F" and is off.
  EXPECT_EQ(p.FontSize(), 12);
  EXPECT_EQ(Printing().noGapFlag, 1);  // the next labelled line prints no second gap
  PRINTSET_CountPage(status);
  EXPECT_EQ(Printing().noGapFlag, 0);  // a new page clears it

  ASSERT_TRUE(p.SetCurrentY(15676));
  Printing().position = 15676;
  // An odd value that no step sets, so finding it again shows that the call returned without
  // touching the status.
  status = 7;
  PRINTSET_PrintGapLine("T", status);
  EXPECT_EQ(status, 7);  // nothing happened
  EXPECT_EQ(p.CurrentY(), 15676);
  EXPECT_FALSE(p.FontBold());
  EXPECT_EQ(Printing().noGapFlag, 0);

  // The room is judged by the position as last read, not by one set since.
  PRINTSET_SetPosition(2000, status);
  PRINTSET_ReadPosition(status);
  // 15700 lies beyond the limit of 15675, but the stored position is still 2000, so the gap is
  // printed. A caller that wants the margin respected must read the position after setting it.
  PRINTSET_SetPosition(15700, status);
  ASSERT_EQ(status, 0);
  PRINTSET_PrintGapLine("T", status);
  EXPECT_TRUE(p.FontBold());
  EXPECT_GT(p.CurrentY(), 15700);
  EXPECT_EQ(Printing().position, qRound(p.CurrentY()));
  End();
}

TEST_F(PrintDocumentTest, ConfirmedAbortStopsThePrintAndEndsItAsStopped) {
  Begin();
  short status = 1;
  PRINTSET_CountPage(status);
  ASSERT_TRUE(ThePrinter().Print("FORSTA SIDAN"));

  QString statusLine;
  // The status line has to be caught while the box is open, as it asks for an answer only then.
  // Returning -1 gives no answer, which leaves the choice to a queued answer or the default.
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.kind == DialogKind::Box) statusLine = StatusText();
    return -1;
  });
  short answer = 9;
  PRINTSET_ConfirmAbort(answer);  // no answer given: the default No
  EXPECT_EQ(answer, 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Box);
  EXPECT_EQ(Shown()[0].title, "PDF-SKRIVARE");
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Skall AVBRYT pågående UTSKRIFT utföras?"));
  EXPECT_EQ(statusLine, "Besvara VISAT meddelande!");
  EXPECT_EQ(Frame().abortFlag, 0);
  // After a No the print goes on untouched: no abort flag, and the function still counts as
  // running.
  EXPECT_EQ(Frame().functionRunning, 1);

  dialogs::PushAnswer(dialogs::kYes);
  PRINTSET_ConfirmAbort(answer);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(Frame().abortFlag, 1);
  // A Yes already ends the running state and turns [AvBryt] off, before the document itself is
  // ended, so the user can't ask for the abort twice.
  EXPECT_EQ(Frame().functionRunning, 0);
  EXPECT_FALSE(pf->CmdBryt->isEnabled());
  EXPECT_EQ(BackColor(pf->CmdBryt), color::kGrey);

  PRINTSET_CountPage(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Printing().pageCounter, 1);

  End();
  EXPECT_EQ(Shown().last().level, 2);
  EXPECT_EQ(Shown().last().text, kStopped + " 1 sida!\r\n\r\nSkrivare: PDF-SKRIVARE");
  // Cleared by the end, since a flag left at 1 would keep the next document from starting.
  EXPECT_EQ(Frame().abortFlag, 0);
  EXPECT_FALSE(ThePrinter().LastOutputFile().isEmpty());  // the page already printed stays
}

// Each case makes one printer step fail inside the PRINTSET function that uses it, and the message
// must name that step. The page counted beforehand is what the closing message reports as "1
// sida".
TEST_F(PrintDocumentTest, PrinterErrorsAreReportedWithTheFailingStep) {
  struct Case {
    PrinterStep fail;
    QString step;
    std::function<void(short&)> run;
  } cases[] = {
      {PrinterStep::Orientation, "ORIENTERING", [](short& s) { PRINTSET_BeginDocument("S", s); }},
      {PrinterStep::Font, "FONTEN", [](short& s) { PRINTSET_BeginDocument("S", s); }},
      {PrinterStep::NewPage, "SIDBYTE", [](short& s) { PRINTSET_NewPage(s); }},
      {PrinterStep::Text, "TOMRAD", [](short& s) { PRINTSET_PrintGapLine("F", s); }},
      {PrinterStep::Position, "POSITION", [](short& s) { PRINTSET_SetPosition(100, s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step.toStdString());
    Begin();
    short status = 1;
    PRINTSET_CountPage(status);
    dialogs::Clear();
    // Armed only after the document is begun and its page counted, because those calls use the
    // printer too and could take the failure meant for the step under test.
    ThePrinter().FailNext(c.fail);
    // Set to 0 so that the 1 checked below must come from the failing step.
    status = 0;
    c.run(status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För ") + c.step +
                                           " gavs FELKOD och UTSKRIFTEN avbryts!\r\n\r\n"
                                           "Skrivare: PDF-SKRIVARE\r\n\r\nProjekt: VEKTEST"));
    EXPECT_TRUE(Shown()[0].text.contains("Fel:  482"));
    End();
    EXPECT_EQ(Shown().last().level, 2);
    EXPECT_EQ(Shown().last().text, kStopped + " 1 sida!\r\n\r\nSkrivare: PDF-SKRIVARE");
  }

  // A failing end of document is reported instead of the closing message.
  Begin();
  short status = 1;
  PRINTSET_CountPage(status);
  ASSERT_TRUE(ThePrinter().Print("X"));
  dialogs::Clear();
  ThePrinter().FailNext(PrinterStep::EndDoc);
  PRINTSET_EndDocument("PROV", status);
  EXPECT_EQ(status, 1);
  // Exactly one message: the error takes the place of the closing text, so the user is never told
  // that the print was done.
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För AVSLUTA gavs FELKOD")));
  EXPECT_EQ(Printing().pageCounter, 0);
  // The failing end still tidies up: the counter is 0, and the form and its button can be used
  // again.
  EXPECT_TRUE(pf->CmdBryt->isEnabled());
  EXPECT_TRUE(pf->isEnabled());
}

TEST_F(PrintDocumentTest, WrongOrientationCodeIsAProgrammingError) {
  short status = 0;
  // The code is case-sensitive: "S" is valid and "s" is not. The refusal comes before the print is
  // marked as running, so there is nothing to end afterwards.
  PRINTSET_BeginDocument("s", status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8("Tilldelad TYP-kod 's' för UTSKRIFT är EJ godkänd!\r\n\r\n"
                                                      "Kontakta NOLT")));
  EXPECT_EQ(Frame().functionRunning, 0);

  // With an abort pending even a valid code is refused, this time without a message.
  Frame().abortFlag = 1;
  dialogs::Clear();
  PRINTSET_BeginDocument("S", status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
