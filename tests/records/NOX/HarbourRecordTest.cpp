// The harbour register: its layout and its open.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "records/NOX/NOX_HAMN.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::Workstation;

namespace {

// Puts a known pattern into the shared record buffer, unpacks it and checks that the fields,
// joined end to end, give the pattern back. A second test opens the register without creating its
// file and expects a status and a message instead. Both use one channel number, under which the
// unpack also leaves the key it read.
constexpr short kChannel = 28;

class HarbourRecordTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
  }
};

TEST_F(HarbourRecordTest, UnpackCutsEveryFieldAtItsPlace) {
  ws->CreateDataFile(Workstation::DataPath("\\NOX\\NOX-HAMN.BTR"), kHarbourRecordLength, kHarbourRecordKeyLength);
  short status = 1;
  NOX_HAMN_Open(kChannel, status);
  ASSERT_EQ(status, 0);
  const QString pattern = PatternRecord(kHarbourRecordLength);
  RecordBuffer() = Fit(pattern, kRecordBufferSize);
  CallBlock().channel = kChannel;
  NOX_HAMN_Unpack();
  const HarbourRecord& r = NoxHamn();
  EXPECT_EQ(r.image, pattern);
  // The unpack files the key, the first 8 characters, under the channel named in the call block,
  // so that channel must be set before the call.
  EXPECT_EQ(Channels()[kChannel].lastReadKey, pattern.left(8));
  const QString fields = r.companyCode + r.countryCode + r.placeCode + r.name + r.address1 + r.address2 + r.address3 +
                         r.countryName + r.telephone + r.text154 + r.text174 + r.code218 + r.date220 + r.flag228 +
                         r.freeText + r.text479 + r.userSignature + r.changeDate;
  // A field cut one position off would repeat or drop a pattern character here.
  EXPECT_EQ(fields, pattern);
}

TEST_F(HarbourRecordTest, AMissingRegisterIsNotOpened) {
  short status = 0;
  NOX_HAMN_Open(kChannel, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown().last().text.contains("NOX-HAMN.BTR"));
}

}  // namespace
