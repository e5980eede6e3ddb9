// Contract and call-off heads and positions, their indexes and the contract price records:
// exact round trips, the head checks and the index write rules.
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRSUBIO.h"
#include "platform/Clock.h"
#include "records/QEM/QEMTARHD.h"
#include "records/QEM/QEMTKTHD.h"
#include "tests/platform/BtrChannel.h"
#include "tests/records/QEM/QemFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// One record type as the round-trip test drives it. The functions take no arguments because they
// work on shared state: the record buffer on one side and the module's own fields and image on the
// other.
struct Kind {
  const char* name;
  const QemFile* file;
  const char* key;
  // clear may be nullptr, as it is for the two heads. The test then skips the blanking part, since
  // an empty std::function must not be called.
  std::function<void()> unpack, pack, clear;
  std::function<QString&()> image;
  // A few fields by position, to catch a table whose widths add up but sit wrong.
  std::vector<std::tuple<int, int, std::function<QString()>>> fields;
};

// Positions count from 1 and are followed by the width. In the contract-position index, {54, 8}
// covers characters 54 to 61, the end of that 61-character record, so a table shifted by even one
// character shows up there.
std::vector<Kind> Kinds() {
  return {
      {"contract head", &kKthd, "001K000123", QEM_KTHD_Unpack, QEM_KTHD_Pack, nullptr,
       []() -> QString& { return QemKthd().image; },
       {{612, 1, [] { return QemKthd().deliveryCompletes; }},
        {717, 2, [] { return QemKthd().currencyCode; }},
        {719, 7, [] { return QemKthd().exchangeRate; }},
        {890, 3, [] { return QemKthd().positionCount; }},
        {928, 1, [] { return QemKthd().callOffFlag; }},
        {953, 1, [] { return QemKthd().deliveryStatus; }},
        {992, 8, [] { return QemKthd().changeDate; }}}},
      {"call-off head", &kArhd, "001A000123002", QEM_ARHD_Unpack, QEM_ARHD_Pack, nullptr,
       []() -> QString& { return QemArhd().image; },
       {{11, 3, [] { return QemArhd().callOffNumber; }},
        {478, 1, [] { return QemArhd().certificationCode; }},
        {657, 3, [] { return QemArhd().positionCount; }},
        {746, 1, [] { return QemArhd().deliveryStatus; }},
        {755, 8, [] { return QemArhd().changeDate; }}}},
      {"contract position", &kKtpd, "001K000123004", QEM_KTPD_Unpack, QEM_KTPD_Pack, QEM_KTPD_Clear,
       []() -> QString& { return QemKtpd().image; },
       {{64, 2, [] { return QemKtpd().secondQualityCode; }},
        {240, 10, [] { return QemKtpd().ownUnitPrice; }},
        {386, 1, [] { return QemKtpd().positionStatus; }},
        {404, 9, [] { return QemKtpd().remainingQuantity; }},
        {493, 1, [] { return QemKtpd().priceNumber; }},
        {499, 8, [] { return QemKtpd().changeDate; }}}},
      {"call-off position", &kArpd, "001A000123004002001", QEM_ARPD_Unpack, QEM_ARPD_Pack, QEM_ARPD_Clear,
       []() -> QString& { return QemArpd().image; },
       {{20, 1, [] { return QemArpd().speciesCode; }},
        {205, 9, [] { return QemArpd().calledOffQuantity; }},
        {383, 1, [] { return QemArpd().priceNumber; }},
        {410, 9, [] { return QemArpd().remainingQuantity; }},
        {478, 1, [] { return QemArpd().priceEntry; }},
        {499, 8, [] { return QemArpd().creationDate; }}}},
      {"contract-position index", &kKtpi, "001S02000220010000000AAK000123004", QEM_KTPI_Unpack,
       QEM_KTPI_Pack, QEM_KTPI_Clear, []() -> QString& { return QemKtpi().image; },
       {{35, 1, [] { return QemKtpi().priceNumber; }}, {54, 8, [] { return QemKtpi().saveDate; }}}},
      {"call-off-position index", &kArpi, "001S02000220010000000AAA000123004002001", QEM_ARPI_Unpack,
       QEM_ARPI_Pack, QEM_ARPI_Clear, [] () -> QString& { return QemArpi().image; },
       {{40, 1, [] { return QemArpi().executionClass; }}, {47, 8, [] { return QemArpi().creationDate; }}}},
      {"call-off order index", &kArsn, "001A000123002004001", QEM_ARSN_Unpack, QEM_ARSN_Pack, QEM_ARSN_Clear,
       [] () -> QString& { return QemArsn().image; },
       {{20, 2, [] { return QemArsn().value20; }}, {26, 8, [] { return QemArsn().creationDate; }}}},
      {"contract price", &kKtvp, "001K000123S02000220010000000AA1", QEM_KTVP_Unpack, QEM_KTVP_Pack,
       QEM_KTVP_Clear, [] () -> QString& { return QemKtvp().image; },
       {{35, 10, [] { return QemKtvp().ownUnitPrice; }}, {45, 3, [] { return QemKtvp().useCount; }},
        {63, 8, [] { return QemKtvp().creationDate; }}}},
  };
}

