// Looking packages up in the three stores: the found package prepared and normalised with
// its description, percent and quantities; the missing one reported and cleared; a lock
// wait given up; and the package number check of the delivery prints.
#include <QString>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/Dialogs.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LAFL.h"
#include "records/WUT/WUT_LAHL.h"
#include "records/WUT/WUT_LAML.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/QEMKPLSN.h"
#include "shared/WUTLPSXL.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::ReportBody;
using vek::test::StoredRecords;
using vek::test::Workstation;

namespace {

// Creates real data files for the three package stores and reads them through the lookup, each
// store on its own channel. A lookup unpacks the record into that store's shared area, normalises
// it, and leaves quantities, percent and fixed-length slot in one state shared by all stores. The
// key argument goes in as a package key and may come back as the percent. The later tests build on
// a found package and check it against the shared delivery head and line, which can rewrite the
// stored record.
constexpr short kChannelM = 15, kChannelF = 16, kChannelH = 17;
const QString kPb = "\r\n\r\n";
const QString kDot = QString(QChar(0xB7));

// A 4-character count put into count block slot k.
std::pair<int, QString> Count(int k, const QString& count) { return {189 + 4 * (k - 1), count}; }

// The file name comes from the store's own operations, so the tests open the same file that the
// lookup works on.
QString PathOf(PackageStore store) {
  return Workstation::DataPath(QString("\\WUT\\") + StoreOps(store).fileName);
}

// A package of 50 pieces at a fixed length of 2000 mm (100 running metres), nominal 40 x 100.
QString Package(const QString& number, const Puts& more = {}) {
  // The first 13 characters are the key: company 001, a six-digit package number and suffix 0001.
  // The counts by slot start at 189 and take 45 x 4 = 180 characters, so they end just before the
  // pieces at 369.
  Puts puts = {{1, "001" + number + "0001"}, {38, " 40.0"}, {43, "100.0"}, {369, "    50"}, {421, "2000"},
               {184, "A"}, {185, "B"}, {186, "C"}, {183, "J"}, {465, "X"}, {487, "T"}};
  // The caller's values come last so that they replace the defaults at the same position, such as
  // a blank fixed length at 421.
  puts.insert(puts.end(), more.begin(), more.end());
  return RecordText(kPackageRecordLength, puts);
}

class PackageLookupTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    // The company has to match the first three characters of the keys.
    LinkArea().companyCode = "001";
    // A blank identity means that no length table has been read, and a lookup would then stop the
    // program.
    WutLfid().tableIdentity = "0";
    for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).length = QString::number(3000 + 100 * k);
    // Two slots share the length 2000, so that the choice between equal lengths can be tested.
    LengthSlots().Slot(12).length = "2000";
    LengthSlots().Slot(30).length = "2000";
    WutUfkd().widthAllowance = "0";
  }

  void Create(PackageStore store, const QStringList& records) {
    const short channel = store == kStoreM ? kChannelM : store == kStoreF ? kChannelF : kChannelH;
    // The file must exist with its records before the open below can succeed.
    ws->CreateDataFile(PathOf(store), kPackageRecordLength, kPackageKeyLength, records);
    short status = 9;
    switch (store) {
      case kStoreM: WUT_PSML_Open(channel, status); break;
      case kStoreF: WUT_PSFL_Open(channel, status); break;
      case kStoreH: WUT_PSHL_Open(channel, status); break;
    }
    // A failed assertion leaves this helper only. The calling test would go on and then fail in
    // its lookup.
    ASSERT_EQ(status, 0);
  }

  // Runs the reading routine that belongs to the store. The key and description are changed in the
  // caller's variables, and the status comes back as 0 for found, 1 for missing and 2 for a lock
  // wait given up.
  static short Lookup(PackageStore store, QString& key, QString& description, short readType = 0) {
    short status = 9;
    switch (store) {
      case kStoreM: WUTLPSXL_ReadIntermediatePackage(kChannelM, key, description, readType, status); break;
      case kStoreF: WUTLPSXL_ReadFinishedPackage(kChannelF, key, description, readType, status); break;
      case kStoreH: WUTLPSXL_ReadPlaningPackage(kChannelH, key, description, readType, status); break;
    }
    return status;
  }
};

