// Preparing and normalising a package of each store in memory: recount from the slots or the
// fixed length, codes and flags, links, dimensions by store, quantities and figures.
#include <QString>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "platform/FixedText.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/WUTATLFA.h"
#include "shared/WUTSXLPA.h"
#include "shared/WUTTPSXL.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::ReportBody;

namespace {

// The order M, F, H matters to ModeByStore, which pairs index i here with its expected modes
// listed in the same order.
const PackageStore kStores[] = {kStoreM, kStoreF, kStoreH};

// A 4-character count put into count block slot k.
std::pair<int, QString> Count(int k, const QString& count) { return {189 + 4 * (k - 1), count}; }

// Fixture for tests that load one record, run preparation, normalisation or both on it, and read
// the result from the unpacked record or through Packed. The length table, the width allowance,
// the record buffer and the stores' records live outside the fixture, so a test must set what it
// depends on before it calls the code.
class PackagePreparationTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    // Preparation needs a length table with a non-blank identity. With a blank one it reports an
    // error and ends the program.
    WutLfid().tableIdentity = "0";
    // Slot k is 1800 + 300k mm: slot 4 3000, slot 9 4500.
    for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).length = QString::number(1800 + 300 * k);
    // With no allowance the area is plain metres times width, so 192.00 m at 150 mm gives 28.80.
    // The allowance test replaces this value.
    WutUfkd().widthAllowance = "0";
  }

  // The stored record, unpacked into the store's package and counts as a read leaves them.
  static PackageRecord& Load(PackageStore store, const Puts& puts) {
    // The whole buffer is replaced before unpacking, so nothing from the previous case or store
    // carries over into this one.
    RecordBuffer() = Fit(RecordText(kPackageRecordLength, puts), kRecordBufferSize);
    StoreOps(store).unpack();
    // The reference is to the store's own record, so a test sees later changes by preparation and
    // normalisation without loading again.
    return StoreOps(store).record();
  }

  // The store's package as it would be written.
  static QString Packed(PackageStore store) {
    // Packing overwrites the shared record buffer. The cut to the record length lets the result be
    // compared with a RecordText of the same length.
    StoreOps(store).pack();
    return RecordBuffer().left(kPackageRecordLength);
  }
};

