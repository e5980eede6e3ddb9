// Printing to a queue of the system's print service, against a private CUPS daemon: the
// queue listed and assigned, the document handed over at its end and reported done only when
// the service accepted it; a refused job, a server that is gone and one that hangs are
// printer errors, and waiting for the service never stops the form.
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "platform/Workers.h"
#include "platform/printer/Printer.h"
#include "tests/support/CupsDaemon.h"
#include "tests/frame/PrintForm.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::CupsDaemon;

namespace {

const QString kQueue = "VEKTEST";
// They sort after the plain queue, which stays the first listed.
const QString kDenying = "VEKTEST_NEJ";
const QString kFailing = "VEKTEST_FEL";
const QString kDone = QString::fromUtf8("Önskad UTSKRIFT av 'PROV' är UTFÖRD med 2 sidor!\r\n\r\nSkrivare: VEKTEST");
const QString kEndFailed = QString::fromUtf8("För AVSLUTA gavs FELKOD och UTSKRIFTEN avbryts!\r\n\r\nSkrivare: VEKTEST");

// A print form's printer list, counters and [AvBryt], which asks as the print programs do.
class QueueForm : public test::PrintForm {
 public:
  QueueForm() {
    connect(CmdBryt, &QPushButton::clicked, this, [] {
      short answer = 0;
      if (Frame().functionRunning == 1) PRINTSET_ConfirmAbort(answer);
    });
  }
};

class PrintQueueTest : public test::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    const QString missing = CupsDaemon::Missing();
    if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
    cups = std::make_unique<CupsDaemon>(QStringList{kQueue},
                                        QList<QPair<QString, CupsDaemon::Kind>>{
                                            {kDenying, CupsDaemon::Kind::kDenyingDocuments},
                                            {kFailing, CupsDaemon::Kind::kFailingBackend}});
    ASSERT_TRUE(cups->Running()) << cups->Error().toStdString();
    auto* f = new QueueForm;
    form.reset(f);
    Frame().master = f;
    qf = f;
    qf->show();
  }
  void TearDown() override {
    cups.reset();
    FrameTest::TearDown();
  }

  void ListAndAssign(const QString& queue = kQueue) {
    short status = 1;
    PRINTSET_ListPrinters(status);
    ASSERT_EQ(status, 0) << Texts().toStdString();
    qf->CboPrnt->setEditText(queue);
    PRINTSET_AssignPrinter(status);
    ASSERT_EQ(status, 0) << Texts().toStdString();
  }
  // A document of two pages with a word on each, still open.
  void PrintTwoPages() {
    short status = 1;
    PRINTSET_BeginDocument("S", status);
    ASSERT_EQ(status, 0);
    PRINTSET_CountPage(status);
    ASSERT_TRUE(ThePrinter().Print("FORSTA"));
    PRINTSET_NewPage(status);
    PRINTSET_CountPage(status);
    ASSERT_TRUE(ThePrinter().Print("ANDRA"));
    ASSERT_EQ(status, 0);
    dialogs::Clear();
  }
  void SetSubmitSeconds(int seconds) {
    QSettings ini(ws->Host("C:\\WINNOLT\\SYSTEM\\VEK.INI"), QSettings::IniFormat);
    ini.setValue("Skrivare/Sekunder", seconds);
  }
  QString Texts() const {
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    return texts.join("\n");
  }
  bool AnyStartsWith(const QString& start) const {
    for (const ShownDialog& d : Shown())
      if (d.text.startsWith(start)) return true;
    return false;
  }
  static QString PdfText(const QString& file) {
    QProcess p;
    p.start("pdftotext", {file, "-"});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  std::unique_ptr<CupsDaemon> cups;
  QueueForm* qf = nullptr;
};

