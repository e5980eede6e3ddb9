// The delivery note printed on a queue of a private CUPS daemon: marked printed only when
// the print service has accepted the job, untouched when it refuses it.
#include "frame/Dialogs.h"
#include "tests/programs/VEK00401/PrintFixture.h"
#include "tests/support/CupsDaemon.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00401::MASTER;

namespace {

// With kSpec "000500" the key reads "001S00050001": the specification, then note 01.
const QString kNoteKey = "001S" + kSpec + "01";
const char* const kNotes = "\\QEM\\QEM-FSHD.BTR";

class PrintQueueTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    const QString missing = CupsDaemon::Missing();
    // The skip returns from SetUp, so cups stays null and the test body does not run; TearDown
    // still does, and its reset() accepts null.
    if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
    cups = std::make_unique<CupsDaemon>(QStringList{"KONTOR_A4"});
    ASSERT_TRUE(cups->Running()) << cups->Error().toStdString();
    printer = "KONTOR_A4";
  }
  void TearDown() override {
    // Reverse order of SetUp: the base fixture is torn down while the daemon still exists.
    PrintTest::TearDown();
    cups.reset();
  }
  void Print(MASTER& m) {
    // Pad digit 0 asks for no copies, so only the original prints, hence "1 sida" in the accepted
    // run.
    QTest::mouseClick(m.CmdNmr[0], Qt::LeftButton);
    ASSERT_TRUE(m.CmdKlar->isEnabled());
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  }
  std::unique_ptr<CupsDaemon> cups;
};

TEST_F(PrintQueueTest, RefusedJobLeavesTheNoteUnprintedAndAnAcceptedOneMarksIt) {
  MASTER& refused = Start(kSpec + "01");
  const QString before = StoredWithKey(kNotes, kNoteKey);
  // Without this check, two failed reads would compare equal below and pass as an untouched note.
  ASSERT_FALSE(before.isEmpty());
  ASSERT_TRUE(cups->Admin("cupsreject", "KONTOR_A4"));
  Print(refused);
  const QString texts = Texts().join("\n");
  EXPECT_TRUE(Reported(U8("För AVSLUTA gavs FELKOD och UTSKRIFTEN avbryts!\r\n\r\nSkrivare: KONTOR_A4"))) << texts.toStdString();
  EXPECT_TRUE(texts.contains("server-error-not-accepting-jobs")) << texts.toStdString();
  EXPECT_FALSE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är"))) << texts.toStdString();
  EXPECT_EQ(StoredWithKey(kNotes, kNoteKey), before);  // byte for byte
  // 0 means a peer finds the record free; while a run holds the head it gets 84.
  EXPECT_EQ(PeerLockStatus(kNotes, kNoteKey), 0);
  EXPECT_TRUE(Stored("\\SYS\\SYS-SORT.BTR").isEmpty());
  Stop();

  ASSERT_TRUE(cups->Admin("cupsaccept", "KONTOR_A4"));
  MASTER& accepted = Start(kSpec + "01");
  Print(accepted);
  EXPECT_TRUE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med 1 sida!\r\n\r\nSkrivare: KONTOR_A4")))
      << Texts().join("\n").toStdString();
  // The one character at position 327 is the printed mark, "N" until a run succeeds.
  EXPECT_EQ(Cut(StoredWithKey(kNotes, kNoteKey), 327, 1), "J");
  EXPECT_EQ(PeerLockStatus(kNotes, kNoteKey), 0);
  EXPECT_TRUE(cups->WaitForJob("KONTOR_A4"));
}

}  // namespace
