// The print sort work file: a run written under the program's prefix, read back in
// product order, and deleted by its prefix without touching other users' or programs'.
#include <QBasicTimer>
#include <QFile>
#include <QLabel>
#include <QTimerEvent>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/SYS/BORTSORT.h"
#include "records/SYS/SYS_SORT.h"
#include "tests/platform/BtrChannel.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;
using vek::test::Workstation;

namespace {

const QString kPath = Workstation::DataPath("\\SYS\\SYS-SORT.BTR");
constexpr short kChannel = 9;
const QString kPrefix = "001ANNAVEK00401";

// A stored sort record of some prefix, built as the print programs build theirs.
QString SortRecord(const QString& prefix, const QString& ordering, int count) {
  const QString sequence = QString("%1").arg(count, 5, 10, QChar('0'));
  QString record(kPrintSortRecordLength, QChar(' '));
  Put(record, 1, 80, prefix + ordering + sequence);
  Put(record, 81, 60, "index key " + sequence);
  Put(record, 141, 5, sequence);
  Put(record, 305, 25, ordering);
  return record;
}

// Runs the callback at every pass of the event loop, which the frame lets run inside its
// long steps: what a user sees (and may click) while the deletion works.
class EveryPass : public QObject {
 public:
  explicit EveryPass(std::function<void()> callback) : callback_(std::move(callback)) { timer_.start(0, this); }

 protected:
  void timerEvent(QTimerEvent* event) override {
    if (event->timerId() == timer_.timerId()) callback_();
  }

 private:
  QBasicTimer timer_;
  std::function<void()> callback_;
};

class SortForm : public TestForm {
 public:
  SortForm() { (new QLabel(this))->setObjectName("LblAntal"); }
};

class SysSortTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    AUTOLOAD_SetProgramName("vek00401");
    StartForm(std::make_unique<SortForm>());
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
  }

  void OpenWith(const QStringList& records, int keyLength = kPrintSortKeyLength) {
    ws->CreateDataFile(kPath, kPrintSortRecordLength, keyLength, records);
    short status = 1;
    SYS_SORT_Open(kChannel, status);
    ASSERT_EQ(status, 0);
  }

  // Records of the neighbours in key order: another program of the same user before and
  // after ours, another user, another company.
  static QStringList Neighbours() {
    return {SortRecord("001ANNAVEK00400", "S0022.0100.0AA", 1), SortRecord("001ANNAVEK00402", "S0022.0100.0AA", 1),
            SortRecord("001BERTVEK00401", "S0022.0100.0AA", 1), SortRecord("002ANNAVEK00401", "S", 1)};
  }

  // Writes a run as the print programs do: clear, fill, pack, insert under prefix +
  // ordering text + count.
  void WriteRun(const QStringList& orderingTexts) {
    int count = 0;
    for (const QString& ordering : orderingTexts) {
      ++count;
      const QString sequence = QString("%1").arg(count, 5, 10, QChar('0'));
      SYS_SORT_Clear();
      SysSort().recordKey = "position " + sequence;
      SysSort().sequence = sequence;
      SysSort().orderingText = ordering;
      SYS_SORT_Pack();
      short result = 9;
      BTRSUBIO_Write(BORTSORT_SortPrefix() + ordering + sequence, kChannel, 1, 1, result);
      ASSERT_EQ(result, 0) << ordering.toStdString();
    }
  }

  // Reads the run back from the start key up to the first key of another prefix.
  QStringList ReadRun() {
    QStringList read;
    QString key;
    BORTSORT_StartKey(key);
    for (;;) {
      short result = 9;
      BTRSUBIO_ReadNext(key, kChannel, 1, result);
      if (result != 0) break;
      key = CallBlock().key;
      if (key.left(15) != BORTSORT_SortPrefix()) break;
      SYS_SORT_Unpack();
      read << TrimRightBlanks(SysSort().orderingText) + "/" + SysSort().sequence;
    }
    return read;
  }

  QStringList Stored() {
    QList<QByteArray> records;
    QString error;
    EXPECT_TRUE(rm::DumpRecords(kPath, &records, &error)) << error.toStdString();
    QStringList texts;
    for (const QByteArray& r : records) texts << FromCp1252(r);
    return texts;
  }

  short Delete() {
    short status = -9;
    BORTSORT_DeleteSortRecords(kChannel, status);
    return status;
  }

  QString Count() { return form->findChild<QLabel*>("LblAntal")->text(); }
};