TEST_F(PackageLookupTest, FoundPackageComesBackPreparedAndNormalised) {
  // The actual size 35 x 95 and the 7 pieces in slot 3 are there to be overruled: store F takes
  // the nominal size, and a fixed length leaves the counts by slot blank.
  Create(kStoreF, {Package("100001", {{48, "35"}, {53, " 95"}, Count(3, "   7"), {395, "    12"}})});
  QString key = "0011000010001", description = "x";
  EXPECT_EQ(Lookup(kStoreF, key, description), 0);
  EXPECT_TRUE(Shown().isEmpty());

  const PackageRecord& p = WutPsfl();
  // 50 pieces of 2000 mm make 100.00 m. At 100 mm width that is 10.00 in area, and at 40 mm
  // thickness 0.400 in volume.
  EXPECT_EQ(p.runningMetres, "  100.00");
  EXPECT_EQ(p.actualThickness, " 40.0");  // store F: actual equals nominal
  EXPECT_EQ(p.writeMode, "E");
  EXPECT_EQ(p.lengthCountBlock, QString(180, QChar(' ')));
  EXPECT_EQ(description, "A BC J     50   100.00  0.400  10.00     12 N N X 2000");
  EXPECT_EQ(description.size(), 54);

  const PackageLookupState& s = WUTLPSXL_State();
  EXPECT_EQ(s.fixedLengthSlot, 30);  // slots 12 and 30 are 2000 mm: the highest wins
  // The key argument now holds the percent, so a caller that needs the package key again must keep
  // a copy.
  EXPECT_EQ(key, " 100");
  EXPECT_EQ(s.percentText, "100");
  EXPECT_EQ(s.percent, 100);
  EXPECT_EQ(s.quantities[kQuantityMetres], "  100.00");
  EXPECT_EQ(s.quantities[kQuantityArea], " 10.00");
  EXPECT_EQ(s.quantities[kQuantityVolume], " 0.400");
  EXPECT_EQ(s.quantities[kQuantityPieces], "    50");
  // The second metres stay blank even though there are 12 second pieces.
  EXPECT_EQ(s.quantities[kQuantitySecondMetres], "        ");
  EXPECT_EQ(s.quantities[kQuantityActualArea], " 10.00");
  EXPECT_EQ(s.quantities[kQuantityActualVolume], " 0.400");
  EXPECT_EQ(s.quantities[kQuantitySecondPieces], "    12");
}

TEST_F(PackageLookupTest, PackageCountedBySlotComesBackRecounted) {
  // With a blank fixed length the counts by slot decide, and the stored 999 pieces give way to 10
  // + 5.
  Create(kStoreM, {Package("600001", {{421, "    "}, {369, "   999"}, Count(4, "  10"), Count(9, "   5")})});
  QString key = "0016000010001", description;
  ASSERT_EQ(Lookup(kStoreM, key, description), 0);
  const PackageRecord& p = WutPsml();
  EXPECT_EQ(p.pieces, "    15");
  EXPECT_EQ(p.runningMetres, "   53.50");  // 10 x 3400 + 5 x 3900 mm
  // The last slot in use is 9, whose length is 3000 + 900 = 3900 mm.
  EXPECT_EQ(p.lastSlot + p.lastSlotLength, " 93900");
  // In this store the sizes lose their zero decimal, and the blank actual thickness is filled from
  // the nominal one.
  EXPECT_EQ(p.nominalThickness + p.actualThickness, " 40   40  ");
  // The list of counts starts at 0, so index 3 is slot 4.
  EXPECT_EQ(WutLaml().count[3], "  10");
  EXPECT_EQ(LengthSlots().Slot(9).count, "   5");
  EXPECT_EQ(WUTLPSXL_State().fixedLengthSlot, 0);
  EXPECT_EQ(description, QString::fromUtf8("A BC J     15    53.50  0.214   5.35        N N X ····"));
}

