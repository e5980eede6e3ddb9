// The sort index of the package stores: each store's current package gets its entry under
// its product, found or made, and a race with another workstation is no failure.
#include <gtest/gtest.h>
#include <string>

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUTSXLPS.h"
#include "records/WUT/WUT_FLPS.h"
#include "records/WUT/WUT_HLPS.h"
#include "records/WUT/WUT_MLPS.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::Workstation;

namespace {

// One row per store, so the same test body can run against M, F and H. The package is the input of
// ensure, and the entry is the record it leaves filled.
struct Store {
  const char* name;
  const char* tail;
  // These functions return references to the modules' own records, so a package set through one of
  // them is what ensure works on, and it stays set until it is overwritten.
  PackageRecord& (*package)();
  PackageSortIndexRecord& (*entry)();
  void (*open)(short, short&);
  void (*ensure)(short, short&);
};

const Store kStores[] = {
    {"M", "\\WUT\\WUT-MLPS.BTR", WutPsml, WutMlps, WUT_MLPS_Open, WUTSXLPS_EnsureEntryM},
    {"F", "\\WUT\\WUT-FLPS.BTR", WutPsfl, WutFlps, WUT_FLPS_Open, WUTSXLPS_EnsureEntryF},
    {"H", "\\WUT\\WUT-HLPS.BTR", WutPshl, WutHlps, WUT_HLPS_Open, WUTSXLPS_EnsureEntryH},
};
constexpr short kChannel = 12;

// Package 004711 suffix 0002 of company 001, pine quality 02, planed 22x95 from 25x100.
void SetPackage(PackageRecord& p) {
  // Starting from a fresh record keeps values of an earlier package out of the fields not set
  // below.
  p = PackageRecord();
  p.companyCode = "001";
  p.packageNumber = "004711";
  p.packageSuffix = "0002";
  p.carried14 = "20221001";
  p.carried22 = "VA";
  p.carried24 = "L001";
  p.carried28 = "K";
  p.orderNumber = "000123";
  p.speciesCode = "F";
  p.qualityCode = "02";
  // Nominal and actual dimensions differ in both thickness and width, so a key built from the
  // wrong pair cannot match.
  p.nominalThickness = "025.0";
  p.nominalWidth = "100.0";
  p.actualThickness = "022.0";
  p.actualWidth = "095.0";
  p.executionCode = "HYVL ";
  p.moistureCode = "18";
  p.splitCode = "D";
  p.userSignature = "PELL";
}

// The key the entry must have in the store (nominal dimensions in M and F, actual in H).
QString ExpectedKey(const char* store) {
  // Only the dimensions vary by store. The key is 33 characters: company 3, species 1, quality 2,
  // execution 5, thickness 5, width 5, moisture 2, package number 6 and suffix 4. The execution
  // code keeps its trailing blank, or what follows would shift by one.
  const bool actual = QString(store) == "H";
  return QString("001F02HYVL ") + (actual ? "022.0095.0" : "025.0100.0") + "18" + "0047110002";
}

class PackageSortIndexTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  // Without records the file is created empty, which is the starting point for a new entry.
  void Open(const Store& s, const QStringList& records = {}) {
    ws->CreateDataFile(Workstation::DataPath(s.tail), kPackageSortIndexRecordLength, kPackageSortIndexKeyLength,
                       records);
    short status = 1;
    s.open(kChannel, status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(PackageSortIndexTest, NewEntryIsKeyedByTheStoresDimensionsAndCarriesThePackage) {
  for (const Store& s : kStores) {
    SCOPED_TRACE(s.name);
    SetPackage(s.package());
    Open(s);
    short status = 9;
    s.ensure(kChannel, status);
    EXPECT_EQ(status, 0);
    // Reserved positions blank and today's date, whatever the package holds elsewhere.
    const QString entry = ExpectedKey(s.name) + "20221001" + "VA" + "L001" + "K" + "000123" + "  " + "D" +
                          "       " + "PELL" + "20221019";
    // Behind the 33-character key come the copied package fields from 34, blanks at 55-56 and
    // 58-64, the user at 65 and the entry date at 69. The list comparison also proves that exactly
    // one entry was inserted.
    EXPECT_EQ(StoredRecords(Workstation::DataPath(s.tail)), QStringList{entry});
    EXPECT_EQ(s.entry().image, entry);
    // Offset 11 counts from 0 and skips company, species, quality and execution code (3 + 1 + 2 +
    // 5), so the ten characters are thickness and width.
    EXPECT_EQ(s.entry().thickness + s.entry().width, ExpectedKey(s.name).mid(11, 10));
    EXPECT_TRUE(Shown().isEmpty());
    // The next round opens another store on the same channel number, so this one is closed first.
    BTRWRARD_CloseChannel(kChannel);
  }
}

TEST_F(PackageSortIndexTest, ExistingEntryIsReadAndLeftAsItWas) {
  const Store& s = kStores[2];
  // Made on another day by someone else, with other copied values: it stays so.
  const QString old = RecordText(kPackageSortIndexRecordLength,
                                 {{1, ExpectedKey("H")}, {34, "19990101XX"}, {65, "GAML20200202"}});
  Open(s, {old});
  SetPackage(s.package());
  short status = 9;
  s.ensure(kChannel, status);
  EXPECT_EQ(status, 0);
  // The package would have given "20221001" at 34 and "PELL" at 65, so an update of the found
  // entry would show here.
  EXPECT_EQ(StoredRecords(Workstation::DataPath(s.tail)), QStringList{old});
  // The entry in memory must hold what was found in the store, not what the package would have put
  // there.
  EXPECT_EQ(s.entry().package14, "19990101");
  EXPECT_EQ(s.entry().userSignature + s.entry().entryDate, "GAML20200202");
}

TEST_F(PackageSortIndexTest, EntryMadeMeanwhileByAnotherWorkstationCountsAsThere) {
  const Store& s = kStores[1];
  const QString theirs = RecordText(kPackageSortIndexRecordLength, {{1, ExpectedKey("F")}, {65, "BERT20221019"}});
  // The file is created here and not through Open, because the engine has to be set up between the
  // creation and the open.
  ws->CreateDataFile(Workstation::DataPath(s.tail), kPackageSortIndexRecordLength, kPackageSortIndexKeyLength,
                     {theirs});
  // The first read looks before the other workstation's insert: not found.
  int gets = 0;
  // Only the first Get answers 4, Btrieve's status for a key not found; each other call gets 0.
  // The counter lives outside the lambda and rises only on Get, since && skips it for other calls.
  FaultyEngine engine([&gets](const std::string& call) { return short(call == "Get" && ++gets == 1 ? 4 : 0); });
  short status = 1;
  s.open(kChannel, status);
  ASSERT_EQ(status, 0);
  SetPackage(s.package());
  s.ensure(kChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(StoredRecords(Workstation::DataPath(s.tail)), QStringList{theirs});
  // "BERT" shows that the other workstation's entry was read after the insert met it; an entry
  // left over from the own attempt would say "PELL".
  EXPECT_EQ(s.entry().userSignature, "BERT");
  // The channel is closed while the engine still exists; the engine is destroyed when the test
  // body ends.
  BTRWRARD_CloseChannel(kChannel);
}

TEST_F(PackageSortIndexTest, InsertThatFailsIsReportedAndLeavesThePackageOut) {
  const Store& s = kStores[0];
  ws->CreateDataFile(Workstation::DataPath(s.tail), kPackageSortIndexRecordLength, kPackageSortIndexKeyLength);
  // Each Insert answers 18, Btrieve's status for a full disk, while the reads before it get 0 and
  // find the file empty.
  FaultyEngine engine([](const std::string& call) { return short(call == "Insert" ? 18 : 0); });
  short status = 1;
  s.open(kChannel, status);
  ASSERT_EQ(status, 0);
  SetPackage(s.package());
  s.ensure(kChannel, status);
  // Unlike an entry that is already there, this failure must reach the caller as status 1,
  // together with one message.
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains("p.g.a UTRYMME saknas!"));
  EXPECT_TRUE(StoredRecords(Workstation::DataPath(s.tail)).isEmpty());
  BTRWRARD_CloseChannel(kChannel);
}

TEST_F(PackageSortIndexTest, IndexRecordModulesPackWhatTheyUnpacked) {
  // The three index modules share a record layout but have functions of their own, so each is
  // taken through the same round trip.
  const struct {
    void (*unpack)();
    void (*pack)();
    PackageSortIndexRecord& (*entry)();
  } modules[] = {{WUT_MLPS_Unpack, WUT_MLPS_Pack, WutMlps}, {WUT_FLPS_Unpack, WUT_FLPS_Pack, WutFlps},
                 {WUT_HLPS_Unpack, WUT_HLPS_Pack, WutHlps}};
  for (const auto& m : modules) {
    EXPECT_EQ(vek::test::UnpackThenPack(kPackageSortIndexRecordLength, m.unpack, m.pack, m.entry().image),
              vek::test::PatternThenRest(kPackageSortIndexRecordLength));
  }
  // Each store keeps its own entry.
  WUT_HLPS_Clear();
  // Only H was cleared. M still holds the date unpacked in the loop above, which would be blank if
  // the modules shared one record.
  EXPECT_EQ(WutHlps().entryDate, "        ");
  EXPECT_NE(WutMlps().entryDate, "        ");
}

}  // namespace
