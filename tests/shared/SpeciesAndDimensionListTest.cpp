// The species pick list (letter species only, digit species followed to the species they stand
// for) and the thickness and width lists of the dimension register with their list memory.
#include <QComboBox>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "platform/FixedText.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_TSKD.h"
#include "shared/WUTLATLB.h"
#include "shared/WUTLATSK.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::TestForm;
using vek::test::Workstation;

namespace {

// Each register is opened on its own channel number, and the fill, look-up, build and read calls
// must get the number that their register was opened on.
constexpr short kSpeciesChannel = 7;
constexpr short kDimensionChannel = 13;
// Red sits in the lowest byte here (FF) and blue in the highest (C0), the reverse of a Qt RGB
// value. The number is compared directly with the BackColor property.
constexpr quint32 kLightRed = 0xC0C0FF;

// The record starts with three characters of company and one of species, which is why the name
// begins at position 5. The code must therefore be one character. A blank standsFor means that the
// species refers to no other one.
QString Species(const QString& code, const QString& name, const QString& standsFor = " ") {
  return RecordText(kSpeciesCodeRecordLength, {{1, "001" + code}, {5, Fit(name, 8)}, {125, standsFor}});
}

// Company 001, species F, quality 02, execution 00100, then thickness and width.
QString Dimension(const QString& thickness, const QString& width, const QString& product = "F0200100") {
  // The key runs from position 1: company (3), product (8), thickness (5) and width (5), so
  // "00022" and "00095" must come with their leading zeros. The text at 42 is the same for all
  // records, whatever their thickness; the read test looks for it again.
  return RecordText(kDimensionRecordLength, {{1, "001" + product + thickness + width}, {42, " 22.0"}, {47, "95   "}});
}

// The list calls are handed no widget, so the boxes have to be found by their object names, and a
// changed name here would hide a box from them. They are editable so that a box can show text that
// is not one of its items.
class ListForm : public TestForm {
 public:
  ListForm() {
    for (const char* name : {"CboTskd", "CboTjck", "CboBrdd"}) {
      auto* box = new QComboBox(this);
      box->setObjectName(name);
      box->setEditable(true);
    }
  }
};

class SpeciesAndDimensionListTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm(std::make_unique<ListForm>());
    ReadSettings();
    // This matches the first three characters that Species and Dimension write. A record that
    // starts with another company, such as 002, therefore counts as foreign in these tests.
    LinkArea().companyCode = "001";
    Company().speciesCodeLength = 1;
  }
  void OpenSpecies(const QStringList& records) {
    ws->CreateDataFile(Workstation::DataPath("\\WUT\\WUT-TSKD.BTR"), kSpeciesCodeRecordLength, kSpeciesCodeKeyLength,
                       records);
    // Starting at 1 makes an open that never sets the status fail the check. A failed ASSERT
    // leaves just this helper, as gtest assertions do, and the calling test runs on.
    short status = 1;
    WUT_TSKD_Open(kSpeciesChannel, status);
    ASSERT_EQ(status, 0);
  }
  void OpenDimensions(const QStringList& records) {
    const QString path = Workstation::DataPath("\\WUT\\WUT-DSNA.BTR");
    ws->CreateDataFile(path, kDimensionRecordLength, kDimensionKeyLength, records);
    short status = 1;
    WUT_DSNA_Open(kDimensionChannel, status);
    ASSERT_EQ(status, 0);
  }
  QComboBox* Box(const char* name) { return form->findChild<QComboBox*>(name); }
  // The texts come back in box order, so comparing them checks the sorting and repeated items as
  // well as the content.
  static QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
  // The strings are copied into local variables, so whatever the build may write back to them
  // stays in this call. The count starts at -1, which no test expects, so a count left unset shows
  // up.
  short Thicknesses(const QString& species = "F", const QString& quality = "02", const QString& execution = "00100") {
    QString s = species, q = quality, e = execution;
    short count = -1;
    WUTLATLB_BuildThicknessList(kDimensionChannel, s, q, e, count);
    return count;
  }
  short Widths(const QString& thickness) {
    QString s = "F", q = "02", e = "00100";
    short count = -1;
    WUTLATLB_BuildWidthList(kDimensionChannel, s, q, e, thickness, count);
    return count;
  }
};

