// Two workstations on one package: while another workstation holds the package waiting for its
// [OK], a scan here waits in the lock message; once that workstation has linked it, the scan
// here is refused as on this specification or on another one.
#include <QProcess>
#include <gtest/gtest.h>

#include "tests/programs/VEK00106/FormFixture.h"

using namespace vek;
using vek::VEK00106::MASTER;
using vek::test::FormData;
using vek::test::U8;

namespace {

class SecondProcessTest : public vek::test::FormTest {
 protected:
  static QByteArray ReadLine(QProcess& p) {
    while (!p.canReadLine())
      if (!p.waitForReadyRead(30000)) return {};
    return p.readLine().trimmed();
  }
};

TEST_F(SecondProcessTest, AScanWaitsForThePackageAnotherWorkstationHoldsAndIsThenRefused) {
  struct Case {
    const char* parameter;  // the note this workstation links to; the other one links to 000123-01
    const char* refusal;
  };
  const Case cases[] = {
      {"00012301", "Läst PAKET-nummer '100001'-'0001' tillhör REDAN detta SPECIFIKATIONS-nummer!"},
      {"00012401", "Läst PAKET-nummer '100001'-'0001' tillhör ANNAT gällande SPECIFIKATIONS-nummer!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    Fresh();
    FormData d;
    d.extraSpecs << SpecHead("000124", d);
    BuildData(d);
    MASTER& m = Start(false, c.parameter);
    ASSERT_EQ(ended, 0) << Texts().join('|').toStdString();

    QProcess peer;
    peer.setProgram(QString::fromLocal8Bit(LINKPEER));
    peer.setArguments({"hold", "100001"});
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start();
    ASSERT_TRUE(peer.waitForStarted());
    ASSERT_EQ(ReadLine(peer), "HELD 0");

    // The lock message: the other workstation goes on to its [OK]; [STÄNG] reads again.
    int lockMessages = 0;
    QByteArray peerDone;
    dialogs::SetHandler([&](const ShownDialog& dialog) {
      if (dialog.kind == DialogKind::Question) return dialogs::kNo;
      if (dialog.text.contains(U8("LÅST av ANNAT program")) && lockMessages++ == 0) {
        peer.write("go\n");
        peer.waitForBytesWritten();
        peerDone = ReadLine(peer);
        return dialogs::kClose;
      }
      return -1;
    });
    m.TxtSkod->setText("F1000010001");
    dialogs::SetHandler(nullptr);
    EXPECT_EQ(peerDone, "DONE 0");
    EXPECT_GE(lockMessages, 1);
    ASSERT_FALSE(Shown().isEmpty());
    QStringList refusals;
    for (const ShownDialog& s : Shown())
      if (s.text.startsWith(U8("Läst PAKET-nummer"))) refusals << s.text;
    ASSERT_EQ(refusals.size(), 1) << Texts().join('|').toStdString();
    EXPECT_TRUE(refusals[0].startsWith(U8(c.refusal))) << refusals[0].toStdString();
    EXPECT_EQ(m.CheckStatus(), 3);
    // The other workstation's link stands: one position, on note 000123-01.
    const QStringList positions = Stored("\\QEM\\QEM-LSPD.BTR");
    ASSERT_EQ(positions.size(), 1);
    EXPECT_TRUE(positions[0].startsWith("001S00012301"));
    EXPECT_EQ(Cut(StoredWith("\\WUT\\WUT-PSFL.BTR", "0011000010001"), 425, 6), "000123");
    if (peer.state() != QProcess::NotRunning) peer.waitForFinished(10000);
  }
}

}  // namespace
