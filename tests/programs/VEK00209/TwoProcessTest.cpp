// The position held by the quantity and price step, seen from another program: its locked
// read waits at the lock message until [OK] has saved the position, then reads what was saved.
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/programs/VEK00209/QuantityPriceFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// The next line the peer prints, or an empty text after the time given.
QString NextLine(QProcess& peer, int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (!peer.canReadLine() && timer.elapsed() < milliseconds) {
    peer.waitForReadyRead(50);
    QCoreApplication::processEvents();
  }
  return peer.canReadLine() ? QString::fromUtf8(peer.readLine()).trimmed() : QString();
}

TEST_F(QuantityPriceTest, ThePositionIsLockedForAnotherProgramUntilOk) {
  VEK00209::MASTER& m = StartWith(StepData());
  Enter(m, "7.1", "150");
  ASSERT_TRUE(m.CmdKlar->hasFocus());

  QProcess peer;
  peer.setProgram(QString::fromLocal8Bit(POSITIONPEER));
  peer.setArguments({kPositionKey});
  peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  peer.start();
  ASSERT_TRUE(peer.waitForStarted());
  EXPECT_EQ(NextLine(peer, 20000), U8("WAIT Nyckel '001K004500003' är LÅST av ANNAT program!"));
  // Still waiting while the position is shown here.
  EXPECT_EQ(NextLine(peer, 500), "");

  Click(m.CmdKlar);
  ASSERT_EQ(ended, 1);
  EXPECT_EQ(NextLine(peer, 20000), "READ 0       7.1");
  peer.waitForFinished(10000);
  EXPECT_EQ(peer.state(), QProcess::NotRunning);
}

}  // namespace
