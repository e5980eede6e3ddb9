// The print-code settings record: normalisation, and the reader of the print programs
// that shows the settings with their J/N colours.
#include <QLabel>
#include <gtest/gtest.h>
#include <iterator>

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/READDATA.h"
#include "frame/SYS_DATA.h"
#include "platform/FixedText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;
using vek::test::Workstation;

namespace {

// Writes print-code records to a data file, opens it on kChannel and reads them back through
// READDATA_ReadPrintCode, then checks three results: the status, the shared record that SysData()
// returns, and the labels and dialogs the read produces. PrintCodeText lays a record out by
// position and HeldSettings joins the same eleven settings again, so a stored and an expected text
// can be compared character by character. The company comes from LinkArea() and not from the call,
// so a test that wants another company changes it there before reading. OpenWith has to run before
// Read.
constexpr short kChannel = 25;
constexpr int kSettingsPos = 54;  // the eleven one-character settings 54 to 64
constexpr int kSettingsWidth = 11;

// A print-code record: company, code, form text, then the settings 54-64 as one text.
QString PrintCodeText(const QString& company, const QString& code, const QString& settings) {
  // The record starts as blanks, so whatever no Put covers stays blank. Positions count from 1 and
  // the parts adjoin: the form text fills 6 to 53 and the settings start at 54.
  QString record(kPrintCodeRecordLength, QChar(' '));
  Put(record, 1, 3, company);
  Put(record, 4, 2, code);
  Put(record, 6, 48, "Form text of " + code);
  Put(record, kSettingsPos, kSettingsWidth, settings);
  Put(record, 65, 4, "c65x");
  Put(record, 69, 8, "carried8");
  return record;
}

// The settings 54-64 as the record fields hold them.
QString HeldSettings() {
  const PrintCodeRecord& r = SysData();
  // The order must follow positions 54 to 64, because the tests compare the joined text with an
  // 11-character literal. For example, reduce is position 62 and comes after copies at 61.
  return r.codeSwitch1 + r.codeSwitch2 + r.codeRelation + r.companyNameSwitch + r.ruCode +
         r.deliveryAddressSwitch + r.companyDetailsSwitch + r.copies + r.reduce + r.digit63 + r.switch64;
}

const QString kNotRegisteredSs = QString::fromUtf8(
    "Gällande UTSKRIFTS-kod 'SS' för UTSKRIFTER finns EJ registrerad!\r\n\r\n"
    "Utför REGISTRERING av KODEN via VED-E01 programmet!");
const QString kFaultSummary = QString::fromUtf8(
    "Visade FEL för [J] och [N] skall ÅTGÄRDAS via VED-E01 programmet!\r\n\r\n"
    "Aktuella FÄLT är BLÅ-markerade!");

class PrintForm : public TestForm {
 public:
  PrintForm() {
    // Label() finds these by object name and uses the result without a null check, so a name
    // missing here would crash a test instead of failing it.
    for (const char* name : {"LblCode1", "LblCode2", "LblCode3", "LblData0", "LblData1", "LblData2", "LblData3",
                             "LblData4", "LblData5", "LblData6"})
      (new QLabel(this))->setObjectName(name);
  }
};

class PrintCodeTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The form with its labels has to be in place before any read, since the reader shows the
    // settings on it.
    StartForm(std::make_unique<PrintForm>());
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  void OpenWith(const QStringList& records) {
    ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-DATA.BTR"), kPrintCodeRecordLength, 5, records);
    // Starts at 1 so that the check for 0 proves that the open set the status itself.
    short status = 1;
    SYS_DATA_Open(kChannel, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(Channels()[kChannel].path, "D:\\VEKDATA\\SYS\\SYS-DATA.BTR");
  }

  short Read(const QString& code) {
    // Neither 0 nor 1, so a read that never sets the status fails every check on it.
    short status = -9;
    READDATA_ReadPrintCode(code, kChannel, status);
    return status;
  }

  QLabel* Label(const char* name) { return form->findChild<QLabel*>(name); }

  // Checks the text, the white foreground and the background that tells the verdict: green for J,
  // dark red for N, navy for a fault. The trace names the label in a failure, as all calls share
  // these lines.
  void ExpectShown(const char* name, const QString& text, quint32 back) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Label(name)->text(), text);
    EXPECT_EQ(ForeColor(Label(name)), color::kWhite);
    EXPECT_EQ(BackColor(Label(name)), back);
  }
};