TEST_F(SysSortTest, RunIsReadBackInProductOrderWithinItsPrefix) {
  OpenWith(Neighbours());
  ASSERT_EQ(BORTSORT_SortPrefix(), kPrefix);

  WriteRun({"S0022.0100.0AA", "F0022.0100.0AA", "S0022.0100.0AA", "F0019.0100.0AA", "S0022.0100.0AA"});

  // Equal ordering texts come back in the order they were written.
  EXPECT_EQ(ReadRun(), QStringList({"F0019.0100.0AA/00004", "F0022.0100.0AA/00002", "S0022.0100.0AA/00001",
                                    "S0022.0100.0AA/00003", "S0022.0100.0AA/00005"}));
  EXPECT_TRUE(Shown().isEmpty());

  // The insert put the key into 1 to 80; the last record read is the last of the run.
  const PrintSortRecord& r = SysSort();
  EXPECT_EQ(r.companyCode, "001");
  EXPECT_EQ(r.userSignature, "ANNA");
  EXPECT_EQ(r.programName, "VEK00401");
  EXPECT_EQ(r.sortKey, Fit("S0022.0100.0AA00005", 65));
  EXPECT_EQ(r.recordKey, Fit("position 00005", 60));
  EXPECT_EQ(r.groupText, QString(15, ' '));
  EXPECT_EQ(r.spare330, QString(8, ' '));
}

TEST_F(SysSortTest, StartKeyIsThePrefixPaddedAndClearsTheAbortFlag) {
  Frame().abortFlag = 1;
  QString key;
  BORTSORT_StartKey(key);
  EXPECT_EQ(key, Fit(kPrefix, 80));
  EXPECT_EQ(Frame().abortFlag, 0);
}

TEST_F(SysSortTest, UnpackThenPackKeepsTheRecordAndTheRestOfTheBuffer) {
  QString stored;
  const QString alphabet = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ0123456789");
  for (int i = 0; i < kPrintSortRecordLength; ++i) stored += alphabet[i % alphabet.size()];
  Put(stored, 1, 15, kPrefix);
  OpenWith({stored});
  short result = 9;
  BTRSUBIO_Read(stored.left(80), kChannel, 0, 1, result);
  ASSERT_EQ(result, 0);
  SYS_SORT_Unpack();
  EXPECT_EQ(SysSort().sequence, Cut(stored, 141, 5));
  EXPECT_EQ(SysSort().groupText, Cut(stored, 281, 15));

  QString& buffer = RecordBuffer();
  buffer = QString(kPrintSortRecordLength, 'x') + QString(1024 - kPrintSortRecordLength, 'y');
  SysSort().image = QString(kPrintSortRecordLength, ' ');  // every character must come from a field
  SYS_SORT_Pack();
  EXPECT_EQ(buffer.left(kPrintSortRecordLength), stored);
  EXPECT_EQ(buffer.mid(kPrintSortRecordLength), QString(1024 - kPrintSortRecordLength, 'y'));
}

TEST_F(SysSortTest, DeletionRemovesThePrefixOnlyAndCountsOnTheForm) {
  OpenWith(Neighbours());
  WriteRun({"S0022.0100.0AA", "F0022.0100.0AA", "S0022.0100.0AA"});
  form->Mf->setText("Tryck [Utskrift]");
  Frame().savedStatusText = "something else";
  const QString caption = form->windowTitle();

  // What the status line and the caption show while it works.
  QStringList seen;
  EveryPass watch([&] {
    QString line = form->Mf->text();
    if (form->windowTitle().endsWith("!")) line += " busy";
    if (ForeColor(form->Mf) == color::kWhite && BackColor(form->Mb) == 0x0000C0) line += " white on red";
    if (seen.isEmpty() || seen.last() != line) seen << line;
  });

  EXPECT_EQ(Delete(), 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Stored(), Neighbours());
  EXPECT_EQ(Count(), "3");
  EXPECT_TRUE(seen.contains(QString::fromUtf8("Läst SORTERINGS-nyckel '00002' makuleras! busy white on red")))
      << seen.join("\n").toStdString();
  // The status line and caption are back as they were.
  EXPECT_EQ(form->Mf->text(), "Tryck [Utskrift]");
  EXPECT_EQ(form->windowTitle(), caption);
  EXPECT_EQ(Frame().abortFlag, 0);

  // A second deletion finds nothing of the prefix.
  form->findChild<QLabel*>("LblAntal")->clear();
  EXPECT_EQ(Delete(), 0);
  EXPECT_EQ(Count(), "");
}

