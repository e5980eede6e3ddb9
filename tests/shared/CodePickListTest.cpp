// The quality, execution and moisture pick lists: the combo boxes filled in code order
// with their widths, colours and messages, and typed codes looked up and shown.
#include <QComboBox>
#include <gtest/gtest.h>
#include <string>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "platform/FixedText.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/WUTLAFTK.h"
#include "shared/WUTLAKTK.h"
#include "shared/WUTLAUFK.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/platform/BtrChannel.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::TestForm;
using vek::test::Workstation;

namespace {

const QString kQualityPath = Workstation::DataPath("\\WUT\\WUT-KTKD.BTR");
const QString kExecutionPath = Workstation::DataPath("\\WUT\\WUT-UFKD.BTR");
const QString kMoisturePath = Workstation::DataPath("\\WUT\\WUT-FTKD.BTR");
constexpr short kQualityChannel = 8;
constexpr short kExecutionChannel = 9;
constexpr short kMoistureChannel = 10;
constexpr quint32 kLightRed = 0xC0C0FF;

// The key is the company 001 and a two-character code. The name ends in column 17, directly before
// the filler from column 18, so a read that runs one column too far would show up in the list
// texts.
QString Quality(const QString& key, const QString& name) {
  return RecordText(kQualityCodeRecordLength, {{1, key}, {6, Fit(name, 12)}, {18, "ANDRA SPRÅK "}});
}
// The nine-column key is company, species and a five-character code, as in 001, F, 0HYVL. Columns
// 335 and 451 hold the letters that the two list filters test, and "OTHER" directly follows the 25
// columns of the name.
QString Execution(const QString& key, const QString& name, const QString& f335, const QString& f451) {
  return RecordText(kExecutionCodeRecordLength, {{1, key}, {85, Fit(name, 25)}, {110, "OTHER"}, {335, f335}, {451, f451}});
}
QString Moisture(const QString& key, const QString& text) {
  return RecordText(kMoistureCodeRecordLength, {{1, key}, {21, text}});
}

// The pick-list calls find their box by object name. The small start size lets the fills widen it,
// which the width checks depend on.
class PickForm : public TestForm {
 public:
  PickForm() {
    for (const char* name : {"CboKtkd", "CboUfkd", "CboFtkd"}) {
      auto* box = new QComboBox(this);
      box->setObjectName(name);
      box->setEditable(true);
      box->resize(100, 25);
    }
  }
};

class CodePickListTest : public FrameTest {
 protected:
  // The code lengths decide how a typed code is padded or cut: with length 2 a quality code "1"
  // becomes "01", and with length 5 an execution code "XY" becomes "000XY". They add up with the
  // company's three columns to the key lengths used in the records.
  void SetUp() override {
    FrameTest::SetUp();
    StartForm(std::make_unique<PickForm>());
    ReadSettings();
    LinkArea().companyCode = "001";
    CompanySettings& c = Company();
    c.speciesCodeLength = 1;
    c.qualityCodeLength = 2;
    c.executionCodeLength = 5;
    c.moistureCodeLength = 2;
  }

  void OpenQuality(const QStringList& records) {
    ws->CreateDataFile(kQualityPath, kQualityCodeRecordLength, kQualityCodeKeyLength, records);
    short status = 1;
    WUT_KTKD_Open(kQualityChannel, status);
    // A failed ASSERT leaves only this helper, so the calling test would go on with a channel that
    // is not open.
    ASSERT_EQ(status, 0);
  }
  void OpenExecution(const QStringList& records) {
    ws->CreateDataFile(kExecutionPath, kExecutionCodeRecordLength, kExecutionCodeKeyLength, records);
    short status = 1;
    WUT_UFKD_Open(kExecutionChannel, status);
    ASSERT_EQ(status, 0);
  }
  void OpenMoisture(const QStringList& records) {
    ws->CreateDataFile(kMoisturePath, kMoistureCodeRecordLength, kMoistureCodeKeyLength, records);
    short status = 1;
    WUT_FTKD_Open(kMoistureChannel, status);
    ASSERT_EQ(status, 0);
  }