// All cases are stored in one file and read one after another, so each read must also replace
// every setting left by the case before it.
TEST_F(PrintCodeTest, ReadingNormalisesTheSettings) {
  struct Case {
    const char* name;
    const char* stored;    // 54 to 64 as stored
    const char* expected;  // 54 to 64 after the read
  };
  //                                 54..64 = 1st 2nd rel name R/U addr details copies reduce 63 64
  const Case cases[] = {
      {"blank: every default; relation 1 with 54 N gives the name", "           ", "NN1JRJJ000N"},
      {"relation 3 with 54 J drops the name", "J 3J       ", "JN3NRJJ000N"},
      {"relation 3 with 54 blank gives the name", "  3N       ", "NN3JRJJ000N"},
      {"relation 7 is treated as 1", "J 7J       ", "JN1NRJJ000N"},
      {"relation 2 turns both off", "JJ2JUNN3221", "NJ2NUNN322N"},
      {"relation 4 turns both off", "J 4J       ", "NN4NRJJ000N"},
      {"relation 0 leaves both as they are", "J 0x       ", "JN0xRJJ000N"},
      {"60 N turns 64 off", "NN1J JN   J", "NN1JRJN000N"},
      {"60 J keeps 64", "NN1J JJ   J", "NN1JRJJ000J"},
      {"digits by character: above the top and lower case", "jn1JxxX4943", "NN1JRJJ000N"},
      {"top digits stay", "NN1JRNJ3322", "NN1JRNJ332N"},
  };
  QStringList records;
  // The case number, padded to two digits, is the print code: "00" to "10" for the eleven cases.
  // That keeps the codes distinct and exactly as wide as the code field, and the loop below
  // rebuilds the same text to find its record.
  for (int i = 0; i < int(std::size(cases)); ++i)
    records << PrintCodeText("001", QString("%1").arg(i, 2, 10, QChar('0')), cases[i].stored);
  OpenWith(records);
  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].name);
    dialogs::Clear();
    ASSERT_EQ(Read(QString("%1").arg(i, 2, 10, QChar('0'))), 0);
    EXPECT_EQ(HeldSettings(), cases[i].expected);
    // Fields without rules are carried.
    EXPECT_EQ(SysData().carried65, "c65x");
    // Checked for every case, since a rule that wrote past position 64 would damage these
    // neighbours first.
    EXPECT_EQ(SysData().carried69, "carried8");
  }
}