// Of eight species just F and G are listed, because the other six have digits as codes. The same
// records then serve the look-up: 1 refers to F, 2 to itself, 4 to the absent X, and 5 and 6 to
// each other.
TEST_F(SpeciesAndDimensionListTest, SpeciesListOffersLetterSpeciesAndLookUpFollowsDigits) {
  OpenSpecies({Species("1", "FURU1", "F"), Species("2", "EGEN", "2"), Species("3", "TOM"), Species("4", "SAKNAD", "X"),
               Species("5", "RING", "6"), Species("6", "RING", "5"), Species("F", "FURU"), Species("G", "GRAN")});
  short count = -1;
  WUTLATSK_FillList(kSpeciesChannel, 2, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Items(Box("CboTskd")), QStringList({"F FURU", "G GRAN"}));
  // At 15 twips to the pixel, 1875 twips make 125 pixels.
  EXPECT_EQ(Box("CboTskd")->width(), 125);  // 1875 twips in mode 2

  const struct {
    const char* typed;
    short status;
    const char* code;  // as it comes back
    const char* shown;
  } rows[] = {
      {"1", 0, "F", "F FURU"},  // a digit species stands for F
      {"g", 0, "G", "G GRAN"},  // upper-cased
      {"2", 0, "2", "2 EGEN"},  // a record naming itself
      {"3", 0, "3", "3 TOM"},   // no reference: kept as it is
      {"4", 1, "X", ""},        // stands for a missing species
      {"5", 1, "6", ""},        // a ring of references ends
      {"H", 1, "H", ""},
  };
  // The rows share one box, so a failing row must clear what the row before left there: "4" has to
  // remove "3 TOM". On failure the code comes back as the species the search ended at, X for "4"
  // and 6 for "5", not as it was typed.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    dialogs::Clear();
    QString code = row.typed;
    short status = -1;
    WUTLATSK_LookUpCode(kSpeciesChannel, 0, 2, code, status);
    EXPECT_EQ(status, row.status);
    EXPECT_EQ(code, row.code);
    EXPECT_EQ(Box("CboTskd")->currentText(), row.shown);
    // The messages are cleared at the start of each row, so this counts those of one look-up: none
    // when found, exactly one when not.
    ASSERT_EQ(dialogs::Shown().size(), row.status == 0 ? 0u : 1u);
    if (row.status != 0) {
      EXPECT_TRUE(dialogs::Shown()[0].text.startsWith(QString::fromUtf8("Angiven TRÄSLAG-nyckel SAKNAS som DATABAS-nyckel!")));
    }
  }
}

TEST_F(SpeciesAndDimensionListTest, NoLetterSpeciesLeavesTheListEmptyAndRed) {
  // Neither record may be offered: the first is a digit species of company 001, the second is a
  // letter species but belongs to company 002. Without the company check the count would be 1.
  OpenSpecies({Species("1", "FURU1", "F"), RecordText(kSpeciesCodeRecordLength, {{1, "002F"}})});
  short count = -1;
  WUTLATSK_FillList(kSpeciesChannel, 1, count);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(Box("CboTskd")->isEnabled());
  EXPECT_EQ(Box("CboTskd")->property("BackColor").toUInt(), kLightRed);
  ASSERT_EQ(dialogs::Shown().size(), 1u);
  EXPECT_EQ(dialogs::Shown()[0].text,
            QString::fromUtf8("För VAL av TRÄSLAG finns EJ några REGISTRERADE via WUT-V03 programmet!"));
  EXPECT_EQ(dialogs::Shown()[0].level, 2);
}

// Five records belong to product F, 02, 00100 and give three thicknesses, since 00022 and 00045
// occur twice each. The last two differ in quality (04) and execution (00099), so a build that ran
// past its own product would add 00019 or the width 00070.
TEST_F(SpeciesAndDimensionListTest, ThicknessesOnceAndTheWidthsOfOneThickness) {
  OpenDimensions({Dimension("00022", "00095"), Dimension("00022", "00120"), Dimension("00045", "00120"),
                  Dimension("00045", "00145"), Dimension("00050", "00145"), Dimension("00022", "00070", "F0400100"),
                  Dimension("00019", "00070", "F0200099")});
  EXPECT_EQ(Thicknesses(), 3);
  EXPECT_EQ(Items(Box("CboTjck")), QStringList({"00022", "00045", "00050"}));
  // The lists are forgotten before each further build, so the result comes from the register and
  // not from the list memory.
  WUTLATLB_ForgetLists();
  EXPECT_EQ(Widths("00022"), 2);
  EXPECT_EQ(Items(Box("CboBrdd")), QStringList({"00095", "00120"}));
  // Another thickness whose first width is the last width of the one before still lists it.
  WUTLATLB_ForgetLists();
  EXPECT_EQ(Widths("00045"), 2);
  EXPECT_EQ(Items(Box("CboBrdd")), QStringList({"00120", "00145"}));
  // A thickness with one width gives it however often it is built.
  for (int i = 0; i < 2; ++i) {
    WUTLATLB_ForgetLists();
    EXPECT_EQ(Widths("00050"), 1);
    EXPECT_EQ(Items(Box("CboBrdd")), QStringList({"00145"}));
  }
}

