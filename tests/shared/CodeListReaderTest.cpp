// The Incoterm, delivery-term and delivery-mode lists of a delivery-details form, filled from
// the shipping-code register, and the lookups of one code into their fields.
#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "records/MOF/MOF_DATA.h"
#include "shared/MOFITERM.h"
#include "shared/MOFLEVER.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::TestForm;
using vek::test::Workstation;

namespace {

const QString kCodes = Workstation::DataPath("\\MOF\\MOF-DATA.BTR");
constexpr short kChannel = 2;

QString U(const char* text) { return QString::fromUtf8(text); }

// The key starts in column 1 and the name fills 20 columns from column 17. A key is a list prefix
// followed by the code: "ICT1" is Incoterm 1, while "LV2A" and "LS11" carry the language digit
// before the code, giving term A of language 2 and mode 1 of language 1.
QString Code(const QString& key, const QString& name) {
  return RecordText(kShippingCodeRecordLength, {{1, key}, {17, Fit(name, 20)}});
}

// The fill and read calls receive a channel and codes but no widget, so the form has to offer its
// boxes under exactly these object names.
class ListForm : public TestForm {
 public:
  ListForm() {
    for (const char* name : {"CboTerm", "CboVill", "CboSatt"}) {
      auto* box = new QComboBox(this);
      box->setObjectName(name);
      box->setEditable(true);
      box->setInsertPolicy(QComboBox::NoInsert);
    }
  }
  QComboBox* Box(const char* name) { return findChild<QComboBox*>(name); }
  QStringList Items(const char* name) {
    QStringList items;
    for (int i = 0; i < Box(name)->count(); ++i) items << Box(name)->itemText(i);
    return items;
  }
};

class CodeListReaderTest : public FrameTest {
 protected:
  // The register must exist before MOF_DATA_Open, and the channel must be open before a test fills
  // a list or reads a code.
  ListForm& Open(const QStringList& codes) {
    ws->CreateDataFile(kCodes, kShippingCodeRecordLength, kShippingCodeKeyLength, codes);
    auto own = std::make_unique<ListForm>();
    // Taken before the move, because own is empty afterwards and StartForm has received the form.
    ListForm* f = own.get();
    StartForm(std::move(own));
    ReadSettings();
    short status = 1;
    MOF_DATA_Open(kChannel, status);
    // An ASSERT would not compile here: it returns without a value, and this function returns a
    // reference.
    EXPECT_EQ(status, 0);
    return *f;
  }
};

// The records are stored out of key order, and the LV01 record checks that the fill stops at the
// ICT prefix.
TEST_F(CodeListReaderTest, IncotermsListedInKeyOrderOrReportedMissing) {
  ListForm& f = Open({Code("ICTB", "CIF Cost Ins Fr"), Code("ICT1", "EXW Ex Works"), Code("ICTA", "FCA Free Carrier"),
                      Code("LV01", "Fritt levererat")});
  f.Box("CboTerm")->setEditText("A FCA");
  int count = 0;
  MOFITERM_FillIncotermList(kChannel, count);
  EXPECT_EQ(count, 3);
  // The width of 22 is one column of code, one blank and the 20 columns of the name.
  EXPECT_EQ(f.Items("CboTerm"), (QStringList{Fit("1 EXW Ex Works", 22), Fit("A FCA Free Carrier", 22),
                                             Fit("B CIF Cost Ins Fr", 22)}));
  EXPECT_EQ(f.Box("CboTerm")->currentText(), "A FCA");  // a refill keeps what was shown
  EXPECT_TRUE(Shown().isEmpty());

  QString code = "b";
  short status = 1;
  MOFITERM_ReadIncoterm(kChannel, code, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(code, "B");
  EXPECT_EQ(f.Box("CboTerm")->currentText(), Fit("B CIF Cost Ins Fr", 22));

  // An empty code comes back as one blank, which the message makes visible as a middle dot. The
  // text left by the successful read of B has to disappear as well.
  code = "";
  MOFITERM_ReadIncoterm(kChannel, code, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(code, " ");
  EXPECT_EQ(f.Box("CboTerm")->currentText(), "");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angiven VERKSAMHETS-kod '·' för 'ICT' finns EJ och MÅSTE registreras!\r\n\r\n"
                               "Skall REGISTRERAS via PROGRAM för VÅRD i MOF-systemet!"));
}

TEST_F(CodeListReaderTest, NoIncotermGivesCountZeroAndOneMessage) {
  ListForm& f = Open({Code("LV01", "Fritt levererat")});
  // A start value of -1 shows that the zero below was written by the call.
  int count = -1;
  MOFITERM_FillIncotermList(kChannel, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(f.Box("CboTerm")->count(), 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text,
            U("Inga KODER för INCOTERM finns REGISTRERADE via MOF-I03 programmet!\r\n\r\nAvser LEVERANS-klausuler!"));
  EXPECT_EQ(Shown()[0].level, 2);
}

TEST_F(CodeListReaderTest, TermsAndModesOfTheCustomersLanguageAfterVALFRITT) {
  // Code 0 is listed as VALFRITT whatever its record says, so neither "Valfritt sprak 2" nor
  // "Egen" appears. Language 1 has modes but no terms, and language 2 has terms but no modes, so
  // each fill reports one missing list.
  ListForm& f = Open({Code("LV20", "Valfritt sprak 2"), Code("LV2A", "Fritt kaj"), Code("LS10", "Egen"),
                      Code("LS11", "Bil"), Code("LS12", "Tag")});
  MOFLEVER_FillTermsAndModes(kChannel, "1");
  EXPECT_EQ(f.Items("CboVill"), QStringList{Fit("0 VALFRITT", 22)});
  EXPECT_EQ(f.Items("CboSatt"), (QStringList{Fit("0 VALFRITT", 22), Fit("1 Bil", 22), Fit("2 Tag", 22)}));
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Inga KODER för LEVERANSER finns REGISTRERADE via MOF-V05 programmet\r\n\r\n"
                               "Avser LEVERANS-villkoren!\r\n\r\nSpråkkod: 1"));