TEST_F(PrintQueueTest, QueueIsListedAndTakesTheDocumentOrHoldsIt) {
  struct Case {
    const char* name;
    const char* admin;  // what the queue was told before the print
    bool printsNow;
  };
  for (const Case c : {Case{"accepting", nullptr, true}, Case{"disabled", "cupsdisable", false}}) {
    SCOPED_TRACE(c.name);
    QFile::remove(cups->JobFile(kQueue));
    if (c.admin) ASSERT_TRUE(cups->Admin(c.admin, kQueue));
    ListAndAssign();
    EXPECT_EQ(qf->CboPrnt->itemText(0), kQueue);
    EXPECT_EQ(qf->CboPrnt->itemText(qf->CboPrnt->count() - 1), PdfPrinterName());
    PrintTwoPages();
    short status = 9;
    PRINTSET_EndDocument("PROV", status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(Shown().size(), 1) << Texts().toStdString();
    EXPECT_EQ(Shown()[0].text, kDone);
    if (c.printsNow) {
      // The job is the PDF printer's document: two pages, their words.
      ASSERT_TRUE(cups->WaitForJob(kQueue));
      const QString text = PdfText(cups->JobFile(kQueue));
      EXPECT_TRUE(text.contains("FORSTA"));
      EXPECT_TRUE(text.contains("ANDRA"));
      EXPECT_EQ(text.count('\f'), 2);
    } else {
      // Held by the queue: accepted, to print when it is enabled again.
      EXPECT_EQ(cups->HeldJobs(kQueue), 1);
      EXPECT_FALSE(QFile::exists(cups->JobFile(kQueue)));
      ASSERT_TRUE(cups->Admin("cupsenable", kQueue));
      EXPECT_TRUE(cups->WaitForJob(kQueue));
    }
    dialogs::Clear();
  }
}

TEST_F(PrintQueueTest, RefusedOrUnreachableServiceIsThePrinterErrorOfTheEnd) {
  struct Case {
    const char* name;
    bool stopServer;  // else the queue rejects jobs
    const char* reason;
  };
  for (const Case c : {Case{"rejecting", false, "server-error-not-accepting-jobs"},
                       Case{"not running", true, "kan EJ nås"}}) {
    SCOPED_TRACE(c.name);
    ListAndAssign();
    PrintTwoPages();
    if (c.stopServer)
      cups->Stop();
    else
      ASSERT_TRUE(cups->Admin("cupsreject", kQueue));
    short status = 0;
    PRINTSET_EndDocument("PROV", status);
    EXPECT_EQ(status, 1);
    // One report, with the service's reason; no closing message of pages printed or stopped.
    ASSERT_EQ(Shown().size(), 1) << Texts().toStdString();
    EXPECT_TRUE(Shown()[0].text.startsWith(kEndFailed)) << Texts().toStdString();
    EXPECT_TRUE(Shown()[0].text.contains("Fel:  482"));
    EXPECT_TRUE(Shown()[0].text.contains(c.reason)) << Texts().toStdString();
    // The suite's own words are Swedish; the service's reason follows them as it is.
    EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("Skrivaren VEKTEST tog EJ emot dokumentet: ")))
        << Texts().toStdString();
    EXPECT_EQ(Printing().pageCounter, 0);
    EXPECT_FALSE(QFile::exists(cups->JobFile(kQueue)));
    dialogs::Clear();
    if (c.stopServer) break;
    ASSERT_TRUE(cups->Admin("cupsaccept", kQueue));
  }
}

