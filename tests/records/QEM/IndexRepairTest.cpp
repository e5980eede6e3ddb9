// Index repair of a chosen contract and call-off: the contract-by-customer record, the
// contract-position index from the positions' stored product, the call-off-position and
// call-off order indexes of every call-off of the contract, orphans purged first, existing
// records left as they are.
#include <QMap>
#include <gtest/gtest.h>

#include "records/QEM/QEMSARPI.h"
#include "records/QEM/QEMSARSN.h"
#include "records/QEM/QEMSKTKI.h"
#include "records/QEM/QEMSKTPI.h"
#include "records/QEM/QEM_KTKI.h"
#include "tests/records/QEM/QemFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using namespace vek::test;

namespace {

// This channel number must be the same in the file's descriptor and in the calls to
// QEMSKTKI_EnsureContractIndex, so both take it from here.
constexpr short kCustomerIndexChannel = 23;
// The first test uses the address of this object as a map key, so its rows must point here and not
// at a copy.
const QemFile kKtki{"\\QEM\\QEM-KTKI.BTR", kContractCustomerIndexRecordLength, kContractCustomerIndexKeyLength,
                    kCustomerIndexChannel, QEM_KTKI_Open};

// Nominal 00022 x 00100, actual 00025 x 00110: the index keys use the nominal sizes.
const QString kProduct = "S02000220010000000AA";

// Positions count from 1. The key is 3 + 1 + 6 + 3 = 13 characters, which puts the product at 14.
// The actual sizes at 44 differ from the nominal ones inside kProduct, so an index built from the
// wrong pair shows up in the expected key.
QString Position(const QString& contract, const QString& position, const QString& cls, const QString& price) {
  return RecordText(kContractPositionRecordLength,
                    {{1, "001K" + contract + position}, {14, kProduct}, {44, "0002500110"}, {446, cls}, {493, price}});
}

// The key is three characters longer than a contract position's, 19 in all, so the product starts
// at 20 and the sizes at 50. It runs position, call-off, call-off position, so the records of one
// call-off do not lie together: call-off 003 is found under positions 001 and 002.
QString CallOffPosition(const QString& contract, const QString& position, const QString& callOff,
                        const QString& callOffPosition, const QString& cls) {
  return RecordText(kCallOffPositionRecordLength, {{1, "001A" + contract + position + callOff + callOffPosition},
                                                   {20, kProduct},
                                                   {50, "0002500110"},
                                                   {451, cls}});
}

// SetUp leaves gaps, an orphan and older records for contract 000123, with contract 000124 beside
// it as a control. The tests run the repairs and compare the stored records whole, so a wrong
// stamp, a lost record or a touched neighbour contract is seen.
class IndexRepairTest : public QemTest {
 protected:
  void SetUp() override {
    QemTest::SetUp();
    // Contract 000124 shares the product and has no index record. None is expected after the
    // repair either, which shows that the chosen contract limits the work and not the product.
    Create(kKtpd, {Position("000123", "001", "S", "1"), Position("000123", "002", "D", "2"),
                   Position("000124", "001", "N", "1")});
    // Position 002's index record is older and differs in its data: it stays.
    Create(kKtpi, {RecordText(kContractPositionIndexRecordLength,
                              {{1, "001" + kProduct + "K000123002"}, {34, "X9"}, {50, "OLLE20200101"}})});
    // The positions lie under two call-offs, 001 and 003, so a repair that followed the call-off
    // number in the head would miss the first of them.
    Create(kArpd, {CallOffPosition("000123", "001", "001", "001", "S"),
                   CallOffPosition("000123", "001", "003", "001", "D"),
                   CallOffPosition("000123", "002", "003", "002", "N"),
                   CallOffPosition("000124", "001", "001", "001", "S")});
    Create(kArpi);
    // 002/001/001 has no call-off position any more; 003/002/002 exists and keeps its stamp;
    // contract 000124's orphan is no business of contract 000123.
    Create(kArsn, {RecordText(kCallOffOrderIndexRecordLength, {{1, "001A000123002001001"}, {22, "OLLE20200101"}}),
                   RecordText(kCallOffOrderIndexRecordLength, {{1, "001A000123003002002"}, {22, "OLLE20200101"}}),
                   RecordText(kCallOffOrderIndexRecordLength, {{1, "001A000124009001001"}, {22, "OLLE20200101"}})});
    Create(kKtki);
    // The two heads are the input that selects the contract, and both name 000123. The country,
    // group and 15-character customer identity go into the key of the contract-by-customer record.
    QemKthd().companyCode = "001";
    QemKthd().contractNumber = "000123";
    QemKthd().customerCountry = "SE";
    QemKthd().customerGroup = "100";
    QemKthd().customerIdentity = Fit("000101", 15);
    QemArhd().companyCode = "001";
    QemArhd().contractNumber = "000123";
    QemArhd().callOffNumber = "003";  // any call-off: the repair covers them all
  }

