// The package-type and packaging pick lists: the optional first entry by language, the codes of
// the customer's language in key order, a kind without codes, and a chosen code checked.
#include <QComboBox>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/MOF/MOF_DATA.h"
#include "shared/MOFPAKET.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::TestForm;
using vek::test::Workstation;

namespace {

// Each test starts from a data file of eight code records, open on channel 2, and a form with the
// three combo boxes that the lists go to. The fill is judged by the box items, the returned count
// and the logged messages, the check by the code, status and box text it hands back. SetUp must
// start the form and create and open the file before either call, since both read that channel and
// write to that form.
constexpr short kChannel = 2;

// The 51 here is the record length the file is created with in SetUp, so the two have to change
// together.
QString Code(const QString& key, const QString& name) { return RecordText(51, {{1, key}, {17, name}}); }

class PackagingForm : public TestForm {
 public:
  PackagingForm() {
    for (const char* name : {"CboPtyp", "CboEtyp", "CboBtyp"}) {
      auto* box = new QComboBox(this);
      box->setObjectName(name);
      // setEditText works on an editable box only, and the second test depends on it.
      box->setEditable(true);
    }
  }
};

class PackagingListTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm(std::make_unique<PackagingForm>());
    ReadSettings();
    LinkArea().companyCode = "001";
    // A key is the kind, the language and the code: PT0A is a package type in language 0 with code
    // A, listed as "A PALL". PE holds the packagings and BE the bundle packagings. PT20 makes the
    // optional "0" a registered code in language 2, yet the list for that language shows it once.
    ws->CreateDataFile(Workstation::DataPath("\\MOF\\MOF-DATA.BTR"), 51, 4,
                       {Code("PT0A", "PALL"), Code("PT0B", "BUNT"), Code("PT20", "OPTIONAL"), Code("PT2A", "PALLET"),
                        Code("PE0P", "PLAST"), Code("PE2P", "PLASTIC"), Code("BE0S", U8("STÅLBAND")),
                        Code("PT3X", "PALETTE")});
    short status = 1;
    MOF_DATA_Open(kChannel, status);
    // A failed assertion in SetUp keeps the test body from running on a file that is not open.
    ASSERT_EQ(status, 0);
  }
  static QString U8(const char* text) { return QString::fromUtf8(text); }
  // Gives null for a name the form lacks, so tests must use the names set in PackagingForm.
  QComboBox* Box(const char* name) { return form->findChild<QComboBox*>(name); }
  QStringList Items(const char* name) {
    QStringList items;
    for (int i = 0; i < Box(name)->count(); ++i) items << Box(name)->itemText(i);
    return items;
  }
};

TEST_F(PackagingListTest, ListsByLanguage) {
  // Packagings and bundles start with this Swedish entry in every row; only the package types take
  // their first entry by language.
  const QString valfritt = "0 " + Fit("VALFRITT", 20);
  const struct {
    const char* language;
    QString packageType;  // the optional entry of the package types
    QStringList types, packagings, bundles;
  } rows[] = {
      {"0", valfritt, {"A " + Fit("PALL", 20), "B " + Fit("BUNT", 20)}, {"P " + Fit("PLAST", 20)},
       {"S " + Fit(U8("STÅLBAND"), 20)}},
      {" ", valfritt, {}, {}, {}},  // a code type of its own, named as language 0
      {"2", "0 " + Fit("OPTIONAL", 20), {"A " + Fit("PALLET", 20)}, {"P " + Fit("PLASTIC", 20)}, {}},
      {"3", "0 " + Fit("FACULTATIVEMENT", 20), {"X " + Fit("PALETTE", 20)}, {}, {}},
      {"7", "0 " + Fit("OPTIONALLY", 20), {}, {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.language);
    dialogs::Clear();
    short count = -1;
    MOFPAKET_FillLists(kChannel, row.language, count);
    EXPECT_EQ(Items("CboPtyp"), QStringList{row.packageType} + row.types);
    EXPECT_EQ(Items("CboEtyp"), QStringList{valfritt} + row.packagings);
    EXPECT_EQ(Items("CboBtyp"), QStringList{valfritt} + row.bundles);
    // The count is that of the bundle list, its optional entry included: language 0 gives 2
    // although its package types have three entries.
    EXPECT_EQ(count, 1 + row.bundles.size());
    QStringList expected;
    // The optional entry does not count as a code. One message comes per kind without codes, in
    // the order types, packagings, bundles: none for language 0, two for 3, three for 7.
    if (row.types.isEmpty()) expected << "Inga TYPER för PAKET finns REGISTRERADE via MOF-S02 programmet";
    if (row.packagings.isEmpty())
      expected << "Inga KODER för PAKETEMBALLAGE finns REGISTRERADE via MOF-S03 programmet";
    if (row.bundles.isEmpty()) expected << "Inga KODER för BUNTEMBALLAGE finns REGISTRERADE via MOF-S04 programmet";
    ASSERT_EQ(dialogs::Shown().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(dialogs::Shown()[i].text, U8(qPrintable(expected[i])) + "\r\n\r\n" + U8("Språkkod: ") + row.language);
      EXPECT_EQ(dialogs::Shown()[i].level, 2);
    }
  }
}

TEST_F(PackagingListTest, ABoxKeepsItsTextAndAChosenCodeIsChecked) {
  // The first item added to an empty QComboBox becomes current and replaces the edit text, so the
  // fill has to preserve this text itself.
  Box("CboPtyp")->setEditText("B BUNT");
  short count = 0;
  MOFPAKET_FillLists(kChannel, "0", count);
  EXPECT_EQ(Box("CboPtyp")->currentText(), "B BUNT");

  QString code = "b";
  short status = -1;
  MOFPAKET_CheckPackageType(kChannel, "0", code, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(code, "B");
  EXPECT_EQ(Box("CboPtyp")->currentText(), "B " + Fit("BUNT", 20));
  // An accepted code locks the box and colours it.
  EXPECT_FALSE(Box("CboPtyp")->isEnabled());
  EXPECT_EQ(Box("CboPtyp")->property("BackColor").toUInt(), color::kLightYellow);
  // The optional "0" is a code like any other: registered for language 2's types only.
  code = "0";
  MOFPAKET_CheckPackageType(kChannel, "2", code, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(dialogs::Shown().isEmpty());
  const struct {
    void (*check)(short, const QString&, QString&, short&);
    const char* box;
    const char* code;
  } missing[] = {{MOFPAKET_CheckPackageType, "CboPtyp", "0"},
                 {MOFPAKET_CheckPackagePackaging, "CboEtyp", "0"},
                 {MOFPAKET_CheckBundlePackaging, "CboBtyp", ""}};
  for (const auto& m : missing) {
    SCOPED_TRACE(m.box);
    dialogs::Clear();
    Box(m.box)->setEditText("x");
    code = m.code;
    // Language 0 has no record for code "0", so the check refuses it although the list offers it.
    m.check(kChannel, "0", code, status);
    EXPECT_EQ(status, 1);
    // An empty code comes back as one blank; a refused "0" comes back as it was.
    EXPECT_EQ(code, QString(m.code).isEmpty() ? " " : m.code);
    EXPECT_EQ(Box(m.box)->currentText(), "");
    ASSERT_EQ(dialogs::Shown().size(), 1u);
    EXPECT_TRUE(dialogs::Shown()[0].text.startsWith(U8("Angiven VERKSAMHETS-kod"))) << dialogs::Shown()[0].text.toStdString();
  }
}

}  // namespace
