// The invoice printed on a queue of a private CUPS daemon: the head is written back as
// printed only when the print service has accepted the job.
#include <QTest>

#include "frame/BTRWRARD.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00604/PrintFixture.h"
#include "tests/support/CupsDaemon.h"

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

}  // namespace