// The percent is the actual volume in percent of the nominal one (planing store, 40 x 100
// nominal): two decimals in the text, a half to the even neighbour in the whole number.
TEST_F(PackageLookupTest, PackagePercentFromActualAndNominalVolume) {
  struct Case {
    const char *thickness, *width, *key, *text;
    int percent;
  };
  // 10 x 50 against 40 x 100 is 12.5 percent, which rounds to the even 12, while 3.5 goes up to 4.
  // The last case shows that rounded volumes are compared: 100 m of 40 x 33.3 is 0.1332, taken as
  // 0.133, and 0.133 / 0.400 is 33.25 percent rather than 33.3.
  const Case cases[] = {
      {" 10.0", " 50.0", " 12.5", "12.5", 12},
      {" 10.0", " 10.0", " 2.5", "2.5", 2},
      {" 14.0", " 10.0", " 3.5", "3.5", 4},
      {" 40.0", " 33.3", " 33.25", "33.25", 33},
  };
  QStringList records;
  for (int i = 0; i < 4; ++i)
    records << Package(QString("30000%1").arg(i), {{48, cases[i].thickness}, {53, cases[i].width}});
  Create(kStoreH, records);
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    // Company 001, the number 30000 followed by the case number, and the suffix 0001.
    QString key = "00130000" + QString::number(i) + "0001", description;
    ASSERT_EQ(Lookup(kStoreH, key, description), 0);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(WUTLPSXL_State().percentText, c.text);
    EXPECT_EQ(WUTLPSXL_State().percent, c.percent);
  }
}

TEST_F(PackageLookupTest, FixedLengthSlotAndLastPartOfTheDescription) {
  struct Case {
    const char* fixed;
    short slot;
    const char* part13;
  };
  // Slot 0 stands for no match. In the description each blank of the fixed length is shown as a
  // middle dot.
  const Case cases[] = {{"    ", 0, "····"}, {"0000", 0, "0000"}, {"2000", 30, "2000"}, {"200 ", 0, "200·"}};
  QStringList records;
  for (int i = 0; i < 4; ++i) records << Package(QString("40000%1").arg(i), {{421, cases[i].fixed}});
  Create(kStoreM, records);
  // Gives "200 " a slot of equal value but different text. The expected slot is still 0, so the
  // two do not match.
  LengthSlots().Slot(5).length = "0200";
  for (int i = 0; i < 4; ++i) {
    QString key = "00140000" + QString::number(i) + "0001", description;
    ASSERT_EQ(Lookup(kStoreM, key, description), 0);
    EXPECT_EQ(WUTLPSXL_State().fixedLengthSlot, cases[i].slot) << cases[i].fixed;
    EXPECT_EQ(description.right(5), " " + QString::fromUtf8(cases[i].part13));
  }
}

TEST_F(PackageLookupTest, NoNominalVolumeLeavesKeyAndPercentText) {
  // The second package has a blank nominal thickness, so its nominal volume is 0 and no percent
  // can be worked out.
  Create(kStoreF, {Package("100001"), Package("100002", {{38, "     "}})});
  QString key = "0011000010001", description;
  ASSERT_EQ(Lookup(kStoreF, key, description), 0);
  // The first lookup has to leave 100 behind, as that is the text expected to survive the second
  // one.
  ASSERT_EQ(WUTLPSXL_State().percentText, "100");
  key = "0011000020001";
  ASSERT_EQ(Lookup(kStoreF, key, description), 0);
  // With no percent to hand back, the key keeps the package key. The whole number is set to 0, but
  // the text still belongs to the package before.
  EXPECT_EQ(key, "0011000020001");
  EXPECT_EQ(WUTLPSXL_State().percent, 0);
  EXPECT_EQ(WUTLPSXL_State().percentText, "100");
  EXPECT_EQ(WUTLPSXL_State().quantities[kQuantityVolume], " 0.000");
}

