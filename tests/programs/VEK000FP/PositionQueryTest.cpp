// The position queries through their named controls: what each build reads, the row texts,
// the empty list, paging and [STÄNG].
#include <QTest>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "tests/programs/VEK000FP/PositionQueryFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// Writes fixed-length records into data files, starts one of three programs on them through Start,
// and reads the result from the form's controls, its page of ten row texts and the messages it
// showed. The three programs share one form class, so a case differs in program name, start
// parameter and expected texts. Records must be on file before Start, which lists them at once.
// The table-driven tests destroy each form before starting the next, and the paging tests build on
// one run of numbered packages.
const QString kBlank10 = QString(10, QChar(' '));
QString U(const char* text) { return QString::fromUtf8(text); }

class QueryStartTest : public PositionQueryTest {
 protected:
  // Positions of three invoices, packages on two notes of specification 000108 and of its
  // neighbours, and the sums of those specifications: each build lists only its number's.
  void WriteData() {
    Records(kInvoiceHeads, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength,
            {InvoiceHead("000001"), InvoiceHead("000002")});
    // 000102 is given before 000101, yet the list must begin with 000101: a list in the order
    // given here would fail.
    Records(kInvoicePositions, kInvoicePositionRecordLength, kInvoicePositionKeyLength,
            {InvoicePosition("000001", "000102", "02"), InvoicePosition("000001", "000101"),
             InvoicePosition("000002", "000201"), InvoicePosition("000000", "000001")});
    // 00010801 asks for specification 000108, note 01, which leaves 000111 and 000112. Note 02 and
    // the specifications just below and above catch a read that starts too early or runs on too
    // far.
    Records(kSpecPositions, kSpecPositionRecordLength, kSpecPositionKeyLength,
            {SpecPosition("000108", "01", "000111"), SpecPosition("000108", "01", "000112"),
             SpecPosition("000108", "02", "000121"), SpecPosition("000109", "01", "000131"),
             SpecPosition("000107", "01", "000141")});
    Records(kSpecSums, kSpecSumRecordLength, kSpecSumKeyLength,
            {SpecSum("000108", "G02"), SpecSum("000108", "F02"), SpecSum("000109", "F02"),
             SpecSum("000107", "F03")});
  }
};

