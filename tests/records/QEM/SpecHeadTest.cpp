// The delivery-specification head, its normalisation after a read, the delivery-note head
// and the article lines: layouts moved whole, the head's value rules and the price entry
// code that a note's printing writes into its lines.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMTLSHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::PatternThenRest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::UnpackThenPack;
using vek::test::Workstation;

namespace {

// Heads, article line, customer and company settings are global records that the functions under
// test read and change in place. A test fills them, calls the function and reads the same records
// or the record buffer.
class SpecHeadTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }
};

TEST_F(SpecHeadTest, UnpackThenPackKeepsEachRecordAndTheRestOfTheBuffer) {
  EXPECT_EQ(UnpackThenPack(kDeliverySpecHeadLength, QEM_LSHD_Unpack, QEM_LSHD_Pack, QemLshd().image),
            PatternThenRest(kDeliverySpecHeadLength));
  EXPECT_EQ(UnpackThenPack(kDeliveryNoteHeadLength, QEM_FSHD_Unpack, QEM_FSHD_Pack, QemFshd().image),
            PatternThenRest(kDeliveryNoteHeadLength));
  EXPECT_EQ(UnpackThenPack(kDeliverySpecArticleLength, QEM_LSAP_Unpack, QEM_LSAP_Pack, QemLsap().image),
            PatternThenRest(kDeliverySpecArticleLength));
  // The fields still hold the pattern from the round trips above. Comparing some of them with
  // fixed positions, counted from 1, catches a field that unpack and pack both place wrongly in
  // the same way, which a round trip cannot show.
  EXPECT_EQ(QemLshd().certification, Cut(PatternRecord(kDeliverySpecHeadLength), 750, 1));
  EXPECT_EQ(QemLshd().deliveryIdentity, Cut(PatternRecord(kDeliverySpecHeadLength), 500, 25));
  EXPECT_EQ(QemFshd().reference15, Cut(PatternRecord(kDeliveryNoteHeadLength), 441, 15));
  EXPECT_EQ(QemLsap().priceEntryCode, Cut(PatternRecord(kDeliverySpecArticleLength), 478, 1));
}

TEST_F(SpecHeadTest, HeadIsWrittenAndReadBackThroughItsKey) {
  const QString path = Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
  ws->CreateDataFile(path, kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength);
  short status = 1;
  QEM_LSHD_Open(4, status);
  ASSERT_EQ(status, 0);

  // A reference to the global head, so the unpack further down fills h as well.
  DeliverySpecHeadRecord& h = QemLshd();
  h = DeliverySpecHeadRecord();  // a new head: every field blank
  h.customerName = QString::fromUtf8("Sågverket Åby");
  h.logoCode = "2";
  QEM_LSHD_Pack();
  // The third argument is the kind of write: 1 inserts here and 2 updates below. The head's own
  // key fields are blank at this point, yet the read returns "001S000123", so the key passed here
  // ends up in the record.
  BTRSUBIO_Write("001S000123", 4, 1, 1, status);
  ASSERT_EQ(status, 0);

  // Blanked again, so the values checked next can only come from the stored record.
  h = DeliverySpecHeadRecord();
  BTRSUBIO_Read("001S000123", 4, 1, 1, status);
  ASSERT_EQ(status, 0);
  QEM_LSHD_Unpack();
  EXPECT_EQ(h.companyCode + h.recordKind + h.specNumber, "001S000123");
  EXPECT_EQ(h.customerName, Fit(QString::fromUtf8("Sågverket Åby"), 30));
  h.printed = "J";
  QEM_LSHD_Pack();
  BTRSUBIO_Write("001S000123", 4, 2, 1, status);  // the unpack kept the key the update needs
  ASSERT_EQ(status, 0);
  // The printed flag is at position 427. The record is taken from the file, not from memory, to
  // show that the update was stored.
  EXPECT_EQ(Cut(StoredRecords(path).value(0), 427, 1), "J");
  EXPECT_TRUE(Shown().isEmpty());
}