// Covers where pieces and metres come from: the counts per slot, the fixed length at 421 times the
// pieces at 369, or the stored values when 464 holds J.
TEST_F(PackagePreparationTest, RecountFromTheSlotsOrTheFixedLength) {
  struct Case {
    const char* what;
    Puts puts;
    const char *pieces, *metres, *lastLength, *lastSlot;
    // Number of slots with a count above zero. It is 0 when the slots are not what is counted, as
    // with a fixed length or a J at 464.
    short used;
  };
  // Two slots: 10 pieces of 3000 mm and 5 of 4500 mm make 15 pieces and 30.00 + 22.50 = 52.50 m,
  // replacing the stored 999, and slot 9 is the last used. With fixed length 5400 the 120 stored
  // pieces give 648.00 m; the count of 10 in slot 4 is ignored and the stored last slot 7 stays.
  // Without counts or a fixed length, stale totals are blanked and the metres become 0.00.
  const Case cases[] = {
      {"two slots", {Count(4, "  10"), Count(9, "   5"), {369, "   999"}}, "    15", "   52.50", "4500", " 9", 2},
      {"no counts", {{369, "    77"}, {375, "   12.00"}, {119, "12"}, {127, "5400"}}, "      ", "    0.00", "    ", "  ", 0},
      {"zero counts", {Count(1, "0000"), Count(45, "   0")}, "      ", "    0.00", "    ", "  ", 0},
      {"not to be recounted", {Count(4, "  10"), {464, "J"}, {369, "    42"}, {375, "   99.00"}, {119, " 3"}},
       "    42", "   99.00", "    ", " 3", 0},
      {"lower-case j is not J", {Count(4, "  10"), {464, "j"}, {369, "    42"}}, "    10", "   30.00", "3000", " 4", 1},
      {"fixed length", {Count(4, "  10"), {421, "5400"}, {369, "   120"}, {119, " 7"}}, "   120", "  648.00", "    ",
       " 7", 0},
      {"fixed length without pieces", {{421, "5400"}}, "      ", "    0.00", "    ", "  ", 0},
  };
  for (PackageStore store : kStores) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(StoreOps(store).code) + " " + c.what);
      PackageRecord& p = Load(store, c.puts);
      // Starts at a value no case expects, so an expected 0 passes only if preparation really
      // wrote it.
      short used = -1;
      PreparePackage(store, used);
      EXPECT_EQ(p.pieces, c.pieces);
      EXPECT_EQ(p.runningMetres, c.metres);
      EXPECT_EQ(p.lastSlotLength, c.lastLength);
      EXPECT_EQ(p.lastSlot, c.lastSlot);
      EXPECT_EQ(used, c.used);
      // The counts reach the slots in every case, slot k from count k.
      EXPECT_EQ(LengthSlots().Slot(4).count, Cut(RecordText(kPackageRecordLength, c.puts), 189 + 12, 4));
    }
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// A status or flag outside its set falls back to a default, N for the status and J for the flag,
// while a valid value is kept.
TEST_F(PackagePreparationTest, PreparationPutsStatusAndFlagIntoTheirSets) {
  struct Case {
    const char *status, *flag, *statusAfter, *flagAfter;
  };
  // The third case shows that letter case counts: b and n are not accepted as B and N, so they
  // become N and J.
  const Case cases[] = {{" ", " ", "N", "J"}, {"P", "N", "P", "N"}, {"b", "n", "N", "J"}, {"F", "J", "F", "J"}};
  for (const Case& c : cases) {
    PackageRecord& p = Load(kStoreF, {{118, c.status}, {183, c.flag}});
    short used = 0;
    WUTSXLPA_PrepareFlPackage(used);
    EXPECT_EQ(p.packageStatus, c.statusAfter) << c.status;
    EXPECT_EQ(p.flag183, c.flagAfter) << c.flag;
  }
}

TEST_F(PackagePreparationTest, WithoutALengthTableTheProgramStopsAndThePackageStays) {
  WutLfid().tableIdentity = " ";
  // The x and the blank flag are values that preparation would have reason to replace, which makes
  // an early change to the record visible.
  const Puts puts = {Count(4, "  10"), {118, "x"}, {183, " "}};
  Load(kStoreH, puts);
  short used = 9;
  WUTSXLPA_PrepareHlPackage(used);
  EXPECT_EQ(ended, 1);
  // Asserted rather than expected, because the next check reads the first message and needs one to
  // exist.
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("För KONTROLL av PAKET finns EJ läst LÄNGD-tabell!"));
  // Packing the record again must give exactly the text that was loaded, so the stop has to come
  // before the first change to it.
  EXPECT_EQ(Packed(kStoreH), RecordText(kPackageRecordLength, puts));
}