  QComboBox* Box(const char* name) { return form->findChild<QComboBox*>(name); }
  static QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }

  // Species F's codes: planed (processing N, customer prices), sawn and a third.
  static QStringList ExecutionCodes() {
    // Four properties are covered at once: a blank name (00RÅ), a code shorter than five
    // characters, another species (G) and another company (002). The middle letters N, S and B are
    // the values for the first filter, and the J or N after them is for the second.
    return {Execution("001F0HYVL", "HYVLAT", "N", "J"), Execution("001F0SÅGA", "SÅGAT", "S", "N"),
            Execution("001F00RÅ ", "", "B", "J"), Execution("001G0HYVL", "GRAN HYVLAT", "N", "J"),
            Execution("002F0HYVL", "ANNAT FÖRETAG", "N", "J")};
  }

  // The fill takes its text arguments by reference and rewrites them, so copies are passed and the
  // callers can use literals.
  short FillExecution(short mode, const QString& species, const QString& filter1, const QString& filter2) {
    QString s = species, f1 = filter1, f2 = filter2;
    short count = -1;
    WUTLAUFK_FillList(kExecutionChannel, mode, s, f1, f2, count);
    return count;
  }
};

TEST_F(CodePickListTest, QualityListShowsTheCompanysCodesInCodeOrderAtTheModesWidth) {
  // Companies 000 and 002 lie on either side of 001 in key order, so the list has to start at its
  // own first key and stop after its last one. The records are also handed over unsorted.
  OpenQuality({Quality("00001", "FEL FÖRETAG"), Quality("00102", ""), Quality("00101", "FURU A"),
               Quality("00110", QString::fromUtf8("SÅGAT U/S")), Quality("00201", "FEL FÖRETAG")});
  QComboBox* box = Box("CboKtkd");
  short count = -1;
  WUTLAKTK_FillList(kQualityChannel, 2, count);
  EXPECT_EQ(count, 3);
  // Code, one blank, the name without its trailing blanks; a blank name leaves the code.
  EXPECT_EQ(Items(box), (QStringList{"01 FURU A", "02", QString::fromUtf8("10 SÅGAT U/S")}));
  EXPECT_EQ(box->width(), Px(2620));
  EXPECT_TRUE(Shown().isEmpty());

  // Mode 1 lists the bare codes and also brings the box back from the wider size that mode 2 gave
  // it.
  WUTLAKTK_FillList(kQualityChannel, 1, count);
  EXPECT_EQ(Items(box), (QStringList{"01", "02", "10"}));
  EXPECT_EQ(box->width(), Px(850));

  // A box the program made wide keeps its width.
  box->resize(Px(3420), box->height());
  WUTLAKTK_FillList(kQualityChannel, 2, count);
  EXPECT_EQ(box->width(), Px(3420));
}