class ContractRecordsTest : public QemTest {};

TEST_F(ContractRecordsTest, UnpackThenPackGivesBackEveryCharacter) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    const QemFile& f = *k.file;
    const QString key = QString::fromLatin1(k.key).left(f.keyLength);
    const QString stored = Varied(f.recordLength, key);
    // Create has to leave the file ready on f.channel, as the read below uses it with no open in
    // between. The status starts at 9 so that a call that does not set it cannot pass.
    Create(f, {stored});
    short result = 9;
    BTRSUBIO_Read(key, f.channel, 0, 1, result);
    ASSERT_EQ(result, 0);
    k.unpack();
    // This is checked apart from the pack, because a table that is wrong in the same way for
    // unpack and pack would still give back the same text.
    for (const auto& [pos, width, field] : k.fields) EXPECT_EQ(field(), Cut(stored, pos, width)) << pos;

    // Every character must come back from a field: the image the pack starts from is blank.
    QString& buffer = RecordBuffer();
    // The y filling shows how far the pack writes: recordLength characters must be replaced and
    // the rest must stay y. Without it, the record just read would still stand in the buffer and
    // hide a pack that wrote too little.
    buffer = QString(kRecordBufferSize, 'y');
    k.image() = QString(f.recordLength, ' ');
    k.pack();
    EXPECT_EQ(buffer.left(f.recordLength), stored);
    EXPECT_EQ(buffer.mid(f.recordLength), QString(kRecordBufferSize - f.recordLength, 'y'));

    if (k.clear) {
      // The first clear empties the unpacked fields; the second meets blank fields and an image
      // full of z. A z or y left in the packed text points to a character that neither the clear
      // nor the pack reached.
      k.clear();
      buffer = QString(kRecordBufferSize, 'y');
      k.image() = QString(f.recordLength, 'z');  // a clear blanks the image too
      k.clear();
      k.pack();
      EXPECT_EQ(buffer.left(f.recordLength), QString(f.recordLength, ' '));
    }
  }
}