TEST_F(QueryStartTest, EachBuildReadsItsNumberAndListsOnlyItsRecords) {
  WriteData();
  struct Case {
    const char* program;
    const char* parameter;
    const char* title;
    QStringList firstColumns;  // each row's first field, in list order
  };
  const Case cases[] = {
      {"VEK000FP", "000001", " Fråga FakturaPositioner!", {"000101", "000102"}},
      {"VEK000LP", "00010801", " Fråga LeveransPositioner!", {"000111", "000112"}},
      {"VEK000PP", "000108", " Fråga PositionsPriser!", {"F 02", "G 02"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    // The messages and the count of endings outlive a form, so each case starts them afresh.
    dialogs::Clear();
    ended = 0;
    VEK000FP::MASTER& q = Start(c.program, c.parameter);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Shown().isEmpty()) << (Shown().isEmpty() ? "" : Shown()[0].text.toStdString());
    // The frame puts the user's signature where the maker's word stands.
    EXPECT_EQ(q.windowTitle(), QString(c.program) + U(" · AB   · 2022-10-19"));
    EXPECT_EQ(q.RubText->text(), U(c.title));
    EXPECT_EQ(q.LblFtgid->text(), "001");
    EXPECT_EQ(q.Count(), c.firstColumns.size());
    const QString count = QString::number(c.firstColumns.size());
    EXPECT_EQ(q.LblAntal->text(), count);
    EXPECT_EQ(q.LblIndex->text(), count);
    QStringList first;
    // Each row is cut to the length of its expected field, 6 characters for 000101 and 4 for F 02.
    for (int i = 0; i < c.firstColumns.size(); ++i) first << Page()[i].left(c.firstColumns[i].size());
    EXPECT_EQ(first, c.firstColumns);
    EXPECT_EQ(Page()[c.firstColumns.size()], QString());
    EXPECT_EQ(BackColor(q.CmdUpp), 0xE0E0E0u);
    EXPECT_TRUE(q.CmdUpp->isEnabled());
    EXPECT_TRUE(q.CmdExit->hasFocus());
    EXPECT_EQ(StatusText(), U("Tryck [STÄNG] för AVSLUTA programmet!"));
    // The frame's pointer goes first; after the reset it would point to a destroyed form.
    Frame().master = nullptr;
    query.reset();
  }
}

// Controls a build lacks are null pointers: LblSnmmr in VEK000FP, LblFtnmr in VEK000LP and
// LblFnmmr in VEK000PP. Code shared by the three must allow for that before touching them.
TEST_F(QueryStartTest, NumbersShownPerBuild) {
  WriteData();
  VEK000FP::MASTER& fp = Start("VEK000FP", "000001");
  EXPECT_EQ(fp.LblFtnmr->text(), "000001");
  EXPECT_EQ(fp.Label2[0]->text(), "Faktura:");
  EXPECT_EQ(fp.LblDatum->text(), "2022-10-18");
  EXPECT_EQ(fp.LblLsnmr->text(), "000105");
  EXPECT_EQ(fp.LblSpkod->text(), "2");
  EXPECT_EQ(fp.LblSnmmr, nullptr);

  // The parameter is split into specification 000108 and note 02; that note has the one package
  // 000121, hence the count 1 below.
  VEK000FP::MASTER& lp = Start("VEK000LP", "00010802");
  EXPECT_EQ(lp.Label2[0]->text(), "Specifikation:");
  EXPECT_EQ(lp.LblSnmmr->text(), "000108");
  EXPECT_EQ(lp.LblFnmmr->text(), "02");
  EXPECT_EQ(lp.Label5->text(), "Paket:");
  EXPECT_EQ(lp.LblAntal->text(), "1");
  EXPECT_EQ(lp.LblFtnmr, nullptr);

  VEK000FP::MASTER& pp = Start("VEK000PP", "000108");
  EXPECT_EQ(pp.LblSnmmr->text(), "000108");
  EXPECT_EQ(pp.LblFnmmr, nullptr);
  EXPECT_EQ(pp.Label5->text(), "Positioner:");
  EXPECT_EQ(pp.LblAntal->text(), "2");
}

TEST_F(QueryStartTest, RowTextsStandAtTheirColumnsUnderTheHeadings) {
  Records(kInvoiceHeads, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength, {InvoiceHead("000001")});
  // Each pair is a position in the record and the text put there. The two measures at 52 and 57
  // come out joined as 032.0*150.0.
  Records(kInvoicePositions, kInvoicePositionRecordLength, kInvoicePositionKeyLength,
          {InvoicePosition("000001", "000101", "01", {{52, "032.0"}, {57, "150.0"}, {62, "PLAN1"}, {110, "  98765.43"}})});
  // One text covers several adjoining fields: five characters each from 46, 51, 56, 61 and 66,
  // then 12 at 71, shown as 032.0*150.0, 028.0*145.0, PLAN1 and 12.
  Records(kSpecPositions, kSpecPositionRecordLength, kSpecPositionKeyLength,
          {SpecPosition("000108", "01", "000111", {{43, "G03"}, {46, "032.0150.0028.0145.0PLAN112"}})});
  Records(kSpecSums, kSpecSumRecordLength, kSpecSumKeyLength,
          {SpecSum("000108", "G03", "9876543.21", {{39, "028.0145.0"}, {25, "PLAN1"}, {54, "LM"}, {60, "1234.500"}})});
  struct Case {
    const char* program;
    const char* parameter;
    const char* row;
    QStringList headings;
    // Expected left edges, fifteen units to a pixel: 450 is x 30. All the values divide evenly, so
    // the integer division loses nothing.
    QList<int> lefts;
  };
  const Case cases[] = {
      {"VEK000FP", "000001", "000101 F 02 032.0*150.0 PLAN1   98765.43 M3",
       {"Paket", "T", "Kv", "Dim [N]", "Ufkod", "EnhetsPris", "Eh"}, {450, 1575, 2025, 3870, 5265, 7065, 8685}},
      {"VEK000LP", "00010801", "000111 G 03 032.0*150.0 028.0*145.0 PLAN1 12",
       {"Paket", "T", "Kv", "Dim [N]", "Dim [A]", "Ufkod", "Fk"}, {450, 1575, 2025, 3870, 6390, 7785, 8955}},
      // The price shows only the last 9 of its 10 characters.
      {"VEK000PP", "000108", "G 03 028.0*145.0 PLAN1 1234.500 876543.21 LM",
       {"T", "Kv", "Dim [A]", "Ufkod", "Antal", "Pris", "Eh"}, {135, 585, 2520, 3780, 5850, 8190, 8955}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    VEK000FP::MASTER& q = Start(c.program, c.parameter);
    EXPECT_EQ(q.LblRad[0]->text(), c.row);
    // font() gives the family asked for, while QFontInfo tells what was really found; only the
    // latter shows that the columns can line up.
    EXPECT_EQ(q.LblRad[0]->font().family(), "Courier New");
    EXPECT_TRUE(QFontInfo(q.LblRad[0]->font()).fixedPitch());  // the columns line up
    EXPECT_EQ(q.LblRad[0]->x(), c.lefts[0] / 15);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(q.Label2[i + 1]->text(), c.headings[i]);
      EXPECT_EQ(q.Label2[i + 1]->x(), c.lefts[i] / 15);
    }
    Frame().master = nullptr;
    query.reset();
  }
}

TEST_F(PositionQueryTest, NothingFoundShowsTheBuildsLineAndEnds) {
  // The head has to exist: without it VEK000FP stops at the missing key and never reaches the
  // empty list.
  Records(kInvoiceHeads, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength, {InvoiceHead("000003")});
  // Records of neighbouring numbers that must not count.
  Records(kInvoicePositions, kInvoicePositionRecordLength, kInvoicePositionKeyLength,
          {InvoicePosition("000004", "000101")});
  // 000108 is on file but with note 02 only, so asking for 00010801 finds nothing unless the note
  // is left out of the comparison.
  Records(kSpecPositions, kSpecPositionRecordLength, kSpecPositionKeyLength, {SpecPosition("000108", "02", "000111")});
  Records(kSpecSums, kSpecSumRecordLength, kSpecSumKeyLength, {SpecSum("000109", "F02")});
  const QString head = U("För KONTROLL av PAKET finns INGA registrerade!\r\n\r\n");
  const struct {
    const char* program;
    const char* parameter;
    QString line;
  } cases[] = {
      {"VEK000FP", "000003", "Faktura: 000003"},
      {"VEK000LP", "00010801", U("Specifikation: 000108·01")},
      {"VEK000PP", "000108", "Specifikation: 000108"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    dialogs::Clear();
    ended = 0;
    VEK000FP::MASTER& q = Start(c.program, c.parameter);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text, head + c.line);
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(q.Count(), 0);
    EXPECT_FALSE(q.CmdUpp->isEnabled());
    EXPECT_EQ(BackColor(q.CmdUpp), color::kGrey);
    Frame().master = nullptr;
    query.reset();
  }
}

// The position on file must stay unlisted when its invoice has no head. A single message also
// means that the line for an empty list does not follow the key message.
TEST_F(PositionQueryTest, MissingInvoiceHeadEndsAfterTheKeyMessageWithoutListing) {
  Records(kInvoicePositions, kInvoicePositionRecordLength, kInvoicePositionKeyLength,
          {InvoicePosition("000009", "000101")});
  VEK000FP::MASTER& q = Start("VEK000FP", "000009");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")) << Shown()[0].text.toStdString();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(q.Count(), 0);
  EXPECT_EQ(q.LblRad[0]->text(), QString());
}

TEST_F(PositionQueryTest, MissingFileEndsTheStart) {
  // Removed before Start, because the file must be missing when the form loads.
  QFile::remove(ws->Host(kSpecSums));
  VEK000FP::MASTER& q = Start("VEK000PP", "000108");
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Shown().isEmpty());
  EXPECT_EQ(q.Count(), 0);
}

