// The print run of [OK]: the invoice and its copies in one PDF document, the head written
// back once as printed, the article prices completed, the warnings and refusals, and the
// invoice head's lock, which no end of the run leaves behind.
#include <QTest>
#include <QTimer>

#include "frame/SYS_DATA.h"
#include "platform/printer/Printer.h"
#include "shared/DIFFDATE.h"
#include "tests/documents/DocumentFixture.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00604/PrintFixture.h"

using namespace vek;
using namespace vek::test;

// The address sanitizer's record of the dynamic TLS blocks it sees handed out is left pointing
// at a block that is gone once the lock peer is started from inside a print run's message, and
// the leak check's walk of the main thread then crashes at the end. Without that record the leak
// check scans the threads' TLS as the system lays it out: it stays on, and can only see more.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {

class PrintRunTest : public PrintProgramTest {
 protected:
  // Started with the invoice handed over, then [OK].
  VEK00604::MASTER& Print(std::function<int(const ShownDialog&)> handler = nullptr) {
    VEK00604::MASTER& f = Start("000601");
    EXPECT_TRUE(f.CmdKlar->isEnabled()) << LastText().toStdString();
    dialogs::Clear();
    if (handler) dialogs::SetHandler(handler);
    QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
    return f;
  }
  // Whether another program can take the invoice head's lock now.
  short PeerLock(const QString& number = "000601") {
    LockPeer peer(Path(kHeads), "001F" + number);
    return peer.LockStatus();
  }
  static QString Output() { return ThePrinter().LastOutputFile(); }
  int PdfCount() const { return int(QDir(ws->Host("C:\\WINNOLT\\SYSTEM\\PDF")).entryList(QDir::Files).size()); }
};

TEST_F(PrintRunTest, TheInvoiceAndTwoCopiesInOneDocumentAndTheHeadWrittenOnce) {
  Change(kPrintCodes, "001FT", {{61, "2"}});
  // A total left behind by a change after the lines were summed: the print sums them again.
  Change(kHeads, "001F000601", {{769, Fit("0.00", 14)}});
  const QString before = Head();
  VEK00604::MASTER& f = Print();
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(LastText(), U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD med 3 sidor!") + Frame().paragraphBreak +
                            "Skrivare: PDF-SKRIVARE");
  EXPECT_EQ(Shown().size(), 1) << Shown()[0].text.toStdString();
  EXPECT_EQ(PdfCount(), 1);

  // Each copy begins on a new page, page 1 of its copy.
  const QList<PdfWord> words = PdfWords(Output());
  EXPECT_EQ(FindWord(words, "ORIGINAL", 1).page, 1);
  const QString text = PdfText(Output());
  const QStringList pages = text.split(QChar('\f'));
  ASSERT_GE(pages.size(), 3);
  EXPECT_FALSE(pages[0].contains("KOPIA"));
  EXPECT_TRUE(pages[1].contains("KOPIA: 1")) << pages[1].toStdString();
  EXPECT_TRUE(pages[2].contains("KOPIA: 2"));
  for (const QString& page : pages.mid(0, 3)) EXPECT_TRUE(page.contains("Sida: 1") || page.contains("Sida 1")) << page.left(600).toStdString();
  EXPECT_EQ(text.count("Att betala"), 3);

  // Written back from the invoice itself.
  const QString h = Head();
  EXPECT_EQ(Cut(h, 881, 1), "J");
  EXPECT_EQ(Cut(h, 974, 8), today);
  QString due = Cut(before, 46, 8);
  short status = 1;
  DIFFDATE_AddToDate(due, "30", 3, status);
  EXPECT_EQ(Cut(h, 857, 8), due);
  EXPECT_EQ(Cut(h, 407, 30).trimmed(), U("Bygg & Trä i Umeå AB"));
  EXPECT_EQ(Cut(h, 512, 25).trimmed(), U("903 21 UMEÅ"));
  EXPECT_EQ(Cut(h, 628, 3), "SEK");
  EXPECT_EQ(Cut(h, 769, 14).trimmed(), "42938.00");  // totals recomputed
  // Only the head and its copies' lines changed nothing else of the head.
  EXPECT_EQ(Cut(h, 1, 406), Cut(before, 1, 406));

  // Afterwards: listed no more, the number entry open again, [ÅTER] focused.
  EXPECT_EQ(f.LblKlara->text(), "1");
  EXPECT_EQ(f.CboNmmr->count(), 2);
  EXPECT_TRUE(f.TxtNmmr->isEnabled());
  EXPECT_FALSE(f.CmdSand->isEnabled());
  EXPECT_EQ(f.focusWidget(), f.CmdExit);
  EXPECT_EQ(PeerLock(), 0);
}

