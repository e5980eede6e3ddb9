// The values of the e-invoice head and rows from the loaded records: fallbacks, optional
// elements, postal lines, prices and the seller's article number of every kind, and the
// writer's refusals.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "documents/EFTKNFIL.h"
#include "frame/DISKUNIT.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/OPENFILE.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00604/XmlRows.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/SYS/SYS_EDIH.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }
using Elements = QList<std::pair<QString, QString>>;

// The fillers take their values from shared record buffers, reached through functions such as
// YafKund() and QemFthd(). A test sets the buffers, calls Write and compares the elements read
// back from the finished file.
class XmlRowsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // DISKUNIT_Read must succeed on this table before a file is opened. Its status starts at 1, so
    // a call that left it untouched would fail the assertion.
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\DISKUNIT.DAT",
                  {"TEST      A 001", "C:", "D:", "E:", "VEKPROG", "VEKDATA", "TESTSTATION ", "C:F:", "JN"});
    short status = 1;
    DISKUNIT_Read(status);
    ASSERT_EQ(status, 0);
    QDir().mkpath(ws->Host("D:\\VEKDATA\\FAKTUROR"));
    SysFrtg().companyCode = "001";
    CustomerRecord& c = YafKund();
    c.countryCode = "SE";
    c.customerGroup = "100";
    // Country, group and this identity without its padding make the buyer's reference: SE, 100 and
    // 000105 give SE100000105.
    c.customerIdentity = Fit("000105", 15);
    c.orgNumber1 = "556012";
    c.orgNumber2 = "3456";
    c.eInvoiceIdKind = "O";
    c.eInvoiceCode = "A";
    InvoiceHeadRecord& h = QemFthd();
    h.invoiceNumber = "000123";
    // The invoice town begins with a postcode and is split into 12345 and STAD. The delivery town
    // has none, so its postcode element is written empty and the town keeps all 25 characters.
    h.invoicePostTown = Fit("123 45 STAD", 25);
    h.deliveryPostTown = Fit("STAD NORR", 25);
    h.certificationCode = "N";
    SysEdih().gs1Prefix1 = "73";
    SysEdih().gs1Prefix2 = "51234";
    // Reset here because the setting is shared and the article number test changes it to 2.
    EdiArticleLengthWidth() = 0;
  }

  // Head, then the given rows (true: spec-sum row, false: article line), then the end.
  Elements Write(const QList<bool>& rows, const QString& stem = "001-000123") {
    // The order is fixed: open, head, rows, end, close. The file is closed before it is read back,
    // and a failed step is reported with the status it returned.
    short status = 1;
    EFTKNFIL_OpenFile(1, "F", stem, status);
    EXPECT_EQ(status, 0);
    VEK00604::VEK00604_FillXmlHead(status);
    EXPECT_EQ(status, 0) << LastText().toStdString();
    for (bool spec : rows) {
      if (spec) VEK00604::VEK00604_FillXmlSpecRow(status);
      else VEK00604::VEK00604_FillXmlArticleRow(status);
      EXPECT_EQ(status, 0);
    }
    EFTKNFIL_WriteEnd(1, "F", status);
    EXPECT_EQ(status, 0);
    OPENFILE_Close(1);
    QFile f(ws->Host("D:\\VEKDATA\\FAKTUROR\\" + stem + ".XML"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    Elements out;
    for (const QByteArray& line : f.readAll().split('\n')) {
      const QString text = QString::fromUtf8(line).trimmed();
      const qsizetype close = text.indexOf('>');
      // Keeps only lines holding a whole element, so opening and closing tags on lines of their
      // own drop out. Order and repeated names are kept.
      if (!text.startsWith("<") || text.startsWith("</") || close < 0 || !text.contains("</")) continue;
      // In "<R_Pris>750.00</R_Pris>" the first ">" is at 7 and the last "</" at 14, which gives
      // the name R_Pris and the six characters 750.00. Blanks inside the element survive, since
      // only the line was trimmed.
      out << std::pair{text.mid(1, close - 1), text.mid(close + 1, text.lastIndexOf("</") - close - 1)};
    }
    return out;
  }
  bool WasShownStart(const QString& start) const {
    for (const ShownDialog& d : Shown())
      if (d.text.startsWith(start)) return true;
    return false;
  }
  static QString Value(const Elements& e, const QString& name, int which = 0) {
    for (const auto& [n, v] : e)
      if (n == name && which-- == 0) return v;
    return "<none>";
  }
};

TEST_F(XmlRowsTest, HeadFallbacksOptionalElementsAndPostalLines) {
  SysFrtg().bankgiro = "123- 4567";
  const Elements e = Write({});
  EXPECT_EQ(Value(e, "H_ANM_LA1"), ".........");
  EXPECT_EQ(Value(e, "H_REF_Koparens_referens"), "SE100000105");
  EXPECT_EQ(Value(e, "H_S_Bankgiro"), "123-4567");
  // These have no value in the records and are left out altogether, unlike the contact name, which
  // falls back to SAKNAS.
  for (const char* absent : {"H_S_Postgiro", "H_S_KONTAKT_Telefon", "H_K_KONTAKT_Telefon"})
    EXPECT_EQ(Value(e, absent), "<none>") << absent;
  EXPECT_EQ(Value(e, "H_K_Postnr"), "12345");
  EXPECT_EQ(Value(e, "H_K_Ort"), "STAD");
  EXPECT_EQ(Value(e, "H_L_Postnr"), "");
  EXPECT_EQ(Value(e, "H_L_Ort"), Fit("STAD NORR", 25));
  EXPECT_EQ(Value(e, "H_K_Identitet"), "5560123456");
  EXPECT_EQ(Value(e, "H_K_KONTAKT_Namn"), "SAKNAS");
  EXPECT_EQ(Value(e, "H_K_Land"), "SVERIGE");
  EXPECT_EQ(Value(e, "H_Att_betala"), "0.00");
  // Elements 1-40 less the three left out, in file order.
  EXPECT_EQ(e.size(), 37);
  EXPECT_EQ(e[0].first, "H_Posttyp");
  EXPECT_EQ(e.last().first, "H_Att_betala");
}

TEST_F(XmlRowsTest, AmountsAndTheArticleLinesPrice) {
  QemFthd().totalOwn = "    -1234.5   ";
  InvoiceArticleLineRecord& a = QemFtap();
  a.articleGroup = "FRAKT";
  a.articleCode = Fit("FRAKT 1", 20);
  a.quantity = "        1";
  // With a price of zero the row shows the net amount, 750.00, as its price for the quantity of 1.
  a.ownPrice = "          0.00";
  a.netOwn = "        750.00";
  // Ten characters padded to 50 leave 40 blanks, and one more joins the lines, hence 41. Halving
  // gives 21 and then 11, while the double blank inside the text becomes a single one.
  a.textLine1 = Fit("Till  kund", 50);
  a.textLine2 = Fit("vecka 42", 50);
  const Elements e = Write({false});
  EXPECT_EQ(Value(e, "H_Att_betala"), "-1234.50");
  EXPECT_EQ(Value(e, "R_Radnr"), "1");
  EXPECT_EQ(Value(e, "R_Pris"), "750.00");
  EXPECT_EQ(Value(e, "R_Summa"), "750.00");
  EXPECT_EQ(Value(e, "R_Artikelnr_Saljarens"), "FRAKTFRAKT1");
  // Pairs of blanks halved by the filler and again by the writer: the 41 blanks between the
  // two text lines become 11, as the receiver has always had them.
  EXPECT_EQ(Value(e, "R_Beskrivning2"), "Till kund" + QString(11, QChar(' ')) + "vecka 42");
}

TEST_F(XmlRowsTest, TheSellersArticleNumberByKind) {
  struct Case {
    const char* kind;      // customer 416:1
    const char* articleA;  // dimension 115:7
    const char* digits;    // company 428:1
    int lengthWidth;       // 2 when 158:1 is J
    const char* gtin;      // dimension 122:5
    const char* want;
    bool message;
  };
  // GTIN: 73, 51234 and 00042 make twelve digits with the weighted sum 49, so the check digit is
  // 1. Reference 00000 counts as none and falls back to the number built from species, quality,
  // thickness, width, execution and moisture: F, 02, 016.0, 060.0, 00100, 18. Kind A with width 2
  // adds the last two digits of length 0012 to 4711000. The five-digit 47110 doesn't fill the
  // seven required, which gives SAKNAS and a message.
  const Case cases[] = {
      {"G", "", "0", 0, "00042", "7351234000421", false},
      {"G", "", "0", 0, "00000", "F02016.0060.00010018", false},
      {"V", "", "0", 0, "", "V12", false},
      {"A", "4711000", "7", 0, "", "4711000", false},
      {"A", "4711000", "7", 2, "", "471100012", false},
      {"A", "47110", "7", 2, "", "SAKNAS", true},
      {"A", "", "0", 0, "", "F02016.0060.00010018", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.articleA + " " + c.gtin);
    // The cases share one SetUp, so old dialogs must go. Otherwise the message from the 47110 case
    // would still be found in the last case, which expects none.
    dialogs::Clear();
    YafKund().eInvoiceCode = c.kind;
    SysFrtg().productDigits = c.digits;
    EdiArticleLengthWidth() = c.lengthWidth;
    DimensionRecord& d = WutDsna();
    d.speciesCode = "F";
    d.qualityCode = "02";
    d.executionCode = "00100";
    d.thickness = "016.0";
    d.width = "060.0";
    d.productNumberA = Fit(c.articleA, 7);
    d.gtinItemReference = Fit(c.gtin, 5);
    d.productNumberV = "V 12";
    DeliverySpecSumRecord& s = QemLssp();
    s.species = "F";
    s.quality = "02";
    s.actualThickness = "016.0";
    s.actualWidth = "060.0";
    s.execution = "00100";
    s.moisture = "18";
    s.lengthPart = "0012";
    const Elements e = Write({true});
    EXPECT_EQ(Value(e, "R_Artikelnr_Saljarens"), c.want);
    // Compared with the flag in both directions, so the message must also stay away when a number
    // is found. Write still expects status 0: a missing article number doesn't stop the file.
    EXPECT_EQ(WasShownStart(U("Läs VIRKES-uppgift 'F·02·00100·016.0·060.0'har EJ något ARTIKEL-nummer!") +
                            Frame().paragraphBreak + "Skall REGISTRERAS via WUT-V09 programmet!"),
              c.message);
  }
}

// Every file numbers its rows from 1.
TEST_F(XmlRowsTest, RowsNumberedFromOneInEachFile) {
  // Spec-sum rows and article lines share one count, so the third row is number 3 whatever its
  // kind.
  Elements e = Write({true, false, true});
  EXPECT_EQ(Value(e, "R_Radnr", 2), "3");
  e = Write({false}, "001-000124");
  EXPECT_EQ(Value(e, "R_Radnr"), "1");
}

// A refusal must give status 1, and no file may be left behind.
TEST_F(XmlRowsTest, TheWriterRefusesAnotherKindAndAForeignName) {
  short status = 0;
  EFTKNFIL_OpenFile(1, "X", "001-000123", status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(LastText(), U("Modulen EFTKNFIL för ÖPPNA avsedd XML får FELAKTIG parameter!") + Frame().paragraphBreak +
                            "Typen: X");
  EXPECT_TRUE(EInvoiceFile().path.isEmpty());
  // A blank kind is refused by the row writer with its own text, so LastText can't still be the
  // one from the open above.
  EFTKNFIL_WriteRow(1, "", status);
  EXPECT_EQ(LastText(), U("Modulen EFTKNFIL för RADER till XML får FELAKTIG parameter!") + Frame().paragraphBreak +
                            "Typen: ");
  // A stem is three digits, a hyphen and six digits, as in 001-000123. These break it with path
  // characters, a letter, a blank and a seventh digit.
  for (const char* stem : {"..\\\\X-000123", "001-00012A", "0 1-000123", "001-0001234"}) {
    // Set back to 0 each time, so the 1 must come from this call and not from the stem before.
    status = 0;
    EFTKNFIL_OpenFile(1, "F", stem, status);
    EXPECT_EQ(status, 1) << stem;
  }
  EXPECT_TRUE(QDir(ws->Host("D:\\VEKDATA\\FAKTUROR")).entryList(QDir::Files).isEmpty());
}

}  // namespace