// Both companies hold a code FS with different settings, so a lookup by code alone could return
// the wrong record. Company 002 stores NJ0NUJN320N, which gives 54 N, 55 J, 57 N, 59 J, 60 N and
// the digits 3, 2, 0 in 61 to 63.
TEST_F(PrintCodeTest, ReaderShowsTheSettingsOfTheHandOverCompany) {
  OpenWith({PrintCodeText("001", "FS", "JN0JRNJ211N"), PrintCodeText("002", "FS", "NJ0NUJN320N")});
  LinkArea().companyCode = "002";

  ASSERT_EQ(Read("FS"), 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(SysData().companyCode, "002");
  EXPECT_EQ(TrimRightBlanks(SysData().formText), "Form text of FS");
  EXPECT_EQ(Label("LblData0")->text(), "FS");
  EXPECT_EQ(Label("LblData4")->text(), "3");  // 61 copies
  // The labels don't follow the record's order here: LblData5 shows position 63 and LblData6
  // position 62. The digits 2 and 0 differ, so a swap would be noticed.
  EXPECT_EQ(Label("LblData5")->text(), "0");  // 63
  EXPECT_EQ(Label("LblData6")->text(), "2");  // 62 reduce
  ExpectShown("LblData1", "N", color::kDarkRed);  // 57
  ExpectShown("LblCode1", "N", color::kDarkRed);  // 54
  ExpectShown("LblCode2", "J", color::kGreen);    // 55
  ExpectShown("LblCode3", "J", color::kGreen);    // 55 again
  ExpectShown("LblData2", "J", color::kGreen);    // 59
  ExpectShown("LblData3", "N", color::kDarkRed);  // 60
}

TEST_F(PrintCodeTest, SwitchThatIsNeitherJNorNIsMarkedAndSummarised) {
  // With relation 0 nothing normalises 57: a blank is shown as a fault, "-" as an N.
  OpenWith({PrintCodeText("001", "FS", "JJ0 RJJ1   "), PrintCodeText("001", "FT", "JJ0-RJJ1   ")});

  // A faulty switch doesn't fail the read: the status is 0 and the record is held, while the fault
  // shows only in the dialogs and the navy label.
  ASSERT_EQ(Read("FS"), 0);
  // One box for the faulty field comes first, then one message that sums up.
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Box);
  EXPECT_EQ(Shown()[0].title, "Felmeddelande");
  EXPECT_EQ(Shown()[1].kind, DialogKind::Message);
  EXPECT_EQ(Shown()[1].level, 3);
  EXPECT_EQ(Shown()[1].text, kFaultSummary);
  ExpectShown("LblData1", " ", color::kNavy);
  ExpectShown("LblCode1", "J", color::kGreen);
  // The blank stays in the record; showing a fault doesn't repair the stored value.
  EXPECT_EQ(SysData().companyNameSwitch, " ");

  dialogs::Clear();
  ASSERT_EQ(Read("FT"), 0);
  EXPECT_TRUE(Shown().isEmpty());
  ExpectShown("LblData1", "N", color::kDarkRed);
  EXPECT_EQ(SysData().companyNameSwitch, "-");  // the check works on a copy
}

// A failed read leaves both the record and the labels as the last good read made them, so a caller
// has to look at the status and not at SysData() to know whether its code was found.
TEST_F(PrintCodeTest, MissingPrintCodeIsReportedAndTheLastCodeStays) {
  OpenWith({PrintCodeText("001", "FS", "NJ1JRJJ2   ")});
  ASSERT_EQ(Read("FS"), 0);

  EXPECT_EQ(Read("SS"), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, kNotRegisteredSs);
  EXPECT_EQ(SysData().printCode, "FS");
  EXPECT_EQ(Label("LblData0")->text(), "FS");
  EXPECT_EQ(Label("LblData4")->text(), "2");
  ExpectShown("LblCode2", "J", color::kGreen);

  // Another company's code is not this company's.
  dialogs::Clear();
  // Only the company changes: FS was read with status 0 under 001 and is now reported missing
  // under 002.
  LinkArea().companyCode = "002";
  EXPECT_EQ(Read("FS"), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Gällande UTSKRIFTS-kod 'FS' för")));
}

TEST_F(PrintCodeTest, WrongChannelStopsTheProgram) {
  OpenWith({PrintCodeText("001", "FS", "NJ1JRJJ2   ")});
  short status = -9;
  // The file is open on kChannel, which is 25, so channel 10 is wrong although the code FS exists
  // in it.
  READDATA_ReadPrintCode("FS", 10, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 10 är FEL för SYS-DATA.BTR-registret!")));
  // The program is ended once, unlike for a missing code, which only gives a message and status 1.
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(SysData().printCode, "");  // nothing was read
}

}  // namespace