TEST_F(PrintRunTest, ArticlePricesCompletedByTheirSource) {
  struct Case {
    const char* line;
    const char* currency;  // 205:14
    const char* rate;      // 221:7
    const char* own;       // 231:14
    const char* source;    // 478:1
    const char* wantCurrency;
    const char* wantOwn;
    const char* wantSource;
  };
  const Case cases[] = {
      {"002", "          0.00", " 1.0000", "          0.00", "E", "0.00", "0.00", "N"},
      {"003", "        100.00", " 2.5000", "          0.00", "U", "100.00", "250.00", "U"},
      {"004", "          0.00", " 2.5000", "        100.00", "X", "40.000", "100.00", "E"},
      {"005", "          0.00", " 3.0000", "        100.00", "E", "33.333", "100.00", "E"},
  };
  QStringList lines = Records(kArticleLines);
  const QString model = Record(kArticleLines, "001F000601");
  for (const Case& c : cases) {
    QString r = model;
    Put(r, 13, 3, c.line);
    Put(r, 205, 14, c.currency);
    Put(r, 221, 7, c.rate);
    Put(r, 231, 14, c.own);
    Put(r, 478, 1, c.source);
    lines << r;
  }
  Rewrite(kArticleLines, lines);
  Print();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const QString r = Record(kArticleLines, QString("001F000601  ") + c.line);
    EXPECT_EQ(Cut(r, 205, 14).trimmed(), c.wantCurrency);
    EXPECT_EQ(Cut(r, 231, 14).trimmed(), c.wantOwn);
    EXPECT_EQ(Cut(r, 478, 1), c.wantSource);
  }
  // The demo's freight line: own price given, currency price from it with three decimals.
  const QString freight = Record(kArticleLines, "001F000601  001");
  EXPECT_EQ(Cut(freight, 478, 1), "E");
  EXPECT_EQ(Cut(freight, 205, 14), "      1500.000");
}

// A customer represented by its associated customer ("R") keeps the address the head has.
TEST_F(PrintRunTest, TheInvoiceAddressFromTheCustomerUnlessRepresented) {
  Change(kHeads, "001F000601", {{407, Fit("Huvudkontoret AB", 30)}, {512, Fit("111 11 STAD", 25)}});
  Change(kCustomers, "001SE100000101", {{314, "R"}});
  Print();
  EXPECT_EQ(Cut(Head(), 881, 1), "J");
  EXPECT_EQ(Cut(Head(), 407, 30).trimmed(), "Huvudkontoret AB");
  EXPECT_EQ(Cut(Head(), 512, 25).trimmed(), "111 11 STAD");
  EXPECT_TRUE(PdfText(Output()).contains("Huvudkontoret AB"));
}

