// The specification-contract link: its key from the head's contract, the certification it
// keeps, inserted on the first write and updated on every later one.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMXLSKA.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternThenRest;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::UnpackThenPack;
using vek::test::Workstation;

namespace {

const QString kPath = Workstation::DataPath("\\QEM\\QEM-LSKA.BTR");
constexpr short kChannel = 21;

// Each test fills the head in memory, calls the link functions and then looks at the stored file.
// Head, link record and hand-over area are shared global records, so the company code and
// signature set here end up in the links the tests expect.
class SpecContractLinkTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
  }

  void OpenWith(const QStringList& records) {
    ws->CreateDataFile(kPath, kSpecContractLinkLength, kSpecContractLinkKeyLength, records);
    // Starts at a value other than 0, so the assertion proves that the open itself reported
    // success.
    short status = 1;
    QEM_LSKA_Open(kChannel, status);
    ASSERT_EQ(status, 0);
  }

  // The head of specification 000123 with contract, call-off and certification.
  static void Head(const QString& contract, const QString& callOff, const QString& certification,
                   const QString& active) {
    DeliverySpecHeadRecord& h = QemLshd();
    // The whole record is replaced first, so nothing from an earlier Head call in the same test
    // survives in a field not set below.
    h = DeliverySpecHeadRecord();
    h.companyCode = "001";
    h.recordKind = "S";
    h.specNumber = "000123";
    h.contractNumber = Fit(contract, 6);
    h.callOffNumber = Fit(callOff, 3);
    h.certification = certification;
    h.certificationActive = active;
  }

  short Write() {
    short status = -9;
    QEMXLSKA_WriteSpecContractLink(kChannel, status);
    return status;
  }
};

// The key is company (3), "S", contract (6) and specification (6), 16 characters in all. An empty
// contract and "000000" both give six blanks in the contract part, while "  4711" keeps its
// leading blanks.
TEST_F(SpecContractLinkTest, KeyAndCallOffFollowTheContract) {
  const struct {
    const char *contract, *callOff;
    const char *key, *callOffPart, *headCallOff;
  } cases[] = {
      {"", "1", "001S      000123", "   ", "   "},
      {"000000", "002", "001S      000123", "   ", "   "},
      {"004711", "000", "001S004711000123", "   ", "000"},
      {"004711", "003", "001S004711000123", "003", "003"},
      {"  4711", "  3", "001S  4711000123", "  3", "  3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.contract) + "/" + c.callOff);
    Head(c.contract, c.callOff, "N", "N");
    QString key;
    // Building the key also changes the head: without a contract its call-off is blanked, so "002"
    // under contract "000000" becomes three blanks. The key is therefore built before the record
    // is filled.
    QEMXLSKA_BuildKey(key);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(QemLshd().callOffNumber, c.headCallOff);
    QEMXLSKA_FillRecord();
    // A zero call-off is blanked only in the link record: with contract 004711 and "000" the head
    // keeps "000" and the record gets three blanks.
    EXPECT_EQ(QemLska().callOffPart, c.callOffPart);
  }
}

TEST_F(SpecContractLinkTest, FirstWriteInsertsAndTheNextUpdates) {
  // Two links with a blank contract part surround specification 000123. Records come back in key
  // order and a blank sorts before a digit, so the link for contract 004711 lands behind both, at
  // index 2.
  OpenWith({RecordText(kSpecContractLinkLength, {{1, "001S      000122PPJANNA20220101"}}),
            RecordText(kSpecContractLinkLength, {{1, "001S      000124PPJANNA20220101"}})});
  Head("004711", "002", "B", " ");
  ASSERT_EQ(Write(), 0);
  EXPECT_TRUE(Shown().isEmpty());
  // The head in memory carries the normalised certification as well.
  EXPECT_EQ(QemLshd().certification + QemLshd().certificationActive, "BN");
  QStringList stored = StoredRecords(kPath);
  ASSERT_EQ(stored.size(), 3);
  // Key (16), call-off "002", certification "B", active flag "N", signature (4) and date (8). The
  // blank flag given to the head has become "N".
  EXPECT_EQ(stored[2], "001S004711000123002BNANNA20221019");
  EXPECT_EQ(Channels()[kChannel].lastReadKey, "001S004711000123");

  // Printed later by another user, the certification changed meanwhile.
  LinkArea().userSignature = "BERT";
  Frame().dateDigits = "20221020";
  // An unknown certification "X" becomes "N", and without a certification the flag cannot stay
  // "J", so the pair is stored as "NN". Contract and specification are unchanged, so the key is
  // too, and the write must update.
  Head("004711", "002", "X", "J");
  ASSERT_EQ(Write(), 0);
  EXPECT_EQ(QemLshd().certification + QemLshd().certificationActive, "NN");
  stored = StoredRecords(kPath);
  ASSERT_EQ(stored.size(), 3);
  EXPECT_EQ(stored[2], "001S004711000123002NNBERT20221020");
  EXPECT_EQ(QemLska().userSignature, "BERT");

  // A customer delivery: blank contract part, and the call-off goes with the contract.
  Head("", "007", "F", "J");
  ASSERT_EQ(Write(), 0);
  stored = StoredRecords(kPath);
  // The blank contract makes a new key, so the link under 004711 stays and a fourth record is
  // added. It sorts between specifications 000122 and 000124, at index 1. "007" is dropped with
  // the contract, while the valid pair "FJ" is kept.
  ASSERT_EQ(stored.size(), 4);
  EXPECT_EQ(stored[1], "001S      000123   FJBERT20221020");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SpecContractLinkTest, WrongChannelStopsTheProgram) {
  OpenWith({});
  Head("", "", "N", "N");
  short status = -9;
  // The file is open on 21 and the call gets 22. The message must name the channel received, the
  // program must end once, and the file must stay empty.
  QEMXLSKA_WriteSpecContractLink(kChannel + 1, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 22 är FEL för QEM-LSKA.BTR-registret!")));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(StoredRecords(kPath).isEmpty());
}

TEST_F(SpecContractLinkTest, UnpackThenPackKeepsTheRecord) {
  EXPECT_EQ(UnpackThenPack(kSpecContractLinkLength, QEM_LSKA_Unpack, QEM_LSKA_Pack, QemLska().image),
            PatternThenRest(kSpecContractLinkLength));
  // After the pattern has filled every field, clearing must leave nothing behind, or the packed
  // record would not be all blanks.
  QEM_LSKA_Clear();
  QEM_LSKA_Pack();
  EXPECT_EQ(RecordBuffer().left(kSpecContractLinkLength), QString(kSpecContractLinkLength, ' '));
}

}  // namespace