TEST_F(PackageLookupTest, MissingPackageIsReportedAndClearedStateStays) {
  Create(kStoreM, {Package("100001")});
  Create(kStoreF, {Package("200001", {{369, "    60"}})});
  QString key = "0012000010001", description;
  ASSERT_EQ(Lookup(kStoreF, key, description), 0);
  // Two found packages with different piece counts give two different states, so it can be told
  // which one is still there after the miss.
  const PackageLookupState before = WUTLPSXL_State();
  key = "0011000010001";
  ASSERT_EQ(Lookup(kStoreM, key, description), 0);
  const PackageLookupState found = WUTLPSXL_State();

  key = "0019999990001";
  description = "x";
  EXPECT_EQ(Lookup(kStoreM, key, description), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, "Angiven PAKET-nyckel '0019999990001' saknas!" + kPb + "Avser MELLAN-lagret!");
  // A miss empties the description but leaves the key, so the caller can still show what was asked
  // for.
  EXPECT_EQ(description, "");
  EXPECT_EQ(key, "0019999990001");
  // Packing puts the cleared record into the shared buffer, where all its positions can be
  // compared with blanks at once.
  StoreOps(kStoreM).pack();
  EXPECT_EQ(RecordBuffer().left(kPackageRecordLength), QString(kPackageRecordLength, QChar(' ')));
  // The counts by slot are a separate area beside the record and have to be cleared too.
  for (const QString& count : WutLaml().count) EXPECT_EQ(count, "    ");
  EXPECT_EQ(WutPsfl().packageNumber, "200001");  // the other store's package stays
  // Unlike the record, the lookup state is not cleared: the figures of the last found package
  // remain, and a caller must go by the status.
  EXPECT_EQ(WUTLPSXL_State().quantities, found.quantities);
  EXPECT_EQ(WUTLPSXL_State().percentText, found.percentText);
  // Confirms that the lookup in store M had replaced the figures from store F, so the comparison
  // above is not met by accident.
  EXPECT_NE(before.quantities, found.quantities);

  dialogs::Clear();
  key = "0019999990001";
  EXPECT_EQ(Lookup(kStoreF, key, description), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angiven PAKET-nyckel '0019999990001' saknas!") + kPb +
                                 QString::fromUtf8("Avser FÄRDIG-lagret!"));
}

// Given up waiting for a locked package: nothing was read, so nothing of the package
// last read and nothing of the lookup's state may change.
TEST_F(PackageLookupTest, BrokenOffLockWaitLeavesRecordAndStateAsTheyWere) {
  // The second package is looked up first and has a size of its own, so any change made by the
  // broken-off read would show.
  Create(kStoreH, {Package("300001"), Package("300002", {{48, " 10.0"}, {53, " 50.0"}})});
  QString key = "0013000020001", description;
  ASSERT_EQ(Lookup(kStoreH, key, description), 0);
  // The whole record is packed into one text, so that a change in any of its fields is noticed.
  const QString recordBefore = PackageLayout().Pack(WutPshl());
  const PackageLookupState stateBefore = WUTLPSXL_State();

  // Another program holds the lock on the first package.
  vek::test::LockPeer peer(PathOf(kStoreH), "0013000010001");
  // Without the peer's lock there would be no wait to give up, and the rest would test nothing.
  ASSERT_EQ(peer.LockStatus(), 0);

  // The answer has to be queued before the lookup, since the lock message asks for it during the
  // call.
  dialogs::PushAnswer(dialogs::kAbort);
  key = "0013000010001";
  description = "x";
  // Status 2 keeps a wait given up apart from a missing package, which gives 1 and clears the
  // record.
  EXPECT_EQ(Lookup(kStoreH, key, description, 2), 2);
  ASSERT_EQ(Shown().size(), 1);  // the lock message only
  EXPECT_EQ(Shown()[0].level, 4);
  // The description is emptied here as well, although the record and the state stay.
  EXPECT_EQ(description, "");
  EXPECT_EQ(key, "0013000010001");
  EXPECT_EQ(PackageLayout().Pack(WutPshl()), recordBefore);
  EXPECT_EQ(WUTLPSXL_State().percentText, stateBefore.percentText);
  EXPECT_EQ(WUTLPSXL_State().percent, stateBefore.percent);
  EXPECT_EQ(WUTLPSXL_State().quantities, stateBefore.quantities);
  EXPECT_EQ(WUTLPSXL_State().fixedLengthSlot, stateBefore.fixedLengthSlot);
}