TEST_F(PrintRunTest, FasAboveNetWarnsThenPrints) {
  Change(kHeads, "001F000601", {{903, "     999999.00"}});
  Print();
  ASSERT_GE(Shown().size(), 2);
  EXPECT_TRUE(Shown()[0].text.startsWith(U("För FAKTURA-nummer '000601' är FAS-beloppet STÖRRE än NETTO-beloppet!") +
                                         Frame().paragraphBreak + "NETTO-beloppet: "));
  EXPECT_TRUE(Shown()[0].text.endsWith("FAS-beloppet: 999999.00"));
  EXPECT_TRUE(LastText().startsWith(U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD")));
  EXPECT_EQ(Cut(Head(), 881, 1), "J");
}

// Ends that do not write the head back leave no lock behind.
TEST_F(PrintRunTest, RefusedRunsLeaveTheHeadUnprintedAndFree) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    QStringList messages;  // starts of the messages, in order
    bool document;         // a document was printed (and ended)
  };
  const QList<Case> cases = {
      {"language above the list's highest",
       [&] { Change(kCustomers, "001SE100000101", {{308, "5"}}); },
       {U("Läst KUND-identitet 'SE100000101' har EJ tillåten SPRÅK-kod!"),
        U("Avbryt BEARBETNINGEN och ÄNDRA dess KOD för SPRÅKET via YAF-V02 programmet!")},
       false},
      {"currency without VK code",
       [&] { Change(kHeads, "001F000601", {{619, "XX"}}); },
       {"", U("För FAKTURA-nummer '000601' måste KODEN för VALUTAN registreras!") + Frame().paragraphBreak +
                "Denna KOD skall REGISTRERAS via MOF-V01 programmet!" + Frame().paragraphBreak + "VALUTA-kod: XX"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    const QString before = Head();
    Print();
    EXPECT_EQ(Head(), before);
    EXPECT_EQ(PdfCount(), c.document ? 1 : 0);
    EXPECT_EQ(PeerLock(), 0);
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    ASSERT_GE(texts.size(), c.messages.size()) << texts.join("\n|").toStdString();
    for (int i = 0; i < c.messages.size(); ++i)
      if (!c.messages[i].isEmpty()) {
        EXPECT_TRUE(texts[i].startsWith(c.messages[i])) << texts[i].toStdString();
      }
    if (c.document) {
      // No totals foot for the copy.
      EXPECT_EQ(PdfText(Output()).count("Att betala"), 0);
    }
    TearDown();
    SetUp();
  }
}

// While the run holds the head another program cannot lock it; after the run it can.
TEST_F(PrintRunTest, TheHeadIsLockedOnlyDuringTheRun) {
  Change(kHeads, "001F000601", {{903, "     999999.00"}});
  short during = -1;
  VEK00604::MASTER& f = Start("000601");
  dialogs::Clear();
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.text.contains("FAS-beloppet")) during = PeerLock();
    return dialogs::kClose;
  });
  QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
  EXPECT_NE(during, 0);
  EXPECT_NE(during, -1);
  EXPECT_EQ(PeerLock(), 0);
}

TEST_F(PrintRunTest, AvbrytAnsweredYesEndsTheDocumentAsStopped) {
  Change(kPrintCodes, "001FT", {{61, "3"}});
  VEK00604::MASTER& f = Start("000601");
  dialogs::Clear();
  dialogs::SetHandler([](const ShownDialog& d) {
    return d.kind == DialogKind::Box ? dialogs::kYes : dialogs::kClose;
  });
  QTimer poke;
  bool asked = false;
  QObject::connect(&poke, &QTimer::timeout, [&] {
    if (!asked && Printing().pageCounter >= 1 && f.CmdBryt->isEnabled()) {
      asked = true;
      f.CmdBryt_Click();
    }
  });
  poke.start(0);
  QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
  poke.stop();
  ASSERT_TRUE(asked);
  EXPECT_TRUE(WasShown(U("Skall AVBRYT pågående UTSKRIFT utföras?")));
  EXPECT_TRUE(LastText().startsWith(U("Önskad UTSKRIFT av 'FAKTURA' är AVBRUTEN efter 1 sida!")))
      << LastText().toStdString();
  EXPECT_EQ(Cut(Head(), 881, 1), "N");
  EXPECT_EQ(PeerLock(), 0);
}

// An article line that cannot be read again with its lock (gone while another program held
// it): the document ends as stopped and the head is free.
TEST_F(PrintRunTest, AnArticleLineThatCannotBeReadAgainStopsTheDocument) {
  bool failNextGet = false;
  FaultyEngine engine([&](const std::string& call) -> short {
    if (call != "Get" || !failNextGet) return 0;
    failNextGet = false;
    return 4;
  });
  LockPeer line(Path(kArticleLines), "001F000601  001   ");
  ASSERT_EQ(line.LockStatus(), 0);
  const QString before = Head();
  Print([&](const ShownDialog& d) {
    if (d.text.contains(U("LÅST av ANNAT program"))) failNextGet = true;
    return dialogs::kClose;
  });
  EXPECT_TRUE(LastText().startsWith(U("Önskad UTSKRIFT av 'FAKTURA' är AVBRUTEN"))) << LastText().toStdString();
  EXPECT_EQ(Head(), before);
  EXPECT_EQ(PeerLock(), 0);
}

}  // namespace
