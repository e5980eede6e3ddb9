// Specification positions, their index, the sums and the customer package records: what a
// read gives back to a write, the index record written from a position, and a note's
// packages listed in product order.
#include <QDate>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

// A record of the length in which no two neighbouring characters are alike, so a field
// cut one place off shows.
QString Distinct(int length, const QString& key) {
  const QString alphabet = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghijklmnopqrstuvwxyzåäö0123456789");
  QString record;
  for (int i = 0; i < length; ++i) record += alphabet[i % alphabet.size()];
  Put(record, 1, key.size(), key);
  return record;
}

struct Module {
  const char* tail;
  int recordLength;
  int keyLength;
  void (*open)(short, short&);
  void (*unpack)();
  void (*pack)();
  void (*clear)();
  QString& (*image)();
};

const Module kModules[] = {
    {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength, QEM_LSPD_Open, QEM_LSPD_Unpack,
     QEM_LSPD_Pack, QEM_LSPD_Clear, [] () -> QString& { return QemLspd().image; }},
    {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength, QEM_LSPI_Open, QEM_LSPI_Unpack,
     QEM_LSPI_Pack, QEM_LSPI_Clear, [] () -> QString& { return QemLspi().image; }},
    {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength, QEM_LSSP_Open, QEM_LSSP_Unpack,
     QEM_LSSP_Pack, QEM_LSSP_Clear, [] () -> QString& { return QemLssp().image; }},
    {"\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength, QEM_KIPN_Open,
     QEM_KIPN_Unpack, QEM_KIPN_Pack, QEM_KIPN_Clear, [] () -> QString& { return QemKipn().image; }},
};

class SpecPositionTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
    SetFixedNow(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
  }

  void Open(const Module& m, short channel, const QStringList& records = {}) {
    ws->CreateDataFile(Workstation::DataPath(m.tail), m.recordLength, m.keyLength, records);
    short status = 1;
    m.open(channel, status);
    ASSERT_EQ(status, 0) << m.tail;
    EXPECT_TRUE(Channels()[channel].lastReadKey.isEmpty());
  }

  QStringList Stored(const char* tail) {
    QList<QByteArray> records;
    QString error;
    EXPECT_TRUE(rm::DumpRecords(ws->Host(Workstation::DataPath(tail)), &records, &error)) << error.toStdString();
    QStringList texts;
    for (const QByteArray& r : records) texts << FromCp1252(r);
    return texts;
  }
};

TEST_F(SpecPositionTest, EveryFieldComesBackFromAReadToAWrite) {
  short channel = 3;
  for (const Module& m : kModules) {
    SCOPED_TRACE(m.tail);
    const QString stored = Distinct(m.recordLength, "001S");
    Open(m, channel, {stored});
    short result = 9;
    BTRSUBIO_Read(stored.left(m.keyLength), channel, 0, 1, result);
    ASSERT_EQ(result, 0);
    m.unpack();
    EXPECT_EQ(Channels()[channel].lastReadKey, stored.left(m.keyLength));

    // Every character must come from a field, and the buffer past the record stays.
    RecordBuffer() = QString(m.recordLength, 'x') + QString(kRecordBufferSize - m.recordLength, 'y');
    m.image() = QString(m.recordLength, ' ');
    m.pack();
    EXPECT_EQ(RecordBuffer().left(m.recordLength), stored);
    EXPECT_EQ(RecordBuffer().mid(m.recordLength), QString(kRecordBufferSize - m.recordLength, 'y'));

    // A cleared record packs as blanks.
    m.clear();
    m.pack();
    EXPECT_EQ(RecordBuffer().left(m.recordLength), QString(m.recordLength, ' '));
    EXPECT_EQ(RecordBuffer().mid(m.recordLength), QString(kRecordBufferSize - m.recordLength, 'y'));
    ++channel;
  }
}

TEST_F(SpecPositionTest, FieldsAreFixedWidthWhenPacked) {
  RecordBuffer() = QString(kRecordBufferSize, 'y');
  QEM_LSSP_Clear();
  QemLssp().companyCode = "1";             // shorter: left-aligned, blank-filled
  QemLssp().quantity = "1234567890";       // longer: cut to 8
  QemLssp().packageCount = "  7";
  QEM_LSSP_Pack();
  EXPECT_EQ(Cut(RecordBuffer(), 1, 4), "1   ");
  EXPECT_EQ(Cut(RecordBuffer(), 51, 3), "  7");
  EXPECT_EQ(Cut(RecordBuffer(), 60, 9), "12345678 ");
}

TEST_F(SpecPositionTest, PackageCountersStayWithinZeroAnd999) {
  struct Case { const char* before; short sign; const char* after; };
  const Case cases[] = {{"   ", 1, "  1"}, {"  1", -1, "  0"}, {"  0", -1, "  0"}, {"   ", -1, "  0"},
                        {"998", 1, "999"}, {"999", 1, "999"}, {"999", -1, "998"}, {" 41", 1, " 42"}};
  for (const Case& c : cases) {
    QString counter = c.before;
    QEM_LSSP_StepCounter(counter, c.sign);
    EXPECT_EQ(counter, c.after) << c.before << " " << c.sign;
  }
}

