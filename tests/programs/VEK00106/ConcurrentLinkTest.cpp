// Two workstations linking different packages of one product group to one delivery note at
// the same time: the group's sums and the head's package count end exact.
#include <QProcess>

#include "tests/programs/VEK00106/LinkFixture.h"
#include "tests/programs/VEK00106/linkpeer/LinkSetup.h"

using namespace vek;
using namespace vek::test;

namespace {

class ConcurrentLinkTest : public LinkTest {};

// Both sides use packages of their own, 100001 onwards here and 200001 onwards in the peer, so
// they never compete for a package, only for the shared sum record and the note head.
TEST_F(ConcurrentLinkTest, TwoWorkstationsLinkingToOneNoteEndWithExactSumsAndCount) {
  constexpr int kEach = 20;
  QStringList packages;
  for (int i = 0; i < kEach; ++i) {
    packages << Package(QString::number(100001 + i));
    packages << Package(QString::number(200001 + i));
  }
  VEK00106::ResetState(false);
  const VEK00106::LinkChannels& c = *VEK00106::State().channels;
  Open(kStoreFileM, c.storeM);
  Open(kStoreFileF, c.storeF, packages);
  Open(kStoreFileH, c.storeH);
  Open(kPositions, c.positions);
  Open(kIndex, c.positionIndex);
  Open(kSums, c.sums);
  Open(kNoteHeads, c.noteHeads, {RecordText(kDeliveryNoteHeadLength, {{1, "001S00012301"}})});
  Open(kWoodPrices, c.woodPrices);
  Open(kCustomerPrices, c.customerPrices);
  Open(kBound, c.customerPackages);
  Open(kNumbers, c.customerPackageNumbers);
  BTRWRARD_CloseAll();
  ASSERT_TRUE(OpenLinkFiles());

  QProcess peer;
  peer.setProgram(QString::fromLocal8Bit(LINKPEER));
  peer.setArguments({"200001", QString::number(kEach)});
  // Sends the peer's error output to the test's own, so that the pipe read here carries nothing
  // but the READY and DONE lines.
  peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  peer.start();
  ASSERT_TRUE(peer.waitForStarted());
  while (!peer.canReadLine()) ASSERT_TRUE(peer.waitForReadyRead(30000));
  // The peer reports READY and gets "go" only then, so its start-up time does not keep the two
  // runs from overlapping.
  ASSERT_EQ(peer.readLine().trimmed(), "READY");
  peer.write("go\n");
  peer.waitForBytesWritten();
  int failures = 0;
  for (int i = 0; i < kEach; ++i)
    if (LinkFinishedPackage(QString::number(100001 + i)) != 0) ++failures;
  // waitForFinished returns false for a process that has already ended, so it is called only while
  // the peer still runs.
  if (peer.state() != QProcess::NotRunning) {
    ASSERT_TRUE(peer.waitForFinished(120000));
  }
  EXPECT_EQ(peer.readAll().trimmed(), "DONE 0");
  EXPECT_EQ(failures, 0);
  BTRWRARD_CloseAll();

  EXPECT_EQ(Stored(kPositions).size(), 2 * kEach);
  EXPECT_EQ(Stored(kIndex).size(), 2 * kEach);
  const QStringList sums = Stored(kSums);
  ASSERT_EQ(sums.size(), 1);
  // 40 packages of 0.400 give 16.000. If one side overwrote the other's update, the count and
  // volume would fall short although all 40 positions exist.
  EXPECT_EQ(Cut(sums[0], 51, 3), " 40");
  EXPECT_EQ(Cut(sums[0], 60, 8), "  16.000");
  EXPECT_EQ(Cut(sums[0], 104, 3), " 40");
  EXPECT_EQ(Cut(StoredWith(kNoteHeads, "001S00012301"), 324, 3), " 40");
}

}  // namespace