// The worked example: 120 pieces of 45 x 150 at a fixed length of 1600 mm.
TEST_F(PackagePreparationTest, WorkedExampleInEachStore) {
  for (PackageStore store : kStores) {
    SCOPED_TRACE(StoreOps(store).code);
    // 120 pieces of 1.6 m give 192.00 m, times 0.150 m gives 28.80 square metres, times 0.045 m
    // gives 1.296 cubic metres. The count in slot 2 is there to be removed.
    PackageRecord& p = Load(store, {{38, "45"}, {43, "150"}, {421, "1600"}, {369, "   120"}, Count(2, "   3")});
    short used = 0;
    PreparePackage(store, used);
    QString mode = "E";
    NormalisePackage(store, mode);
    EXPECT_EQ(p.pieces, "   120");
    EXPECT_EQ(p.runningMetres, "  192.00");
    EXPECT_EQ(p.nominalArea, " 28.80");
    EXPECT_EQ(p.actualArea, " 28.80");
    EXPECT_EQ(p.nominalVolume, " 1.296");
    EXPECT_EQ(p.actualVolume, " 1.296");
    // Store M writes whole millimetres with the decimal places left blank, the other two stores
    // write one decimal. Each dimension takes five characters.
    EXPECT_EQ(p.nominalThickness + p.nominalWidth, store == kStoreM ? " 45  150  " : " 45.0150.0");
    // The actual dimensions were blank in the loaded record and are filled from the nominal ones.
    EXPECT_EQ(p.actualThickness + p.actualWidth, p.nominalThickness + p.nominalWidth);
    // A fixed-length package keeps no counts per length.
    EXPECT_EQ(p.lengthCountBlock, QString(180, QChar(' ')));
    // The unpacked counts are held apart from the block in the record, so both must be blanked.
    // Index 1 is slot 2, the one that was filled.
    EXPECT_EQ(StoreOps(store).counts().count[1], "    ");

    // The figures are fetched without naming a store, so they are read here, before the loop moves
    // on to the next package. The section is 45 x 150 = 6750, and 192.00 m over 120 pieces gives
    // the average length of 1600 mm.
    const PackageFigures& f = WUTATLFA_PackageFigures();
    EXPECT_EQ(f.texts[kFigurePieces], "   120");
    EXPECT_EQ(f.texts[kFigureMetres], "  192.00");
    EXPECT_EQ(f.texts[kFigureNominalVolume], " 1.296");
    EXPECT_EQ(f.texts[kFigureActualArea], " 28.80");
    EXPECT_EQ(f.packagePieces, "   120");
    EXPECT_EQ(f.nominalSection, 6750);
    EXPECT_EQ(f.actualSection, 6750);
    EXPECT_EQ(f.averageLengthValue, "1600");
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// Fixed length 2400 with 10 pieces, nominal thickness 22, as each store writes it.
TEST_F(PackagePreparationTest, FixedLengthPackageAsWritten) {
  for (PackageStore store : kStores) {
    SCOPED_TRACE(StoreOps(store).code);
    // 10 pieces of 2.4 m give 24.00 m; times 0.100 m and 0.022 m that is 0.0528, written as 0.053.
    Load(store, {{38, " 22"}, {43, "100"}, {421, "2400"}, {369, "    10"}, Count(7, "  10")});
    short used = 0;
    PreparePackage(store, used);
    QString mode = "E";
    NormalisePackage(store, mode);
    const QString r = Packed(store);
    EXPECT_EQ(Cut(r, 38, 5), store == kStoreM ? " 22  " : " 22.0");
    EXPECT_EQ(Cut(r, 375, 8), "   24.00");
    // The block is 45 slots of 4 characters, 180 in all, and ends just before the pieces at 369.
    EXPECT_EQ(Cut(r, 189, 180), QString(180, QChar(' ')));
    EXPECT_EQ(Cut(r, 383, 6), " 0.053");
  }
}

// Runs normalisation alone, without preparation, so pieces and metres are as loaded and blank
// fields must be handled too.
TEST_F(PackagePreparationTest, NormalisationRules) {
  struct Case {
    const char* what;
    // Stores for which the rule holds; sizes are treated differently from store to store, so those
    // cases name their stores.
    std::vector<PackageStore> stores;
    Puts puts;
    Puts expected;  // what the packed record holds afterwards
  };
  const std::vector<PackageStore> all(std::begin(kStores), std::end(kStores));
  // Only the positions listed as expected are compared, so a case says nothing about the rest of
  // the record. Some rules depend on two fields: a J at 180 becomes N without a customer, but L
  // when there is a customer and 463 holds L. In store H the smaller of nominal and actual size
  // wins: 19.5 stays beside 22.0, while 100.0 is cut to 22.0.
  const Case cases[] = {
      {"quality and moisture codes", all, {{36, "A "}, {63, "5x"}}, {{36, "00"}, {63, "50"}}},
      {"zero bytes", all, {{36, QString(2, QChar(0))}, {63, "7"}}, {{36, "00"}, {63, "70"}}},
      {"species and execution code", all, {{35, "f"}, {58, "ab 1 "}}, {{35, "F"}, {58, "AB010"}}},
      {"split J ends as D", all, {{188, "J"}}, {{188, "D"}}},
      {"split S stays", all, {{188, "S"}}, {{188, "S"}}},
      {"split 2", all, {{188, "2"}}, {{188, "N"}}},
      {"codes and flags blank", all, {},
       {{491, "P"}, {188, "N"}, {463, "N"}, {79, "N"}, {439, "N"}, {468, "N"}, {73, "N"}, {466, "N"}, {494, "N"},
        {464, "N"}, {488, "N"}, {492, "N"}, {493, "N"}, {467, "N"}, {187, "N"}, {118, "N"}, {80, "N"}, {180, "N"}}},
      {"kept codes", all, {{491, "L"}, {463, "R"}, {80, "7"}, {118, "B"}}, {{491, "L"}, {463, "R"}, {80, "7"}, {118, "B"}}},
      {"contract flag X blanks the links", all, {{439, "X"}, {440, "123456"}, {446, "001"}, {449, "ABCD"}, {453, "20221019"}},
       {{439, "N"}, {440, QString(21, QChar(' '))}}},
      {"contract flag J keeps them", all, {{439, "J"}, {440, "123456"}}, {{439, "J"}, {440, "123456"}}},
      {"468 N blanks its fields", all, {{468, "N"}, {469, "ABCDEFGHIJKLMNOPQR"}}, {{469, QString(18, QChar(' '))}}},
      {"73 N blanks 74", all, {{73, "j"}, {74, "12345"}}, {{73, "N"}, {74, "     "}}},
      {"customer binding without customer", all, {{180, "J"}}, {{180, "N"}}},
      {"no binding blanks the customer; K then N", all,
       {{180, "N"}, {151, "SE"}, {153, "001"}, {156, "KUND"}, {463, "K"}},
       {{151, QString(20, QChar(' '))}, {180, "N"}, {463, "N"}}},
      {"L binding of a customer", all, {{180, "J"}, {151, "SE"}, {156, "KUND"}, {463, "L"}}, {{180, "L"}, {463, "L"}}},
      {"specification 000000", all, {{425, "000000"}, {431, "20221019"}, {461, "03"}},
       {{425, "      "}, {431, "        "}, {461, "  "}}},
      {"specification kept", all, {{425, "000123"}, {431, "20221019"}, {461, "03"}},
       {{425, "000123"}, {431, "20221019"}, {461, "03"}}},
      {"numbers with leading zeros", all, {{29, " 1234 "}, {489, "7"}, {121, "000000"}},
       {{29, "001234"}, {489, "07"}, {121, "      "}}},
      {"fixed length without pieces keeps the counts", all, {{421, "5400"}, Count(3, "  12")}, {Count(3, "  12")}},
      {"nothing to measure", all, {},
       {{369, "      "}, {375, "    0.00"}, {383, " 0.000"}, {409, " 0.000"}, {389, "  0.00"}, {415, "  0.00"}}},
      {"whole millimetres, a half up", {kStoreM}, {{38, "22.4"}, {43, "22.5"}}, {{38, " 22  "}, {43, " 23  "}, {48, " 22  "}}},
      {"blank size in store M", {kStoreM}, {{48, " 19.5"}}, {{38, "     "}, {48, "     "}}},
      {"blank size in stores F and H", {kStoreF, kStoreH}, {}, {{38, "  0.0"}, {48, "  0.0"}}},
      {"store F takes the nominal size", {kStoreF}, {{38, "22"}, {48, " 19.5"}}, {{48, " 22.0"}}},
      {"planing store: blank actual", {kStoreH}, {{38, "22"}, {43, "100"}, {53, " 95"}}, {{48, " 22.0"}, {53, " 95.0"}}},
      {"planing store: smaller actual stays", {kStoreH}, {{38, " 22.0"}, {48, " 19.5"}}, {{48, " 19.5"}}},
      {"planing store: larger actual", {kStoreH}, {{38, " 22.0"}, {48, "100.0"}}, {{48, " 22.0"}}},
      // Compared as numbers: a left-aligned planed size is still the smaller one.
      {"planing store: left-aligned actual", {kStoreH}, {{38, " 22.0"}, {48, "19.5 "}, {43, "100"}, {53, "95   "}},
       {{48, " 19.5"}, {53, " 95.0"}}},
      {"planing store: equal in tenths", {kStoreH}, {{38, "22"}, {48, "22.04"}}, {{48, " 22.0"}}},
  };
  for (const Case& c : cases) {
    for (PackageStore store : c.stores) {
      SCOPED_TRACE(std::string(StoreOps(store).code) + " " + c.what);
      Load(store, c.puts);
      QString mode = "E";
      NormalisePackage(store, mode);
      const QString r = Packed(store);
      // The length of the expected text decides how many characters are cut, so blanks in it are
      // compared as well.
      for (const auto& [pos, text] : c.expected) EXPECT_EQ(Cut(r, pos, int(text.size())), text) << pos;
    }
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// Store M keeps the modes T, F and E and turns others into E; stores F and H give E for each mode
// tried. A lower-case f is not F.
TEST_F(PackagePreparationTest, ModeByStore) {
  struct Case {
    const char* in;
    const char *m, *f, *h;
  };
  const Case cases[] = {{"T", "T", "E", "E"}, {"F", "F", "E", "E"}, {"E", "E", "E", "E"},
                        {" ", "E", "E", "E"}, {"f", "E", "E", "E"}};
  for (const Case& c : cases) {
    const char* expected[] = {c.m, c.f, c.h};
    for (int i = 0; i < 3; ++i) {
      // The record starts with X as its write mode, so a match below shows that normalisation
      // stored the mode there.
      PackageRecord& p = Load(kStores[i], {{487, "X"}});
      QString mode = c.in;
      NormalisePackage(kStores[i], mode);
      // The mode is passed by reference and corrected in place, and the same value must end up in
      // the record.
      EXPECT_EQ(mode, expected[i]) << c.in << " in " << StoreOps(kStores[i]).code;
      EXPECT_EQ(p.writeMode, expected[i]);
    }
  }
}

// The allowance narrows the width for the areas only: 42.5 m x (125 - 5) mm gives 5.10, and 42.5 m
// x (120 - 5) mm gives 4.8875, written 4.89. Volumes and sections use the full width, as in 42.5 x
// 0.125 x 0.050 = 0.266 and 50 x 125 = 6250.
TEST_F(PackagePreparationTest, AreaTakesTheWidthAllowanceOfTheExecutionCode) {
  WutUfkd().widthAllowance = "5";
  // The metres are put in directly at 375, since preparation is not run here to work them out.
  PackageRecord& p = Load(kStoreH, {{38, "50"}, {43, "125"}, {48, "40"}, {53, "120"}, {375, "42.5"}});
  QString mode = "E";
  WUTTPSXL_NormaliseHlPackage(mode);
  EXPECT_EQ(p.nominalArea, "  5.10");
  EXPECT_EQ(p.actualArea, "  4.89");
  EXPECT_EQ(p.nominalVolume, " 0.266");
  EXPECT_EQ(p.actualVolume, " 0.204");
  EXPECT_EQ(WUTATLFA_PackageFigures().nominalSection, 6250);
  EXPECT_EQ(WUTATLFA_PackageFigures().actualSection, 4800);
}

}  // namespace