// A linked package's position as the linking programs fill it.
void FillPosition(const QString& note, const QString& position, const QString& store, const QString& package,
                  const QString& product) {
  QEM_LSPD_Clear();
  DeliverySpecPositionRecord& p = QemLspd();
  p.companyCode = "001";
  p.recordKind = "S";
  p.specNumber = "000123";
  p.noteNumber = note;
  p.positionNumber = position;
  p.storeCode = store;
  p.packageNumber = package;
  p.packageSuffix = "A   ";
  // product: species 1, thickness 5, width 5, quality 2, execution 5, moisture 2
  p.species = Cut(product, 1, 1);
  p.nominalThickness = Cut(product, 2, 5);
  p.nominalWidth = Cut(product, 7, 5);
  p.quality = Cut(product, 12, 2);
  p.execution = Cut(product, 14, 5);
  p.moisture = Cut(product, 19, 2);
  p.actualThickness = "022.5";
  p.actualWidth = "101.0";
  p.packageCompany = "002";
  p.lengthSlot = "12";
  p.priceNumber = "0";
  p.length = "4500";
  p.quantity = "   1.234";
}

TEST_F(SpecPositionTest, IndexRecordIsWrittenFromThePosition) {
  Open(kModules[1], 7);
  FillPosition("01", "03", "F", "004711", "S022.0100.0O1FALLA18");
  short status = 9;
  QEM_LSPI_WriteFromPosition(7, "", "", status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());

  QString expected(kSpecIndexRecordLength, ' ');
  Put(expected, 1, 43, "001S00012301S022.0100.0O1FALLA18F004711A   ");
  Put(expected, 44, 2, "03");
  Put(expected, 46, 5, "022.5");
  Put(expected, 51, 5, "101.0");
  Put(expected, 56, 3, "002");
  Put(expected, 71, 2, "12");
  Put(expected, 73, 1, "0");
  Put(expected, 74, 4, "4500");
  Put(expected, 79, 4, "ANNA");
  Put(expected, 83, 8, "20240305");
  EXPECT_EQ(Stored("\\QEM\\QEM-LSPI.BTR"), QStringList({expected}));

  // Written again when the position has changed: the same record updated, now with the
  // values of the sums record.
  QemLspd().positionNumber = "04";
  LinkArea().userSignature = "BERT";
  QEM_LSPI_WriteFromPosition(7, "AAAAAA", "BBBBBB", status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  Put(expected, 44, 2, "04");
  Put(expected, 59, 12, "AAAAAABBBBBB");
  Put(expected, 79, 4, "BERT");
  EXPECT_EQ(Stored("\\QEM\\QEM-LSPI.BTR"), QStringList({expected}));
}

TEST_F(SpecPositionTest, NoteIsListedInProductOrderByStepping) {
  Open(kModules[1], 7);
  struct Linked { const char* note; const char* pos; const char* store; const char* package; const char* product; };
  // Written in position order; each product field in turn decides the order.
  const Linked linked[] = {
      {"01", "01", "M", "000900", "S022.0100.0O1FALLA18"},
      {"01", "02", "F", "000100", "S022.0100.0O1FALLA18"},  // same product: store F before M
      {"01", "03", "F", "000050", "S022.0100.0O1FALLA18"},  // same store: package number
      {"01", "04", "M", "000001", "F022.0100.0O1FALLA18"},  // species first
      {"01", "05", "M", "000002", "S019.0200.0O1FALLA18"},  // then thickness
      {"01", "06", "M", "000003", "S022.0075.0O1FALLA18"},  // then width
      {"01", "07", "M", "000004", "S022.0100.0A1FALLA18"},  // then quality
      {"01", "08", "M", "000005", "S022.0100.0O1ASAGA18"},  // then execution
      {"01", "09", "M", "000006", "S022.0100.0O1FALLA12"},  // then moisture
      {"02", "01", "M", "000007", "A022.0100.0O1FALLA18"},  // another note
  };
  for (const Linked& l : linked) {
    FillPosition(l.note, l.pos, l.store, l.package, l.product);
    short status = 9;
    QEM_LSPI_WriteFromPosition(7, "", "", status);
    ASSERT_EQ(status, 0);
  }

  // Stepping from company + "S" + specification + note while the key begins with them.
  const QString start = "001S00012301";
  QString key = Fit(start, kSpecIndexKeyLength);
  QStringList positions;
  for (;;) {
    short result = 9;
    BTRSUBIO_ReadNext(key, 7, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(start)) break;
    QEM_LSPI_Unpack();
    positions << QemLspi().positionNumber;
  }
  EXPECT_EQ(positions, QStringList({"04", "05", "06", "07", "08", "09", "03", "02", "01"}));
}

}  // namespace
