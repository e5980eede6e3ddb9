// Clearing the specification and delivery-note heads for a new record, and deleting the
// specification-contract link with the specification.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMXLSKA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

const QString kLinkPath = Workstation::DataPath("\\QEM\\QEM-LSKA.BTR");
constexpr short kChannel = 12;

// The first test works on the record buffer alone, so the form, settings and link file are set up
// in OpenLinks, not in a SetUp that would run for every test.
class SpecHeadClearTest : public FrameTest {
 protected:
  void OpenLinks(const QStringList& records) {
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    ws->CreateDataFile(kLinkPath, kSpecContractLinkLength, kSpecContractLinkKeyLength, records);
    short status = 1;
    QEM_LSKA_Open(kChannel, status);
    ASSERT_EQ(status, 0);
  }
  static QStringList Stored() { return vek::test::StoredRecords(kLinkPath); }
  // Contract and specification are joined as they are, so the caller must pass six characters for
  // each. The same text serves for storing and for comparing, so a link can be looked up as a
  // whole record.
  static QString Link(const QString& contract, const QString& spec) {
    return Fit("001S" + contract + spec + "001NN ANNA20221019", kSpecContractLinkLength);
  }
};

TEST_F(SpecHeadClearTest, ClearedHeadsPackToBlanksOnly) {
  struct Case {
    const char* what;
    int length;
    void (*unpack)();
    void (*clear)();
    void (*pack)();
  };
  const Case cases[] = {
      {"specification head", kDeliverySpecHeadLength, QEM_LSHD_Unpack, QEM_LSHD_Clear, QEM_LSHD_Pack},
      {"delivery-note head", kDeliveryNoteHeadLength, QEM_FSHD_Unpack, QEM_FSHD_Clear, QEM_FSHD_Pack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A head read before: every field filled.
    RecordBuffer() = vek::test::PatternRecord(c.length) + QString(1024 - c.length, 'y');
    c.unpack();
    c.clear();
    // The buffer gets a new filler after the unpack. Blanks found later must then have been
    // written by the pack, and every "z" past the record length shows that the pack stopped at its
    // end.
    RecordBuffer() = QString(1024, 'z');
    c.pack();
    EXPECT_EQ(RecordBuffer().left(c.length), QString(c.length, ' '));
    EXPECT_EQ(RecordBuffer().mid(c.length), QString(1024 - c.length, 'z'));
  }
}

TEST_F(SpecHeadClearTest, LinkOfTheCurrentHeadIsDeleted) {
  struct Case {
    const char* what;
    const char* spec;
    const char* contract;
    const char* callOff;
    const char* linkContract;
  };
  // Head contracts of six blanks and "000000" both belong to a link with a blank contract part.
  // Only a real contract such as 004711 appears in the link's key.
  const Case cases[] = {
      {"customer specification, blank contract", "000123", "      ", "   ", "      "},
      {"customer specification, zero contract", "000124", "000000", "000", "      "},
      {"contract specification", "000125", "004711", "002", "004711"},
  };
  // Same contract as the third case but another specification, so deleting by contract alone would
  // remove it.
  const QString neighbour = Link("004711", "000122");
  QStringList links = {neighbour};
  for (const Case& c : cases) links << Link(c.linkContract, c.spec);
  OpenLinks(links);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Company code and record kind stay blank in this head, yet the link "001S..." is found. Those
    // parts of the key therefore do not come from the head; the company code is set in the
    // hand-over area by OpenLinks.
    QEM_LSHD_Clear();
    QemLshd().specNumber = c.spec;
    QemLshd().contractNumber = c.contract;
    QemLshd().callOffNumber = c.callOff;
    short status = 9;
    QEMXLSKA_DeleteRecord(kChannel, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(Stored().contains(Link(c.linkContract, c.spec)));

    // Gone already: status 1 and no message.
    status = 9;
    QEMXLSKA_DeleteRecord(kChannel, status);
    EXPECT_EQ(status, 1);
  }
  // Three of the four links are gone after the loop, and only the neighbour is left.
  EXPECT_EQ(Stored(), QStringList({neighbour}));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SpecHeadClearTest, LinkDeleteOnWrongChannelStops) {
  OpenLinks({Link("      ", "000123")});
  QEM_LSHD_Clear();
  QemLshd().specNumber = "000123";
  // Starts at 0, so the 1 expected below must be set by the call. The channel passed is 13 while
  // the file is open on 12, and the link must survive.
  short status = 0;
  QEMXLSKA_DeleteRecord(kChannel + 1, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 13 är FEL för QEM-LSKA.BTR-registret!")));
  EXPECT_EQ(Stored().size(), 1);
}

}  // namespace