TEST_F(PackageLookupTest, WithoutLengthTableOrOnAWrongChannelTheProgramStops) {
  Create(kStoreF, {Package("100001")});
  WutLfid().tableIdentity = " ";
  QString key = "0011000010001", description;
  Lookup(kStoreF, key, description);
  // The end of the program is only counted in the test, so execution goes on after it. The counter
  // is not reset, which is why the second stop gives 2.
  EXPECT_EQ(ended, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("För KONTROLL av PAKET finns EJ läst LÄNGD-tabell!"));

  dialogs::Clear();
  short status = 9;
  // Channel 16 is open for store F, not for the planing store. The channel message comes first
  // even though the table identity is still blank.
  WUTLPSXL_ReadPlaningPackage(kChannelF, key, description, 0, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ended, 2);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 16 är FEL för WUT-PSHL.BTR-registret!")));
}

TEST_F(PackageLookupTest, ClearingOneStoreLeavesTheOthers) {
  for (PackageStore store : {kStoreM, kStoreF, kStoreH}) {
    // The buffer is padded to its full size and then unpacked into one store at a time, which
    // fills all three without a file.
    RecordBuffer() = Fit(Package("500001", {Count(1, "  12")}), kRecordBufferSize);
    StoreOps(store).unpack();
  }
  // Clearing must not pass through the shared buffer, as another record may be waiting there.
  const QString bufferBefore = RecordBuffer();
  WUT_PSFL_Clear();
  EXPECT_EQ(PackageLayout().Pack(WutPsfl()), QString(kPackageRecordLength, QChar(' ')));
  EXPECT_EQ(WutPsfl().orderNumber, "      ");
  EXPECT_EQ(WutLafl().count[0], "    ");
  EXPECT_EQ(WutPsml().packageNumber, "500001");
  EXPECT_EQ(WutLaml().count[0], "  12");
  EXPECT_EQ(WutPshl().packageNumber, "500001");
  EXPECT_EQ(RecordBuffer(), bufferBefore);
  WUT_PSFL_Clear();  // a clear record stays clear
  EXPECT_EQ(PackageLayout().Pack(WutPsfl()), QString(kPackageRecordLength, QChar(' ')));
  WUT_PSML_Clear();
  WUT_PSHL_Clear();
  // Four blanks from each of the two stores.
  EXPECT_EQ(WutLaml().count[0] + WutLahl().count[0], "        ");
}

// The package number check of the delivery prints on store F.
class PackageNumberCheckTest : public PackageLookupTest {
 protected:
  void SetUp() override {
    // The base setup has to run first, since it starts the form and sets the company and the
    // length table.
    PackageLookupTest::SetUp();
    // The head supplies the number and date that a package may be stamped with. The line names the
    // package in the messages.
    QemLshd().specNumber = "000123";
    QemLshd().deliveryDate = "20221019";
    QemLspd().packageNumber = "100001";
    QemLspd().packageSuffix = "0001";
  }

  // Reads the package as the print does, then checks it; the status of the check.
  short Check(const QString& key = "0011000010001", const QString& type = "P", const QString& store = "F") {
    short status = 9;
    // The check works on the package read just before it, so the read must come first and succeed.
    // The status is then reused for the check's own result.
    BTRSUBIO_Read(key, kChannelF, 0, 1, status);
    EXPECT_EQ(status, 0);
    QEMKPLSN_CheckPackage(kChannelF, type, store, status);
    return status;
  }