  // Runs the four repairs in turn. Status is set to 9 before each call, so a routine that returns
  // without setting it fails here and does not pass on the zero of the call before.
  void RepairAll() {
    short status = 9;
    QEMSKTKI_EnsureContractIndex(kCustomerIndexChannel, status);
    EXPECT_EQ(status, 0);
    status = 9;
    QEMSKTPI_EnsurePositionIndex(kPositionChannel, kPositionIndexChannel, status);
    EXPECT_EQ(status, 0);
    status = 9;
    QEMSARPI_EnsureCallOffPositionIndex(kCallOffChannel, kCallOffIndexChannel, status);
    EXPECT_EQ(status, 0);
    status = 9;
    QEMSARSN_EnsureCallOffSerialIndex(kCallOffChannel, kOrderIndexChannel, status);
    EXPECT_EQ(status, 0);
  }
};

// Compares the four index files whole after one run, then runs the repairs again to show that the
// second run changes nothing.
TEST_F(IndexRepairTest, MissingRecordsAreMadeAndExistingOnesStay) {
  RepairAll();
  const QString blank14(14, ' ');
  struct Row {
    const QemFile* file;
    QString expected;  // the whole record
  };
  // The rows of one file must stand in the order in which Stored returns its records, here
  // ascending. Contract position 001, made by this run, therefore comes before 002, which was
  // there already. The call-off order rows lead with the call-off number, unlike the
  // call-off-position rows, which lead with the position: 002/003/002 turns into 003/002/002.
  const Row rows[] = {
      {&kKtki, "001SE100000101         K000123ANNA20221019"},
      {&kKtpi, "001" + kProduct + "K000123001S1" + blank14 + "ANNA20221019"},
      {&kKtpi, RecordText(kContractPositionIndexRecordLength,
                          {{1, "001" + kProduct + "K000123002"}, {34, "X9"}, {50, "OLLE20200101"}})},
      {&kArpi, "001" + kProduct + "A000123001001001S  ANNA20221019"},
      {&kArpi, "001" + kProduct + "A000123001003001D  ANNA20221019"},
      {&kArpi, "001" + kProduct + "A000123002003002N  ANNA20221019"},
      {&kArsn, "001A000123001001001  ANNA20221019"},
      {&kArsn, "001A000123003001001  ANNA20221019"},
      {&kArsn, "001A000123003002002  OLLE20200101"},
      {&kArsn, "001A000124009001001  OLLE20200101"},
  };
  // Collects the rows per file, so that a surplus record in a file fails the test as well as a
  // missing one.
  QMap<const QemFile*, QStringList> expected;
  for (const Row& r : rows) {
    // Checks the literals themselves: a miscounted blank in a row stops the test here with that
    // row, before it can look like a fault of the repair.
    ASSERT_EQ(r.expected.size(), r.file->recordLength) << r.expected.toStdString();
    expected[r.file] << r.expected;
  }
  for (const QemFile* f : expected.keys()) EXPECT_EQ(Stored(*f), expected[f]) << f->path;
  EXPECT_TRUE(Shown().isEmpty());

  // A second run finds everything in place and writes nothing.
  const QStringList before = Stored(kArsn) + Stored(kArpi) + Stored(kKtpi) + Stored(kKtki);
  // With another signature a rewritten record would carry BERT. Under the old signature and date a
  // rewrite would leave the same text and go unseen.
  LinkArea().userSignature = "BERT";
  RepairAll();
  EXPECT_EQ(Stored(kArsn) + Stored(kArpi) + Stored(kKtpi) + Stored(kKtki), before);
}

// The customer identity is part of the key, so after the change from 000101 to 000202 the same
// contract gets a second record and the first one stays.
TEST_F(IndexRepairTest, BlankSignatureStampsFourBlanksAndAnotherCustomerGetsARecordOfItsOwn) {
  LinkArea().userSignature = QString();
  short status = 9;
  QEMSKTKI_EnsureContractIndex(kCustomerIndexChannel, status);
  ASSERT_EQ(status, 0);
  QemKthd().customerIdentity = Fit("000202", 15);
  QEMSKTKI_EnsureContractIndex(kCustomerIndexChannel, status);
  ASSERT_EQ(status, 0);
  // The four blanks keep the signature's width: it fills 31 to 34, and the date still starts at
  // 35.
  EXPECT_EQ(Stored(kKtki), QStringList({"001SE100000101         K000123    20221019",
                                        "001SE100000202         K000123    20221019"}));
}

// The contract number is changed in both heads, as the repairs are chosen by them. The
// contract-by-customer repair is not run, because its record does not depend on positions.
TEST_F(IndexRepairTest, AContractWithoutPositionsWritesNothing) {
  QemKthd().contractNumber = "000999";
  QemArhd().contractNumber = "000999";
  // The stored lists are not empty: they hold the orphan 002/001/001 of contract 000123. It must
  // survive here, since it belongs to another contract than the chosen one.
  const QStringList before = Stored(kArsn) + Stored(kArpi) + Stored(kKtpi);
  short status = 9;
  QEMSKTPI_EnsurePositionIndex(kPositionChannel, kPositionIndexChannel, status);
  EXPECT_EQ(status, 0);
  QEMSARPI_EnsureCallOffPositionIndex(kCallOffChannel, kCallOffIndexChannel, status);
  EXPECT_EQ(status, 0);
  QEMSARSN_EnsureCallOffSerialIndex(kCallOffChannel, kOrderIndexChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(kArsn) + Stored(kArpi) + Stored(kKtpi), before);
}

TEST_F(IndexRepairTest, KtkiLayoutRoundTrip) {
  QString image;
  EXPECT_EQ(UnpackThenPack(kContractCustomerIndexRecordLength, QEM_KTKI_Unpack, QEM_KTKI_Pack, image),
            PatternThenRest(kContractCustomerIndexRecordLength));
  // Reads the fields that the round trip above has left unpacked. Company 3, country 2, group 3,
  // identity 15 and the letter K fill 24 positions, so the contract number starts at 25.
  EXPECT_EQ(QemKtki().contractNumber, Cut(PatternRecord(42), 25, 6));
}

}  // namespace