  // Without this the message of the first fill would still be counted below.
  dialogs::Clear();
  MOFLEVER_FillTermsAndModes(kChannel, "2");
  EXPECT_EQ(f.Items("CboVill"), (QStringList{Fit("0 VALFRITT", 22), Fit("A Fritt kaj", 22)}));
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Inga KODER för LEVERANSER finns REGISTRERADE via MOF-V06 programmet\r\n\r\n"
                               "Avser LEVERANS-sätten!\r\n\r\nSpråkkod: 2"));
}

// A single read takes the name of code 0 from its record, unlike the fill, which lists VALFRITT.
TEST_F(CodeListReaderTest, ReadingATermOrModeShowsItAcceptedWithItsName) {
  ListForm& f = Open({Code("LV20", "Enligt avtal"), Code("LS2B", "Bil")});
  struct Case {
    const char* what;
    bool term;
    QString code, given, shown;
    short status;
  };
  const Case cases[] = {
      {"VALFRITT of the register", true, "0", "0", Fit("0 Enligt avtal", 22), 0},
      {"lower case", false, "b", "B", Fit("B Bil", 22), 0},
      {"missing", false, "x", "X", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each read leaves the lock raised and the box disabled, so both are put back for the next
    // case.
    Frame().focusTextLock = 0;
    const char* name = c.term ? "CboVill" : "CboSatt";
    f.Box(name)->setEnabled(true);
    QString code = c.code;
    short status = -1;
    if (c.term) MOFLEVER_ReadDeliveryTerm(kChannel, "2", code, status);
    else MOFLEVER_ReadDeliveryMode(kChannel, "2", code, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(code, c.given);
    EXPECT_EQ(f.Box(name)->currentText(), c.shown);
    EXPECT_FALSE(f.Box(name)->isEnabled());
    EXPECT_EQ(BackColor(f.Box(name)), color::kLightYellow);
    EXPECT_EQ(Frame().focusTextLock, 1);  // the caller lowers it
  }
}

}  // namespace