// PageStart is the index, counted from 0, of the record on the first row. Packages are numbered
// from 1 without gaps, so the first package shown is PageStart + 1.
class PagingTest : public PositionQueryTest {
 protected:
  // n packages on note 01 of specification 000108, numbered from 1.
  VEK000FP::MASTER& StartWith(int n) {
    QStringList records;
    // Six digits with leading zeros keep the order of the texts equal to that of the numbers,
    // 000010 after 000009.
    for (int i = 1; i <= n; ++i) records << SpecPosition("000108", "01", QString("%1").arg(i, 6, 10, QChar('0')));
    Records(kSpecPositions, kSpecPositionRecordLength, kSpecPositionKeyLength, records);
    return Start("VEK000LP", "00010801");
  }
  QString FirstPackage() const { return Page()[0].left(6); }
};

TEST_F(PagingTest, TenRecordsAreOnePage) {
  VEK000FP::MASTER& q = StartWith(10);
  EXPECT_EQ(Page().last().left(6), "000010");
  // A full page with nothing after it must not open an empty second page.
  QTest::mouseClick(q.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(q.PageStart(), 0);
  EXPECT_EQ(FirstPackage(), "000001");
  EXPECT_EQ(PageColours(), QList<quint32>(10, color::kWhite));
  EXPECT_TRUE(q.CmdExit->hasFocus());
}

TEST_F(PagingTest, ElevenRecordsGiveASecondPageOfOneRow) {
  VEK000FP::MASTER& q = StartWith(11);
  QTest::mouseClick(q.CmdNer, Qt::LeftButton);  // the first page stays
  EXPECT_EQ(q.PageStart(), 0);
  EXPECT_EQ(FirstPackage(), "000001");
  QTest::mouseClick(q.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(q.PageStart(), 10);
  EXPECT_EQ(FirstPackage(), "000011");
  // The rows left over on the second page take this colour and go blank; only row 0, with 000011,
  // is white.
  QList<quint32> expected(10, 0xD3D3D3);
  expected[0] = color::kWhite;
  EXPECT_EQ(PageColours(), expected);
  EXPECT_EQ(Page().mid(1), QStringList(9, QString()));
  QTest::mouseClick(q.CmdUpp, Qt::LeftButton);  // nothing further
  EXPECT_EQ(q.PageStart(), 10);
  QTest::mouseClick(q.CmdNer, Qt::LeftButton);
  EXPECT_EQ(q.PageStart(), 0);
  EXPECT_EQ(FirstPackage(), "000001");
  EXPECT_TRUE(q.CmdExit->hasFocus());
}

TEST_F(PagingTest, AThousandRowsAtMostAndTheLastPageFromRow990) {
  VEK000FP::MASTER& q = StartWith(1005);
  EXPECT_EQ(q.Count(), 1000);
  EXPECT_EQ(q.LblAntal->text(), "1000");
  EXPECT_EQ(q.LblIndex->text(), "1000");
  // 99 clicks lead from row 0 to row 990; the other six must leave the page where it is.
  for (int i = 0; i < 105; ++i) q.CmdUpp_Click();
  EXPECT_EQ(q.PageStart(), 990);
  EXPECT_EQ(FirstPackage(), "000991");
  EXPECT_EQ(Page().last().left(6), "001000");
}

TEST_F(PagingTest, StangEndsWithoutAHandOver) {
  VEK000FP::MASTER& q = StartWith(3);
  const QString linkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";
  ASSERT_FALSE(ws->Exists(linkArea));  // taken at the start
  QTest::mouseClick(q.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(ws->Exists(linkArea));
  EXPECT_FALSE(q.CmdUpp->isEnabled());
  EXPECT_EQ(BackColor(q.CmdNer), color::kGrey);
  // Channels are counted from 1, so the last one is kChannelCount itself; none may stay open once
  // the query has ended.
  for (short c = 1; c <= kChannelCount; ++c) EXPECT_EQ(Channels()[c].open, 0) << c;
}

}  // namespace