  // A file without records gives an empty text here, so the comparisons fail instead of reading
  // past the end.
  QString Stored() { return StoredRecords(PathOf(kStoreF)).value(0); }

  // The lock is gone: another program can take it at once.
  bool LockReleased() {
    // Status 0 means that the peer got the lock, which it could not while the check still held the
    // record.
    vek::test::LockPeer peer(PathOf(kStoreF), "0011000010001");
    return peer.LockStatus() == 0;
  }
};

TEST_F(PackageNumberCheckTest, PackageOfTheHeadIsWrittenBackInItsNormalisedForm) {
  // The package already carries the head's number 000123, so nothing is reported and its own date
  // stays. The rest of the record is still rewritten.
  Create(kStoreF, {Package("100001", {{425, "000123"}, {431, "20220101"}, {491, "P"}, {492, "N"}, {36, "A "}})});
  EXPECT_EQ(Check(), 0);
  EXPECT_TRUE(Shown().isEmpty());
  const QString r = Stored();
  EXPECT_EQ(Cut(r, 425, 6), "000123");
  EXPECT_EQ(Cut(r, 431, 8), "20220101");
  // The stored "A " has become 00, the blank metres are filled in, and the write mode has gone
  // from T to E, which shows that the normalised form reached the file.
  EXPECT_EQ(Cut(r, 36, 2), "00");
  EXPECT_EQ(Cut(r, 375, 8), "  100.00");
  EXPECT_EQ(Cut(r, 487, 1), "E");
  EXPECT_TRUE(LockReleased());
}

TEST_F(PackageNumberCheckTest, PackageWithAnotherNumberIsReStamped) {
  // The number at 425 is left blank, which the message shows as six middle dots. The date is given
  // so that its replacement by the delivery date can be seen.
  Create(kStoreF, {Package("100001", {{491, "P"}, {492, "N"}, {431, "20220101"}})});
  EXPECT_EQ(Check(), 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text,
            QString::fromUtf8("Läst PAKET-nummer '100001'-'0001' har EJ rätt SPECIFIKATIONS-nummer!") + kPb +
                "SPECFIKATIONS-nummer '" + QString(6, QChar(0xB7)) + "' som TIDIGARE tilldelats!" + kPb +
                "SPECFIKATIONS-nummer '000123' tilldelas!" + kPb + "LAGER-kod: F" + " " + kDot + " " + "PAKET-typ: P");
  const QString r = Stored();
  EXPECT_EQ(Cut(r, 425, 6), "000123");
  EXPECT_EQ(Cut(r, 431, 8), "20221019");
  EXPECT_TRUE(LockReleased());
}

TEST_F(PackageNumberCheckTest, KindAndFlagDecideBetweenWarningAndReStamp) {
  struct Case {
    const char *kind, *flag, *number;
    QString message;  // start of the message, empty for none
    const char* numberAfter;
  };
  // Kind L with flag J should have no number, so 000777 brings a warning but is kept. With flag N,
  // or with kind S, the same number passes without a word. None of these packages gets the head's
  // number.
  const Case cases[] = {
      {"L", "J", "000777", QString::fromUtf8("Läst PAKET-nummer '100000'-'0001' har EJ blankt SPECIFIKATIONS-nummer!") +
                               kPb + "SPECFIKATIONS-nummer '000777' bör KONTROLLERAS snarast!" + kPb +
                               "LAGER-kod: F " + kDot + " PAKET-typ: P",
       "000777"},
      {"L", "J", "      ", "", "      "},
      {"L", "N", "000777", "", "000777"},
      {"S", "J", "000777", "", "000777"},
      {"S", "J", "      ", "", "      "},
  };
  QStringList records;
  for (int i = 0; i < 5; ++i)
    records << Package("10000" + QString::number(i),
                       {{491, cases[i].kind}, {492, cases[i].flag}, {425, cases[i].number}, {431, "20220101"}});
  Create(kStoreF, records);
  for (int i = 0; i < 5; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.kind) + c.flag + c.number);
    dialogs::Clear();
    // The message takes the package number from the delivery line, so the line has to follow the
    // record being checked.
    QemLspd().packageNumber = "10000" + QString::number(i);
    EXPECT_EQ(Check("00110000" + QString::number(i) + "0001"), 0);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty());
    } else {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, c.message);
    }
    const QString r = StoredRecords(PathOf(kStoreF)).value(i);
    EXPECT_EQ(Cut(r, 425, 6), c.numberAfter);
    // The date goes with the number: where the number is blank, the stored 20220101 is blanked as
    // well.
    EXPECT_EQ(Cut(r, 431, 8), IsBlank(c.numberAfter) ? "        " : "20220101");
  }
}