TEST_F(PrintQueueTest, HangingServerIsAPrinterErrorWithinItsBoundAndTheFormLives) {
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(50);

  // The list at start: a few seconds, then the list error.
  cups->Suspend();
  QElapsedTimer clock;
  clock.start();
  short status = 0;
  PRINTSET_ListPrinters(status);
  EXPECT_EQ(status, 1);
  EXPECT_LT(clock.elapsed(), 20000);
  EXPECT_TRUE(AnyStartsWith(QString::fromUtf8("Tilldela VAL av SKRIVARE kan EJ utföras!"))) << Texts().toStdString();
  EXPECT_TRUE(Texts().contains(QString::fromUtf8("svarade EJ inom 3 s"))) << Texts().toStdString();
  EXPECT_GT(ticks, 10);  // the event loop turned while it waited
  // The assignment asks the service again: the same bound, the assignment's error.
  dialogs::Clear();
  qf->CboPrnt->setEditText(kQueue);
  clock.restart();
  PRINTSET_AssignPrinter(status);
  EXPECT_EQ(status, 1);
  EXPECT_LT(clock.elapsed(), 20000);
  EXPECT_TRUE(AnyStartsWith(QString::fromUtf8("Angiven SKRIVARE för PRINTER kan EJ tilldelas!"))) << Texts().toStdString();
  EXPECT_TRUE(qf->isEnabled());
  cups->Resume();
  dialogs::Clear();

  // The hand-over: the workstation's bound, then the error of the end.
  SetSubmitSeconds(2);
  ListAndAssign();
  PrintTwoPages();
  cups->Suspend();
  ticks = 0;
  clock.restart();
  PRINTSET_EndDocument("PROV", status);
  EXPECT_EQ(status, 1);
  EXPECT_LT(clock.elapsed(), 20000);
  EXPECT_GT(ticks, 10);
  ASSERT_EQ(Shown().size(), 1) << Texts().toStdString();
  EXPECT_TRUE(Shown()[0].text.startsWith(kEndFailed));
  EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("svarade EJ inom 2 s"))) << Texts().toStdString();
  cups->Resume();
  dialogs::Clear();

  // [AvBryt] while it waits: asked and answered at once, long before the bound; the job the
  // service may make of it afterwards is cancelled.
  SetSubmitSeconds(120);
  ListAndAssign();
  PrintTwoPages();
  cups->Suspend();
  dialogs::PushAnswer(dialogs::kYes);
  QTimer::singleShot(300, qf->CmdBryt, [this] { qf->CmdBryt->click(); });
  clock.restart();
  PRINTSET_EndDocument("PROV", status);
  EXPECT_EQ(status, 1);
  EXPECT_LT(clock.elapsed(), 20000);
  EXPECT_TRUE(AnyStartsWith(QString::fromUtf8("Skall AVBRYT pågående UTSKRIFT utföras?"))) << Texts().toStdString();
  EXPECT_TRUE(AnyStartsWith(kEndFailed)) << Texts().toStdString();
  EXPECT_FALSE(AnyStartsWith(QString::fromUtf8("Önskad UTSKRIFT av 'PROV' är UTFÖRD")));
  // The call given up on ends early, the server hanging still: the program's end waits for it.
  clock.restart();
  EXPECT_TRUE(EndWorkers(kWorkersEndWait));
  EXPECT_LT(clock.elapsed(), kWorkersEndWait.count());
  cups->Resume();
  EXPECT_FALSE(cups->WaitForJob(kQueue, 3000));
}

// A service that makes the job but refuses its document at the end, by its policy or by a
// backend that fails it, has printed nothing: the printer error of the end, as a refusal.
TEST_F(PrintQueueTest, DocumentRefusedAtItsEndIsAFailedPrint) {
  struct Case {
    QString queue;
    const char* reason;
  };
  for (const Case& c : {Case{kDenying, "not-authenticated"}, Case{kFailing, "AVBRÖTS"}}) {
    SCOPED_TRACE(c.queue.toStdString());
    ListAndAssign(c.queue);
    PrintTwoPages();
    short status = 0;
    PRINTSET_EndDocument("PROV", status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1) << Texts().toStdString();
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För AVSLUTA gavs FELKOD och UTSKRIFTEN avbryts!\r\n\r\nSkrivare: ") + c.queue))
        << Texts().toStdString();
    EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("tog EJ emot dokumentet")));
    EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8(c.reason))) << Texts().toStdString();
    EXPECT_FALSE(Texts().contains(QString::fromUtf8("UTFÖRD")));
    dialogs::Clear();
  }
}

// [AvBryt] after two pages: the pages printed go to the queue as one document, as on the PDF
// printer, and the end reports the print as stopped after them.
TEST_F(PrintQueueTest, PagesPrintedBeforeAnAbortGoToTheQueueAsOneDocument) {
  QFile::remove(cups->JobFile(kQueue));
  ListAndAssign();
  PrintTwoPages();
  dialogs::PushAnswer(dialogs::kYes);
  short answer = 0;
  PRINTSET_ConfirmAbort(answer);
  ASSERT_EQ(answer, 1);
  short status = 0;
  PRINTSET_NewPage(status);
  EXPECT_EQ(status, 1);  // the layout stops here
  PRINTSET_EndDocument("PROV", status);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(Shown().last().text,
            QString::fromUtf8("Önskad UTSKRIFT av 'PROV' är AVBRUTEN efter 2 sidor!\r\n\r\nSkrivare: VEKTEST"))
      << Texts().toStdString();
  EXPECT_EQ(Shown().last().level, 2);
  ASSERT_TRUE(cups->WaitForJob(kQueue));
  const QString text = PdfText(cups->JobFile(kQueue));
  EXPECT_TRUE(text.contains("FORSTA") && text.contains("ANDRA")) << text.toStdString();
  EXPECT_EQ(text.count('\f'), 2);
}

}  // namespace