TEST_F(SysSortTest, DeletionStopsAtTheFirstKeyOfAnotherPrefix) {
  const char* const following[] = {"001ANNAVEK00402", "001BERTVEK00401", "002ANNAVEK00401"};
  for (const char* prefix : following) {
    SCOPED_TRACE(prefix);
    BTRWRARD_CloseChannel(kChannel);
    QFile::remove(ws->Host(kPath));
    const QStringList others = {SortRecord("001ANNAVEK00400", "A", 1), SortRecord(prefix, "A", 1)};
    OpenWith(others);
    WriteRun({"B", "A"});
    EXPECT_EQ(Delete(), 0);
    EXPECT_EQ(Stored(), others);
  }
}

TEST_F(SysSortTest, EmptyFileIsDoneAtOnce) {
  OpenWith({});
  EXPECT_EQ(Delete(), 0);
  EXPECT_EQ(Count(), "");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SysSortTest, AbortDuringTheDeletionStopsIt) {
  OpenWith({});
  WriteRun({"A", "B", "C"});
  // The user presses [AvBryt] while the second record is shown.
  bool pressed = false;
  EveryPass press([&] {
    if (pressed || Count() != "2") return;
    pressed = true;
    AUTOMORE_AbortFunction();
  });

  EXPECT_EQ(Delete(), 1);
  EXPECT_EQ(Frame().abortFlag, 0);
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(Stored().size(), 2);  // the first is gone, the second was not deleted
  EXPECT_EQ(ReadRun(), QStringList({"B/00002", "C/00003"}));
}

TEST_F(SysSortTest, FailedDeleteStopsAndLeavesTheAbortFlagOn) {
  OpenWith({});
  WriteRun({"A", "B", "C"});
  // Another program deletes the second record while it is shown: its delete finds nothing.
  bool gone = false;
  EveryPass other([&] {
    if (gone || Count() != "2") return;
    gone = true;
    vek::test::BtrChannel peer;
    ASSERT_EQ(peer.Open(kPath), 0);
    ASSERT_EQ(peer.Get(rm::kGetEqual, ToCp1252(BORTSORT_SortPrefix() + "B00002")), 0);
    ASSERT_EQ(peer.Delete(), 0);
    peer.Close();
  });

  EXPECT_EQ(Delete(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!"));
  EXPECT_EQ(Stored().size(), 1);  // the third record is left for the next run
  // The flag stays on, so the caller's next record step is skipped.
  EXPECT_EQ(Frame().abortFlag, 1);
  short result = 0;
  BTRSUBIO_Read(BORTSORT_SortPrefix() + "C00003", kChannel, 0, 0, result);
  EXPECT_EQ(result, 1);
}

TEST_F(SysSortTest, FailedReadIsNotReportedAsDone) {
  // A sort file made with the wrong key length: the start key cannot be read.
  OpenWith({SortRecord(kPrefix, "S", 1)}, 40);
  EXPECT_EQ(Delete(), 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("' har FEL längd!")));
  EXPECT_EQ(Stored().size(), 1);
}

TEST_F(SysSortTest, WrongChannelStopsTheProgram) {
  OpenWith({});
  short status = -9;
  BORTSORT_DeleteSortRecords(kChannel + 1, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 10 är FEL för SYS-SORT.BTR-registret!")));
  EXPECT_EQ(ended, 1);
}

}  // namespace