TEST_F(CodePickListTest, RegisterWithoutCodesGreysTheBoxRedAndSaysWhereToRegister) {
  // Three ways of having nothing to list: codes of another company only, codes of another species
  // only, and an empty file.
  OpenQuality({Quality("00201", "ANNAT")});
  OpenExecution({Execution("001G0HYVL", "GRAN", "N", "J")});
  OpenMoisture({});
  const struct {
    const char* box;
    // The three fills take different arguments, so each one is wrapped to return just its count.
    std::function<short()> fill;
    const char* message;
  } cases[] = {
      {"CboKtkd",
       [] {
         short n = -1;
         WUTLAKTK_FillList(kQualityChannel, 2, n);
         return n;
       },
       "För VAL av KVALITETSKODER finns EJ några REGISTRERADE via WUT-V05 programmet!"},
      {"CboUfkd", [this] { return FillExecution(2, "F", "*", "*"); },
       "För VAL av UTFÖRANDE finns EJ några REGISTRERADE via WUT-V06 programmet!"},
      {"CboFtkd",
       [] {
         short n = -1;
         WUTLAFTK_FillList(kMoistureChannel, 1, n);
         return n;
       },
       "För VAL av FUKT-TORK-KODER finns EJ några REGISTRERADE via WUT-V07 programmet!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    // Clearing per case lets the size check below count the message of this box alone.
    dialogs::Clear();
    QComboBox* box = Box(c.box);
    EXPECT_EQ(c.fill(), 0);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(BackColor(box), kLightRed);
    EXPECT_EQ(box->count(), 0);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(Shown()[0].level, 2);
  }
}

// Mode 3 runs after a filled list on purpose: the items of mode 2 must be gone although the count
// is still 3. As codes were found, the box stays enabled.
TEST_F(CodePickListTest, MoistureListCountsWithoutListingInModeThree) {
  OpenMoisture({Moisture("00118", "KD 18 %"), Moisture("00122", "KD 22 %"), Moisture("00130", "")});
  QComboBox* box = Box("CboFtkd");
  short count = -1;
  WUTLAFTK_FillList(kMoistureChannel, 2, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Items(box), (QStringList{"18 KD 18 %", "22 KD 22 %", "30"}));
  EXPECT_EQ(box->width(), Px(2770));
  WUTLAFTK_FillList(kMoistureChannel, 3, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(box->count(), 0);
  EXPECT_EQ(box->width(), Px(850));
  EXPECT_TRUE(box->isEnabled());
}

TEST_F(CodePickListTest, ExecutionListFollowsItsSpeciesAndBothFilters) {
  OpenExecution(ExecutionCodes());
  QComboBox* box = Box("CboUfkd");
  // Run one after the other, as a program switching between its stores does.
  const struct {
    // Mode 1 lists codes and mode 2 adds the names. A filter1 of N keeps the records with N in
    // column 335 and J keeps the others, here S and B. A filter2 of P keeps those with J in column
    // 451, and other letters filter nothing.
    short mode;
    const char* species;
    const char* filter1;
    const char* filter2;
    QStringList items;
  } cases[] = {
      {2, "F", "*", "*", {"00RÅ", "0HYVL HYVLAT", "0SÅGA SÅGAT"}},
      {1, "f", "N", "*", {"0HYVL"}},           // store F
      {1, "F", "J", "*", {"00RÅ", "0SÅGA"}},   // store H
      {1, "F", "N", "*", {"0HYVL"}},           // back to F
      {1, "F", "*", "P", {"00RÅ", "0HYVL"}},   // customer prices only
      {1, "F", "J", "P", {"00RÅ"}},
      {1, "F", " ", "", {"00RÅ", "0HYVL", "0SÅGA"}},  // blank filters keep all
      {1, "F", "X", "Q", {"00RÅ", "0HYVL", "0SÅGA"}},
      {1, "G", "*", "*", {"0HYVL"}},
      {2, "F", "*", "*", {"00RÅ", "0HYVL HYVLAT", "0SÅGA SÅGAT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.species) + " " + c.filter1 + "/" + c.filter2);
    QStringList expected;
    for (const QString& item : c.items) expected << item;
    EXPECT_EQ(FillExecution(c.mode, c.species, QString::fromUtf8(c.filter1), c.filter2), expected.size());
    EXPECT_EQ(Items(box), expected);
    // The modes alternate in the table, so the box has to shrink to 1495 after mode 2 and widen
    // again in the last case.
    EXPECT_EQ(box->width(), Px(c.mode == 2 ? 5020 : 1495));
  }
  EXPECT_TRUE(Shown().isEmpty());

  // The arguments come back normalised.
  QString species = "fx", f1 = "  ", f2 = "";
  short count = -1;
  WUTLAUFK_FillList(kExecutionChannel, 1, species, f1, f2, count);
  // The species is upper-cased and cut to its one-character length, so "fx" becomes "F", and both
  // blank filters become "*".
  EXPECT_EQ(species + f1 + f2, "F**");
}

// The list remembers what it was last filled for. When species, filters and mode are the same
// again, the box is left as it is.
TEST_F(CodePickListTest, SameExecutionListAskedAgainIsKeptWithoutReading) {
  OpenExecution(ExecutionCodes());
  QComboBox* box = Box("CboUfkd");
  EXPECT_EQ(FillExecution(1, "F", "*", "*"), 3);
  // A code registered meanwhile: the same list is not read again...
  RecordBuffer() = Fit(Execution("001F0KLYV", "KLYVT", "N", "N"), kRecordBufferSize);
  short result = 9;
  // Writes the contents of RecordBuffer, which therefore has to be filled first.
  BTRSUBIO_Write("001F0KLYV", kExecutionChannel, 1, 1, result);
  ASSERT_EQ(result, 0);
  // The file now holds four codes for species F, so a count of 3 proves that it was not read.
  EXPECT_EQ(FillExecution(1, "F", "*", "*"), 3);
  EXPECT_EQ(Items(box).size(), 3);
  // ...but another one is: other filters or another display mode.
  EXPECT_EQ(FillExecution(1, "F", "N", "*"), 2);
  // These are the arguments of the first fill, yet 0KLYV is now counted: only the latest list is
  // remembered, and the N list came in between.
  EXPECT_EQ(FillExecution(1, "F", "*", "*"), 4);
  EXPECT_EQ(FillExecution(2, "F", "*", "*"), 4);
  // value() gives an empty string for an index out of range, so a list that is too short fails the
  // check instead of stopping the run.
  EXPECT_EQ(Items(box).value(1), "0HYVL HYVLAT");
}

// A code is filled with zeros from the left or cut on the right to two characters, then looked up
// behind the company: "1" gives key 00101 and "123" gives 00112. Mode 0 shows the code alone, mode
// 2 adds the name.
TEST_F(CodePickListTest, TypedCodeIsBroughtToTheRegistersWidthLookedUpAndShown) {
  OpenQuality({Quality("00101", "FURU A"), Quality("00112", "FURU B")});
  QComboBox* box = Box("CboKtkd");
  struct Case {
    const char* typed;
    short mode;
    const char* code;
    short status;
    const char* text;
  };
  const Case cases[] = {
      {"1", 2, "01", 0, "01 FURU A"},
      {"12", 0, "12", 0, "12"},
      {"123", 2, "12", 0, "12 FURU B"},
      {"5", 2, "05", 1, ""},
      {" 1", 2, " 1", 1, ""},  // not upper-cased or squeezed: the key as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dialogs::Clear();
    // The lookup raises the lock and disables the box, so both are put back before each case.
    // Otherwise the checks after the call could pass on what the previous case left.
    Frame().focusTextLock = 0;
    box->setEnabled(true);
    QString code = c.typed;
    short status = 9;
    WUTLAKTK_LookUpCode(kQualityChannel, 0, c.mode, code, status);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(box->currentText(), c.text);
    // Left to the caller: disabled, light yellow, focus texts locked.
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(BackColor(box), color::kLightYellow);
    EXPECT_EQ(Frame().focusTextLock, 1);
    if (c.status == 1) {
      ASSERT_EQ(Shown().size(), 1);
      // Blanks in the key are shown as middle dots, so the typed " 1" appears as 001·1.
      EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angiven KVALITETS-nyckel SAKNAS som DATABAS-nyckel!\r\n\r\nNyckel: 001") +
                                     QString(c.code).replace(' ', QChar(0xB7)));
      EXPECT_EQ(Shown()[0].level, 2);
    } else {
      EXPECT_TRUE(Shown().isEmpty());
    }
  }
}

TEST_F(CodePickListTest, TypedExecutionCodeIsShownNormalisedWhileItIsRead) {
  OpenExecution({Execution("001F000AB", "AB-VIRKE", "N", "N")});
  ws->CreateDataFile(kMoisturePath, kMoistureCodeRecordLength, kMoistureCodeKeyLength, {Moisture("00118", "KD 18 %")});
  // OpenExecution has already opened the channel. It is closed here and opened again further down,
  // once the engine with the callback is in place.
  BTRWRARD_CloseAll();
  // Declared before the engine, whose callback writes to it by reference, so it outlives that
  // callback.
  QString duringRead;
  FaultyEngine engine([&](const std::string& call) {
    // Catches the box text at the moment of the read. The last Get wins if there are several.
    if (call == "Get") duringRead = Box("CboUfkd")->currentText();
    return short(0);
  });
  short status = 1;
  WUT_UFKD_Open(kExecutionChannel, status);
  ASSERT_EQ(status, 0);
  QString species = "f";
  // The blank is squeezed out, the letters are upper-cased and zeros fill up to five characters:
  // "a b" becomes "000AB".
  QString code = "a b";
  WUTLAUFK_LookUpCode(kExecutionChannel, 0, 2, species, code, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(species + code, "F000AB");
  // The code stands in the box before the record has been read, and the name is added only
  // afterwards.
  EXPECT_EQ(duringRead, "000AB");
  EXPECT_EQ(Box("CboUfkd")->currentText(), "000AB AB-VIRKE");
  EXPECT_EQ(Box("CboUfkd")->width(), Px(5020));

  code = "XY";
  WUTLAUFK_LookUpCode(kExecutionChannel, 0, 1, species, code, status);
  EXPECT_EQ(status, 1);
  // One message in total, so the successful lookup before it gave none.
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Angiven UTFÖRANDE-nyckel SAKNAS som DATABAS-nyckel!")));
  EXPECT_EQ(Box("CboUfkd")->currentText(), "");

  WUT_FTKD_Open(kMoistureChannel, status);
  ASSERT_EQ(status, 0);
  code = "18";
  WUTLAFTK_LookUpCode(kMoistureChannel, 0, 2, code, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Box("CboFtkd")->currentText(), "18 KD 18 %");
  // Closes the channels while the engine they were opened through still exists, as it goes out of
  // scope right after.
  BTRWRARD_CloseAll();
}

TEST_F(CodePickListTest, CompanyWithoutCodeWidthsListsItsCodesButFindsNoTypedOne) {
  // Drops the code lengths set in SetUp. The company code in the link area stays, and it is enough
  // for the list.
  Company() = CompanySettings();
  OpenQuality({Quality("00101", "FURU A"), Quality("00102", "FURU B")});
  short count = -1;
  WUTLAKTK_FillList(kQualityChannel, 1, count);
  EXPECT_EQ(count, 2);
  QString code = "01";
  short status = 9;
  WUTLAKTK_LookUpCode(kQualityChannel, 0, 1, code, status);
  // With no length to fit it to, the typed code is cut to nothing, so 00101 is not found although
  // the list has just counted it.
  EXPECT_EQ(code, "");
  EXPECT_EQ(status, 1);
}

TEST_F(CodePickListTest, GivingUpOnALockedCodeEmptiesTheBoxWithoutTheMissingMessage) {
  OpenQuality({Quality("00101", "FURU A")});
  vek::test::BtrChannel other;  // another workstation holds the record
  ASSERT_EQ(other.Open(kQualityPath), 0);
  // The record is read with a lock and stays locked until the other channel is closed, so the
  // lookup below runs into it.
  ASSERT_EQ(other.Get(rm::kGetEqual + rm::kLockBias, "00101"), 0);
  // Answers abort only for a dialog that offers it.
  dialogs::SetHandler([](const ShownDialog& d) { return d.abortShown ? dialogs::kAbort : -1; });
  QString code = "01";
  short status = 9;
  WUTLAKTK_LookUpCode(kQualityChannel, 2, 2, code, status);
  // Status 2 tells a given-up read apart from a missing code, which gives status 1. The single
  // message checked below is the lock message.
  EXPECT_EQ(status, 2);
  EXPECT_EQ(Box("CboKtkd")->currentText(), "");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("är LÅST av ANNAT program!")));
  other.Close();
}

}  // namespace