// The rules pinned down here: the address flag is J while the delivery block is blank and N once
// name or country has text, certification X turns into N, code N forces claim N, and the J/N
// switches become N unless they hold exactly an upper-case J.
TEST_F(ContractRecordsTest, ContractHeadCheck) {
  struct Case {
    const char* what;
    std::function<void(ContractHeadRecord&)> set;
    std::function<void(const ContractHeadRecord&)> expect;
  };
  // The x in the delivery country sits at character 20 of the field, so a check that looked just
  // at its start would miss it.
  const Case cases[] = {
      {"blank delivery block", [](ContractHeadRecord&) {},
       [](const ContractHeadRecord& r) { EXPECT_EQ(r.deliveryAddressFlag, "J"); }},
      {"one character in the delivery country", [](ContractHeadRecord& r) { Put(r.deliveryCountry, 20, 1, "x"); },
       [](const ContractHeadRecord& r) { EXPECT_EQ(r.deliveryAddressFlag, "N"); }},
      {"one character in the delivery name", [](ContractHeadRecord& r) { r.deliveryName = "A"; },
       [](const ContractHeadRecord& r) { EXPECT_EQ(r.deliveryAddressFlag, "N"); }},
      {"certification X", [](ContractHeadRecord& r) { r.certificationCode = "X"; r.certificationClaim = "J"; },
       [](const ContractHeadRecord& r) {
         // Claim J may stand beside P or B, but X falls back to N, and N takes the claim with it.
         // The code therefore has to be settled before the claim is judged.
         EXPECT_EQ(r.certificationCode, "N");
         EXPECT_EQ(r.certificationClaim, "N");
       }},
      {"certification P with claim J: both stay", [](ContractHeadRecord&) {},
       [](const ContractHeadRecord& r) {
         EXPECT_EQ(r.certificationCode, "P");
         EXPECT_EQ(r.certificationClaim, "J");
       }},
      {"certification B keeps J", [](ContractHeadRecord& r) { r.certificationCode = "B"; r.certificationClaim = "J"; },
       [](const ContractHeadRecord& r) { EXPECT_EQ(r.certificationClaim, "J"); }},
      {"certification B, claim odd", [](ContractHeadRecord& r) { r.certificationCode = "B"; r.certificationClaim = "x"; },
       [](const ContractHeadRecord& r) { EXPECT_EQ(r.certificationClaim, "N"); }},
      {"certification N clears the claim", [](ContractHeadRecord& r) { r.certificationCode = "N"; r.certificationClaim = "J"; },
       [](const ContractHeadRecord& r) { EXPECT_EQ(r.certificationClaim, "N"); }},
      {"contract type O kept", [](ContractHeadRecord& r) { r.contractType = "O"; },
       [](const ContractHeadRecord& r) { EXPECT_EQ(r.contractType, "O"); }},
      {"contract type blank", [](ContractHeadRecord& r) { r.contractType = " "; },
       [](const ContractHeadRecord& r) { EXPECT_EQ(r.contractType, "N"); }},
      {"J/N flags", [](ContractHeadRecord& r) {
         r.flag925 = "j"; r.flag927 = "J"; r.flag795 = " "; r.flag880 = "N"; r.callOffFlag = "x";
       },
       [](const ContractHeadRecord& r) {
         EXPECT_EQ(r.flag925, "N");
         EXPECT_EQ(r.flag927, "J");
         EXPECT_EQ(r.flag795, "N");
         EXPECT_EQ(r.flag880, "N");
         EXPECT_EQ(r.callOffFlag, "N");
       }},
      {"call-off J kept", [](ContractHeadRecord& r) { r.callOffFlag = "J"; },
       [](const ContractHeadRecord& r) { EXPECT_EQ(r.callOffFlag, "J"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The head fields are shared module state, so each case starts over from a blank buffer
    // unpacked into them. Otherwise the x in the delivery country would carry over into the later
    // cases.
    ResetFrameState();
    RecordBuffer() = QString(kRecordBufferSize, ' ');
    QEM_KTHD_Unpack();
    ContractHeadRecord& r = QemKthd();
    r.certificationCode = "P";
    r.certificationClaim = "J";
    c.set(r);
    QEMTKTHD_NormaliseContractHead();
    c.expect(r);
  }
}

TEST_F(ContractRecordsTest, CallOffSwitchAloneIsJOrN) {
  for (const char* value : {"J", "N", " ", "j", "x"}) {
    QemKthd().callOffFlag = value;
    QEMTKTHD_NormaliseCallOffFlag();
    EXPECT_EQ(QemKthd().callOffFlag, QString(value) == "J" ? "J" : "N") << value;
  }
}

TEST_F(ContractRecordsTest, CallOffHeadCheck) {
  CallOffHeadRecord& r = QemArhd();
  r.certificationCode = "Q";
  r.certificationClaim = "J";
  r.flag661 = "J";
  r.flag663 = " ";
  r.flag678 = "n";
  r.flag687 = "N";
  r.flag742 = "?";
  r.flag744 = "J";
  QEMTARHD_NormaliseCallOffHead();
  EXPECT_EQ(r.certificationCode, "N");
  EXPECT_EQ(r.certificationClaim, "N");
  // Joined in the order of the assignments: J stays, then blank, n, N and ? all end as N, and the
  // last J stays.
  EXPECT_EQ(r.flag661 + r.flag663 + r.flag678 + r.flag687 + r.flag742 + r.flag744, "JNNNNJ");

  for (const char* code : {"B", "F", "P"}) {
    r.certificationCode = code;
    r.certificationClaim = "J";
    QEMTARHD_NormaliseCallOffHead();
    EXPECT_EQ(r.certificationCode, code);
    EXPECT_EQ(r.certificationClaim, "J");
  }
  // The code is still P from the loop, so the claim k becomes N through the claim rule alone, not
  // because of a refused code.
  r.certificationClaim = "k";
  QEMTARHD_NormaliseCallOffHead();
  EXPECT_EQ(r.certificationClaim, "N");
}

// A saved contract position as the entry step leaves it in the module fields.
void SetPosition(const QString& position, const QString& priceNumber) {
  // Clearing first keeps values of an earlier call out of this one. With position 004 the fields
  // form the 33-character index key 001 S 02 00022 00100 00000 AA K 000123 004. executionClass and
  // priceNumber lie behind the key, at characters 34 and 35, so a new price number still hits the
  // same index record.
  QEM_KTPD_Clear();
  ContractPositionRecord& p = QemKtpd();
  p.companyCode = "001";
  p.recordKind = "K";
  p.contractNumber = "000123";
  p.positionNumber = position;
  p.speciesCode = "S";
  p.qualityCode = "02";
  p.nominalThickness = "00022";
  p.nominalWidth = "00100";
  p.executionCode = "00000";
  p.moistureCode = "AA";
  p.executionClass = "D";
  p.priceNumber = priceNumber;
}

// The same goods as in SetPosition, but of kind A and with the call-off added. The two indexes
// order the numbers differently: for 004, 002 and 001 the call-off-position index ends its key in
// 004002001, the call-off order index in 002004001.
void SetCallOffPosition(const QString& position, const QString& callOff, const QString& callOffPosition) {
  QEM_ARPD_Clear();
  CallOffPositionRecord& p = QemArpd();
  p.companyCode = "001";
  p.recordKind = "A";
  p.contractNumber = "000123";
  p.contractPosition = position;
  p.callOffNumber = callOff;
  p.callOffPosition = callOffPosition;
  p.speciesCode = "S";
  p.qualityCode = "02";
  p.nominalThickness = "00022";
  p.nominalWidth = "00100";
  p.executionCode = "00000";
  p.moistureCode = "AA";
  p.executionClass = "S";
}

TEST_F(ContractRecordsTest, ContractPositionIndexIsInsertedThenUpdated) {
  Create(kKtpi);
  SetPosition("004", "1");
  short status = 9;
  QEM_KTPI_WriteFromPosition(kPositionIndexChannel, status);
  ASSERT_EQ(status, 0);
  const QString key = "001S02000220010000000AAK000123004";
  ASSERT_EQ(Stored(kKtpi).size(), 1);
  QString record = Stored(kKtpi)[0];
  EXPECT_EQ(record.left(33), key);
  EXPECT_EQ(Cut(record, 34, 2), "D1");
  EXPECT_EQ(Cut(record, 36, 14), QString(14, ' '));
  EXPECT_EQ(Cut(record, 50, 12), "ANNA20221019");
  EXPECT_EQ(QemKtpi().contractNumber, "000123");  // unpacked after the write

  // The second save on another day by another user refreshes the one record; the carried
  // value survives.
  {
    // A second client puts the value straight into the file, so the module does not have it in its
    // own fields. It can survive the next save only if the write takes it from the stored record.
    QString withValue = record;
    Put(withValue, 36, 14, "kept value");
    BtrChannel peer;
    ASSERT_EQ(peer.Open(Workstation::DataPath(kKtpi.path)), 0);
    ASSERT_EQ(peer.Get(rm::kGetEqual, ToCp1252(key)), 0);
    ASSERT_EQ(peer.Update(ToCp1252(withValue)), 0);
    peer.Close();
  }
  // The clock moves before AUTOLOAD_StampDateTime is called, so that the second save is dated
  // 20221102 and not with the first day.
  SetFixedNow(QDateTime(QDate(2022, 11, 2), QTime(8, 0)));
  AUTOLOAD_StampDateTime();
  LinkArea().userSignature = "BERT";
  SetPosition("004", "2");
  QEM_KTPI_WriteFromPosition(kPositionIndexChannel, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(Stored(kKtpi).size(), 1);
  record = Stored(kKtpi)[0];
  EXPECT_EQ(Cut(record, 34, 2), "D2");
  EXPECT_EQ(Cut(record, 36, 14), Fit("kept value", 14));
  EXPECT_EQ(Cut(record, 50, 12), "BERT20221102");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ContractRecordsTest, ContractPositionIndexWaitsForALockedRecord) {
  SetPosition("004", "1");
  const QString key = "001S02000220010000000AAK000123004";
  Create(kKtpi, {Fit(key, 61)});
  BtrChannel peer;
  ASSERT_EQ(peer.Open(Workstation::DataPath(kKtpi.path)), 0);
  ASSERT_EQ(peer.Get(rm::kGetEqual + rm::kLockBias, ToCp1252(key)), 0);
  // The handler runs in the middle of the write, when the lock message appears. It frees the
  // record before the message closes; without that, the lock would still stand when the write
  // tries again.
  dialogs::SetHandler([&](const ShownDialog&) {
    peer.Unlock();
    return dialogs::kClose;
  });
  short status = 9;
  QEM_KTPI_WriteFromPosition(kPositionIndexChannel, status);
  EXPECT_EQ(status, 0);
  // One message means one refused attempt. Character 35 was blank in the created record, so the 1
  // there proves the later update.
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("är LÅST av ANNAT program!")));
  EXPECT_EQ(Cut(Stored(kKtpi)[0], 35, 1), "1");
}

TEST_F(ContractRecordsTest, CallOffIndexesAreInsertedOnlyWhenMissing) {
  Create(kArpi);
  Create(kArsn);
  SetCallOffPosition("004", "002", "001");
  short status = 9;
  QEM_ARPI_WriteFromPosition(kCallOffIndexChannel, status);
  ASSERT_EQ(status, 0);
  QEM_ARSN_WriteFromPosition(kOrderIndexChannel, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Stored(kArpi), QStringList({"001S02000220010000000AAA000123004002001S  ANNA20221019"}));
  EXPECT_EQ(Stored(kArsn), QStringList({"001A000123002004001  ANNA20221019"}));

  // Existing ones are not changed.
  LinkArea().userSignature = "BERT";
  // Signature and class now differ from the stored ones, so a rewrite would show as BERT or class
  // N. Unlike the contract-position index, these two leave an existing record as it is and still
  // report status 0.
  QemArpd().executionClass = "N";
  QEM_ARPI_WriteFromPosition(kCallOffIndexChannel, status);
  EXPECT_EQ(status, 0);
  QEM_ARSN_WriteFromPosition(kOrderIndexChannel, 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(kArpi), QStringList({"001S02000220010000000AAA000123004002001S  ANNA20221019"}));
  EXPECT_EQ(Stored(kArsn), QStringList({"001A000123002004001  ANNA20221019"}));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ContractRecordsTest, OrderIndexFromAClearedRecordHoldsTheKey) {
  Create(kArsn);
  // The packed buffer is blank here, yet the stored record begins with the key, so the write
  // itself puts its key argument into the record: 19 key characters, then 14 blanks, 33 in all.
  QEM_ARSN_Clear();
  QEM_ARSN_Pack();
  short status = 9;
  BTRSUBIO_Write("001A000123002004001", kOrderIndexChannel, 1, 1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Stored(kArsn), QStringList({Fit("001A000123002004001", 33)}));
}

TEST_F(ContractRecordsTest, FailedIndexInsertIsReported) {
  // A file made with too short a key: neither the read nor the insert can take the key.
  QemFile shortKey = kArpi;
  // The copy changes the key length for the created file alone. The module goes on using its
  // 39-character key, which does not fit into 20.
  shortKey.keyLength = 20;
  Create(shortKey);
  SetCallOffPosition("004", "002", "001");
  short status = 9;
  QEM_ARPI_WriteFromPosition(kCallOffIndexChannel, status);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(Shown().isEmpty());
}

}  // namespace
