// The user-signature register: its layout, the reader of the current user and the flags'
// normalisation.
#include <gtest/gtest.h>

#include <QFile>

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "records/SYS/READSIGN.h"
#include "records/SYS/SYSTSIGN.h"
#include "records/SYS/SYS_SIGN.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::Workstation;

namespace {

const QString kPath = Workstation::DataPath("\\SYS\\SYS-SIGN.BTR");
constexpr short kChannel = 1;

// Each test brings a register file, a signature in the link area and a channel together, and then
// looks at SysSign(). Two things are kept apart: the plain layout, tested by unpack and pack
// without a file, and the flags, which READSIGN_ReadSignature normalises after the read.
class SignatureTest : public FrameTest {
 protected:
  // Registers the records, hands over the signature and reads it on channel 1.
  short Read(const QString& signature, const QStringList& records) {
    ws->CreateDataFile(kPath, kUserSignatureRecordLength, kUserSignatureKeyLength, records);
    StartForm();
    ReadSettings();
    short status = 1;
    SYS_SIGN_Open(kChannel, status);
    // An ASSERT can't be used here, as it returns without a value and this method returns the
    // status.
    EXPECT_EQ(status, 0);
    // The reader takes no signature argument; it looks up the one standing in the link area.
    LinkArea().userSignature = signature;
    READSIGN_ReadSignature(kChannel, status);
    return status;
  }
};

TEST_F(SignatureTest, EveryFieldIsReadAtItsPlaceAndPackedBack) {
  QString image;
  const QString buffer = vek::test::UnpackThenPack(kUserSignatureRecordLength, SYS_SIGN_Unpack, SYS_SIGN_Pack, image);
  EXPECT_EQ(buffer, vek::test::PatternThenRest(kUserSignatureRecordLength));
  // The pattern starts with A, so the four characters of the key read "ABCD". It also fills the
  // fields, which makes the blanks after the clear below meaningful.
  EXPECT_EQ(SysSign().signature, "ABCD");
  SYS_SIGN_Clear();
  EXPECT_EQ(SysSign().helpTextSwitch, " ");
  EXPECT_EQ(SysSign().carried170, QString(25, ' '));
}

// The stored text and the expected one are both given by position, so a row can check a flag
// without naming its field.
struct FlagCase {
  const char* name;
  Puts puts;
  Puts expected;  // what the unpacked record reads at these positions
};

TEST_F(SignatureTest, FlagsAreNormalisedAfterTheRead) {
  // The rows show two kinds of flag. Those at 89 and 142 become "J" when blank or unknown, and "N"
  // at 142 stays; those at 129, 130, 195, 200 and 213 become "N" unless they hold "J". So a lower
  // case "j" ends as "J" at 89 but as "N" at 195. The flag at 200 also governs others: when it is
  // "N", the text at 121 is blanked and 129 and 130 are turned off, while 131 keeps its "J".
  const FlagCase cases[] = {
      {"X at 142 reads as J", {{142, "X"}}, {{142, "J"}, {89, "J"}, {213, "N"}, {200, "N"}}},
      {"N at 142 stays", {{142, "N"}}, {{142, "N"}}},
      {"200 N blanks 121 and turns 129, 130 off",
       {{200, "N"}, {121, "PASSWORD"}, {129, "J"}, {130, "J"}, {131, "J"}},
       {{121, "        "}, {129, "N"}, {130, "N"}, {131, "J"}}},
      {"200 J keeps them", {{200, "J"}, {121, "PASSWORD"}, {129, "J"}, {130, "X"}},
       {{121, "PASSWORD"}, {129, "J"}, {130, "N"}}},
      {"lower case j is no J", {{89, "j"}, {195, "j"}}, {{89, "J"}, {195, "N"}}},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetFrameState();
    Puts puts = c.puts;
    puts.push_back({1, "AB  "});
    // Every row makes the register anew at the same path, so the previous one has to go first. The
    // close at the end of each row lets go of the file and frees channel 1.
    QFile::remove(ws->Host(kPath));
    ASSERT_EQ(Read("AB  ", {RecordText(kUserSignatureRecordLength, puts)}), 0);
    const UserSignatureRecord& r = SysSign();
    EXPECT_EQ(r.signature, "AB  ");
    // The fields as normalised, put back where they belong.
    SYS_SIGN_Pack();
    // The buffer is longer than this record, so what lies behind it is cut off before the
    // positions are compared.
    const QString unpacked = RecordBuffer().left(kUserSignatureRecordLength);
    for (const auto& [pos, text] : c.expected) EXPECT_EQ(Cut(unpacked, pos, int(text.size())), text) << pos;
    BTRWRARD_CloseAll();
  }
}

TEST_F(SignatureTest, UnregisteredSignatureIsReportedAndReadsAsTheDefaults) {
  // A blank signature gets no special treatment: it is reported like an unknown one, with status
  // 1.
  for (const char* signature : {"XY  ", "    "}) {
    SCOPED_TRACE(signature);
    ResetFrameState();
    dialogs::Clear();
    QFile::remove(ws->Host(kPath));
    // The only record belongs to another signature, so nothing of it may show up in the fields.
    EXPECT_EQ(Read(signature, {RecordText(kUserSignatureRecordLength, {{1, "AB  "}, {142, "N"}})}), 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")));
    EXPECT_EQ(Shown()[0].level, 2);
    const UserSignatureRecord& r = SysSign();
    EXPECT_EQ(r.signature, "    ");
    // Without a record the flags still get values and not blanks: these two read "J", the six in
    // the loop "N".
    EXPECT_EQ(r.helpTextSwitch, "J");
    EXPECT_EQ(r.yesNo89, "J");
    for (const QString* flag : {&r.yesNo129, &r.yesNo200, &r.yesNo213, &r.yesNo216, &r.yesNo195, &r.yesNo203})
      EXPECT_EQ(*flag, "N");
    EXPECT_EQ(r.carried121, QString(8, ' '));
    BTRWRARD_CloseAll();
  }
}

TEST_F(SignatureTest, ChannelHoldingAnotherFileStopsTheProgram) {
  ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-FRTG.BTR"), 506, 3, {});
  StartForm();
  ReadSettings();
  short status = 1;
  // Channel 1 now holds the settings file, opened without error. The reader has to notice from the
  // channel that it is not the signature register, and it turns the status from 0 to 1.
  BTROPASS_OpenRecordFile("\\SYS\\SYS-FRTG.BTR", kChannel, status);
  ASSERT_EQ(status, 0);
  READSIGN_ReadSignature(kChannel, status);
  EXPECT_EQ(status, 1);
  ASSERT_GE(Shown().size(), 1);
  EXPECT_TRUE(vek::test::ReportBody(Shown()[0]).startsWith(QString::fromUtf8("Kanal: 1 är FEL för SYS-SIGN.BTR-registret!")))
      << Shown()[0].text.toStdString();
  EXPECT_GE(ended, 1);
}

}  // namespace