TEST_F(PackageNumberCheckTest, TypesAndStoresOutsideTheirSets) {
  Create(kStoreF, {Package("100001", {{491, "P"}, {492, "N"}})});
  const QString stored = Stored();
  short status = 9;
  // Type H is accepted without a message. Type N is too, even with the unknown store Q, so the
  // store is not judged for it, whereas type P with Q is refused below.
  QEMKPLSN_CheckPackage(kChannelF, "H", "F", status);
  EXPECT_EQ(status, 0);
  QEMKPLSN_CheckPackage(kChannelF, "N", "Q", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());

  QEMKPLSN_CheckPackage(kChannelF, "X", "F", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("Tilldelad PAKET-typ 'X' är EJ accepterad!"));
  QEMKPLSN_CheckPackage(kChannelF, "P", "Q", status);
  EXPECT_EQ(status, 1);
  // The messages are not cleared between the two refusals, so the second one is found at index 1.
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(ReportBody(Shown()[1]), QString::fromUtf8("Tilldelad LAGER-kod 'Q' är EJ accepterad!"));
  // No read came before these calls, and neither the accepted nor the refused ones may write to
  // the file.
  EXPECT_EQ(Stored(), stored);
}

TEST_F(PackageNumberCheckTest, MissingPackageMessages) {
  // The arguments are company, package type and store, while the package number and suffix come
  // from the delivery line. Type N with store H asks for the package to be created again, and type
  // H says that it cannot be. An unknown store or type gets the same refusal text as in the check.
  QEMKPLSN_ReportMissingPackage("001", "N", "H");
  QEMKPLSN_ReportMissingPackage("001", "H", "M");
  QEMKPLSN_ReportMissingPackage("001", "P", "X");
  QEMKPLSN_ReportMissingPackage("001", "Z", "F");
  ASSERT_EQ(Shown().size(), 4);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text,
            QString::fromUtf8("Saknat PAKET-nummer '100001'-'0001' måste ÅTERSKAPAS via JEP-R01 programmet!") + kPb +
                QString::fromUtf8("Använd PAKETETS gällande SPECIFIKATION från HYVEL-lagret!") + kPb +
                QString::fromUtf8("Notera SUFFIX-numret '0001' för RÄTT datum!") + kPb +
                QString::fromUtf8("FÖRETAGS-identitet: 001"));
  EXPECT_EQ(Shown()[1].text, QString::fromUtf8("Saknat PAKET-nummer '100001'-'0001' kan EJ åter SKAPAS igen!") + kPb +
                                 QString::fromUtf8("Detta PAKET var SPARAT som HISTORISKT från UT-leveranser!") + kPb +
                                 QString::fromUtf8("FÖRETAGS-identitet: 001"));
  EXPECT_EQ(ReportBody(Shown()[2]), QString::fromUtf8("Tilldelad LAGER-kod 'X' är EJ accepterad!"));
  EXPECT_EQ(ReportBody(Shown()[3]), QString::fromUtf8("Tilldelad PAKET-typ 'Z' är EJ accepterad!"));
}

}  // namespace
