// The invoice printed on a queue of a private CUPS daemon: the head is written back as
// printed only when the print service has accepted the job.
#include <QTest>
#include <QTimer>
#include <functional>

#include "frame/BTRWRARD.h"
#include "platform/Workers.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00604/PrintFixture.h"
#include "tests/support/CupsDaemon.h"
#include "tests/support/Tap.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using namespace vek::test;

namespace {

class PrintQueueTest : public PrintProgramTest {
 protected:
  void SetUp() override {
    PrintProgramTest::SetUp();
    const QString missing = CupsDaemon::Missing();
    if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
    cups = std::make_unique<CupsDaemon>(QStringList{"FAKTURA_A4"});
    ASSERT_TRUE(cups->Running()) << cups->Error().toStdString();
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\SKRIVARE.DAT", {"05FAKTURA_A4"});
  }
  void TearDown() override {
    PrintProgramTest::TearDown();
    cups.reset();
  }
  void Print() {
    VEK00604::MASTER& f = Start("000601");
    ASSERT_TRUE(f.CmdKlar->isEnabled()) << LastText().toStdString();
    dialogs::Clear();
    QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
  }
  // The program gone, as after its end: the next Start begins afresh on the same files.
  void Stop() {
    Frame().master = nullptr;
    form_.reset();
    BTRWRARD_CloseAll();
    ResetFrameState();
    dialogs::Clear();
  }
  QString Texts() const {
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    return texts.join("\n");
  }
  // [OK] tapped with the print service slow to take the job: once the job is handed over and
  // waits for the service, during() runs (it queues the user's taps) and the service goes on
  // 0.4 s later. Returns when the print and whatever the taps led to are over.
  VEK00604::MASTER& PrintWithSlowService(const std::function<void(VEK00604::MASTER&)>& during) {
    VEK00604::MASTER& f = Start("000601");
    EXPECT_TRUE(f.CmdKlar->isEnabled()) << LastText().toStdString();
    f.activateWindow();
    (void)QTest::qWaitForWindowActive(&f, 2000);
    dialogs::Clear();
    cups->Suspend();
    bool reached = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (reached || Frame().functionRunning != 1 || RunningWorkers() == 0) return;
      reached = true;
      during(f);
      QTimer::singleShot(400, [this] { cups->Resume(); });
    });
    watch.start();
    Tap(f.CmdKlar);
    for (int i = 0; i < 40; ++i) {
      TurnEventLoop();
      QTest::qWait(10);
    }
    watch.stop();
    EXPECT_TRUE(reached);
    return f;
  }
  std::unique_ptr<CupsDaemon> cups;
};

TEST_F(PrintQueueTest, RefusedInvoiceStaysUnprintedAndAnAcceptedOneIsMarked) {
  const QString before = Head();
  ASSERT_TRUE(cups->Admin("cupsreject", "FAKTURA_A4"));
  Print();
  EXPECT_TRUE(Texts().contains(U("För AVSLUTA gavs FELKOD och UTSKRIFTEN avbryts!\r\n\r\nSkrivare: FAKTURA_A4")))
      << Texts().toStdString();
  EXPECT_TRUE(Texts().contains("server-error-not-accepting-jobs"));
  EXPECT_FALSE(Texts().contains(U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD")));
  EXPECT_EQ(Head(), before);
  EXPECT_EQ(LockPeer(Path(kHeads), "001F000601").LockStatus(), 0);

  Stop();
  ASSERT_TRUE(cups->Admin("cupsaccept", "FAKTURA_A4"));
  Print();
  EXPECT_TRUE(Texts().contains(U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD med"))) << Texts().toStdString();
  EXPECT_EQ(Cut(Head(), 881, 1), "J");
  EXPECT_EQ(LockPeer(Path(kHeads), "001F000601").LockStatus(), 0);
  EXPECT_TRUE(cups->WaitForJob("FAKTURA_A4"));
}

// [NER] [NER] [Klart] [OK] while the service takes the job wait for the print's end: the print
// ends on the printer it printed on, and only then the taps choose the printer two lines on and
// print there, a print of its own after the first.
TEST_F(PrintQueueTest, TapsWhileTheServiceTakesTheJobActAfterThePrintOnTheFormItLeft) {
  PrintWithSlowService([](VEK00604::MASTER& f) {
    for (QWidget* w : {f.CmdNer, f.CmdNer, f.CmdSpara, f.CmdKlar}) QueueTap(w);
  });
  QStringList done;
  for (const ShownDialog& d : Shown())
    if (d.text.startsWith(U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD med"))) done << d.text;
  const QString pb = Frame().paragraphBreak;
  EXPECT_EQ(done, QStringList({U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD med 1 sida!") + pb + "Skrivare: FAKTURA_A4",
                               U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD med 1 sida!") + pb + "Skrivare: PDF-SKRIVARE"}))
      << Texts().toStdString();
  EXPECT_FALSE(Texts().contains("BUFFERT-fel")) << Texts().toStdString();
  EXPECT_FALSE(Texts().contains("AVBRUTEN")) << Texts().toStdString();
  EXPECT_EQ(Cut(Head(), 881, 1), "J");
  EXPECT_TRUE(cups->WaitForJob("FAKTURA_A4"));
  EXPECT_EQ(LockPeer(Path(kHeads), "001F000601").LockStatus(), 0);
}

TEST_F(PrintQueueTest, TheAbortKeyTappedWhileTheServiceTakesTheJobStopsThePrint) {
  const QString before = Head();
  PrintWithSlowService([](VEK00604::MASTER& f) {
    dialogs::SetHandler([](const ShownDialog& d) { return d.kind == DialogKind::Box ? dialogs::kYes : -1; });
    QueueTap(f.CmdBryt);
  });
  EXPECT_FALSE(Texts().contains(U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD"))) << Texts().toStdString();
  bool asked = false;
  for (const ShownDialog& d : Shown()) asked = asked || d.text == U("Skall AVBRYT pågående UTSKRIFT utföras?");
  EXPECT_TRUE(asked) << Texts().toStdString();
  EXPECT_EQ(Head(), before);
  EXPECT_EQ(LockPeer(Path(kHeads), "001F000601").LockStatus(), 0);
}

}  // namespace