// The rows build on each other and must stay in this order, as each one meets the memory that the
// row before left. The register holds two thicknesses for F, one for G and none for T.
TEST_F(SpeciesAndDimensionListTest, ListMemoryKeepsAListUntilTheProductChangesOrItIsForgotten) {
  OpenDimensions({Dimension("00022", "00095"), Dimension("00045", "00120"), Dimension("00045", "00120", "G0200100")});
  const struct {
    const char* what;
    const char* species;
    bool forget;
    short count;
    QStringList box;
  } rows[] = {
      {"first build", "F", false, 2, {"00022", "00045"}},
      {"same product: kept", "F", false, 2, {"00022", "00045"}},
      {"lower-case species is the same product", "f", false, 2, {"00022", "00045"}},
      {"another species reads again", "G", false, 1, {"00045"}},
      {"no dimensions: read, count 0", "T", false, 0, {}},
      {"same product after count 0 is read again", "T", false, 0, {}},
      {"back to F", "F", false, 2, {"00022", "00045"}},
      {"forgotten: read again", "F", true, 2, {"00022", "00045"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    // A box another step emptied shows whether the build read the register again.
    Box("CboTjck")->addItem("X");
    if (row.forget) WUTLATLB_ForgetLists();
    // The expectation hangs on the word "kept" in the row's text, so rewording a row can change
    // what it demands. Just the second row has it and must still end with the marker X. The
    // lower-case row expects the plain list without X, that is, a box filled anew.
    const bool kept = QString(row.what).contains("kept");
    EXPECT_EQ(Thicknesses(row.species), row.count);
    EXPECT_EQ(Items(Box("CboTjck")), kept ? row.box + QStringList{"X"} : row.box);
    // An empty result gives its message on each build, also when the same product is asked for a
    // second time.
    EXPECT_EQ(dialogs::Shown().size(), row.count == 0 ? 1u : 0u);
  }
}

// The normalised key has fixed widths: species 1, quality 2, execution 5, dimension 10, together
// 18. Letters become upper case, a short quality gets zeros in front ("5" becomes "05"), the other
// parts are filled with blanks behind, and what is too long is cut ("123" becomes "12"). An empty
// quality becomes "00", while the other empty parts stay blank.
TEST_F(SpeciesAndDimensionListTest, DimensionKeyNormalisedAndReadByItsFullKey) {
  const struct {
    const char* species;
    const char* quality;
    const char* execution;
    const char* dimension;
    const char* key;  // species + quality + execution + dimension as normalised
  } rows[] = {
      {"t", "5", "pan12", "0002200095", "T05PAN120002200095"},
      {"FX", "123", "0010012", "000220009599", "F12001000002200095"},
      {"F", "02", "001", "22 95", "F02001  22 95     "},
      {"", "", "", "", " 00"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    QString s = row.species, q = row.quality, e = row.execution, d = row.dimension;
    WUTLATLB_NormaliseDimensionKey(s, q, e, d);
    EXPECT_EQ(s + q + e + d, QString(row.key).leftJustified(18, ' '));
  }

  OpenDimensions({Dimension("00022", "00095")});
  // Lower-case "f" and the one-digit "2" must still find the record stored under F and 02, so the
  // read has to normalise its key first.
  QString s = "f", q = "2", e = "00100", d = "0002200095";
  short status = -1;
  WUTLATLB_ReadDimension(kDimensionChannel, 0, s, q, e, d, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(WutDsna().actualThickness, " 22.0");
  // A thickness without a width is no full key. The read must fail and not settle for the first
  // record of that thickness.
  d = "00022";
  WUTLATLB_ReadDimension(kDimensionChannel, 0, s, q, e, d, status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(dialogs::Shown().size(), 1u);
  EXPECT_TRUE(dialogs::Shown()[0].text.startsWith("Angiven DIMENSIONEN-nyckel SAKNAS som DATABAS-nyckel!"));
  EXPECT_TRUE(dialogs::Shown()[0].text.contains("00022"));
}

}  // namespace