// Each case puts values at head positions and names those expected afterwards: 58 active flag, 59
// to 88 name, 461 country, 748 logo code, 750 certification. A blank logo code, or one above the
// company's highest, becomes the highest: blank with "2" gives "2", and "3" with "1" gives "1".
// One character at 88, the last of the name, is enough to keep the name.
TEST_F(SpecHeadTest, HeadRules) {
  struct Case {
    const char* name;
    Puts head;
    Puts expected;
    // Defaults for the company's highest logo code and the customer, so a case names them only
    // when its rule depends on them.
    QString highestLogo = "3";
    QString customerCountry = "SE";
    QString customerName = "Kund AB";
  } cases[] = {
      {"unknown certification", {{750, "X"}, {58, "J"}}, {{750, "N"}, {58, "N"}}},
      {"no certification", {{750, "N"}, {58, "J"}}, {{750, "N"}, {58, "N"}}},
      {"certification with a blank flag", {{750, "P"}, {58, " "}}, {{750, "P"}, {58, "N"}}},
      {"certification active", {{750, "F"}, {58, "J"}}, {{750, "F"}, {58, "J"}}},
      {"blank logo code", {{748, " "}}, {{748, "2"}}, "2"},
      {"logo code above the company's", {{748, "3"}}, {{748, "1"}}, "1"},
      {"logo code within", {{748, "1"}}, {{748, "1"}}, "3"},
      {"customer's country code", {{461, "NO"}}, {{461, "SE"}}},
      {"customer without a country code", {{461, "NO"}}, {{461, "NO"}}, "3", "  "},
      {"blank name", {{59, "   "}}, {{59, Fit("Kund AB", 30)}}},
      {"name kept", {{88, "x"}}, {{59, Fit("", 29) + "x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The normalisation takes no arguments. Company settings and customer must be in memory before
    // it runs, or the values of the previous case would decide the result.
    SysFrtg().logoCode = c.highestLogo;
    YafKund().specCountryCode = c.customerCountry;
    YafKund().name = Fit(c.customerName, 30);
    RecordBuffer() = Fit(RecordText(kDeliverySpecHeadLength, c.head), kRecordBufferSize);
    QEM_LSHD_Unpack();
    // Works on the unpacked fields, so it has to stand between unpack and pack for its changes to
    // reach the buffer.
    QEMTLSHD_NormaliseSpecHead();
    QEM_LSHD_Pack();
    for (const auto& [pos, value] : c.expected)
      EXPECT_EQ(Cut(RecordBuffer(), pos, int(value.size())), value) << "position " << pos;
  }
}

// Without either price the code becomes "N", whatever it was before. A currency price alone gives
// "E" over a blank, "N" or "X", and -3.00 counts as a price, so the test is for non-zero and not
// for positive. With both prices an existing "E" stays, and an own price alone keeps "U".
TEST_F(SpecHeadTest, PriceEntryCodeOfAnArticleLine) {
  const struct {
    const char *currencyPrice, *ownPrice, *code, *expected;
  } cases[] = {
      {"0.00", "0.00", "E", "N"}, {"", "", "U", "N"},          {"12.50", "0.00", " ", "E"},
      {"0.00", "9.00", "U", "U"}, {"12.50", "11.00", "E", "E"}, {"12.50", "", "N", "E"},
      {"-3.00", "", "X", "E"},
  };
  for (const auto& c : cases) {
    // Prices are right-aligned in 14 characters as text. An empty price turns into 14 blanks and
    // must count as zero.
    QemLsap().unitPrice = QString(c.currencyPrice).rightJustified(14);
    QemLsap().unitPriceOwn = QString(c.ownPrice).rightJustified(14);
    QemLsap().priceEntryCode = c.code;
    QEM_LSAP_SetPriceEntryCode();
    EXPECT_EQ(QemLsap().priceEntryCode, c.expected) << c.currencyPrice << "/" << c.ownPrice << "/" << c.code;
  }
}

}  // namespace
