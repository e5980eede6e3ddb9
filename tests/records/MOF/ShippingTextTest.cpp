// Texts in ten languages and shipping codes: what a reader gives back, and the messages
// that name the registration program of a text or code not registered.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "records/MOF/MOFSPRAK.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/MOF_TEXT.h"
#include "records/MOF/READMOFS.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

constexpr short kTextChannel = 2;
constexpr short kCodeChannel = 3;

// A text record: text n of the list for language code n (blank-filled to 24).
QString TextRecord(const QString& key, const QStringList& texts) {
  QString record(kMultilingualTextRecordLength, QChar(' '));
  Put(record, 1, 3, key);
  // Language 0 starts at position 4 and each further one 24 later, so language 9 fills 220 to 243.
  for (int i = 0; i < texts.size(); ++i) Put(record, 4 + 24 * i, 24, texts[i]);
  // The X lands on position 244, right after the last text, and "carried9" starts at 245. A field
  // cut one place too early would bring the X with it.
  Put(record, 244, 9, "Xcarried9");
  return record;
}

// Every part has its own content, so a field cut at the wrong place gives a visibly different
// text. The parts fill positions 1 to 51 without a gap.
QString CodeRecord(const QString& key, const QString& name) {
  QString record(kShippingCodeRecordLength, QChar(' '));
  Put(record, 1, 4, key);
  Put(record, 5, 7, "10.4500");
  Put(record, 12, 3, "EUR");
  Put(record, 15, 2, "JN");
  Put(record, 17, 20, name);
  Put(record, 37, 1, "E");
  Put(record, 38, 14, "carried.......");
  return record;
}

// The index in the list is the language code, 0 to 9.
QStringList TenLanguages() {
  return {"Följesedel", "Delivery note", "Lieferschein", "Bon de livraison", "Bolla", "Lähetysluettelo",
          "Følgeseddel", "Pakbon", "Albarán", "Dowód dostawy"};
}

// Every test gets both files made anew and open on their channels: three text records and two
// shipping codes.
class ShippingTextTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    // F21 has a text in language 0 alone, and 053 has a blank one between two that are filled.
    // They serve the case where the record exists but the wanted language is empty.
    ws->CreateDataFile(Workstation::DataPath("\\MOF\\MOF-TEXT.BTR"), kMultilingualTextRecordLength, 3,
                       {TextRecord("021", TenLanguages()), TextRecord("F21", {"Faktura"}),
                        TextRecord("053", {"Vikt", "", "Gewicht"})});
    ws->CreateDataFile(Workstation::DataPath("\\MOF\\MOF-DATA.BTR"), kShippingCodeRecordLength, 4,
                       {CodeRecord("KTKS", "Specifikation"), CodeRecord("VKDE", "Tyskland")});
    short status = 1;
    MOF_TEXT_Open(kTextChannel, status);
    ASSERT_EQ(status, 0);
    MOF_DATA_Open(kCodeChannel, status);
    ASSERT_EQ(status, 0);
  }

  // The text for the key and language, or the status and the key as it was left.
  QString Read(QString key, short language, short& status) {
    // A value the tests do not expect back, so a status of 0 or 1 must have been set by the
    // reader.
    status = 9;
    MOFSPRAK_ReadText(kTextChannel, key, language, status);
    return key;
  }
};

TEST_F(ShippingTextTest, TextOfEveryLanguageWithoutTrailingBlanks) {
  for (short language = 0; language <= 9; ++language) {
    short status = 9;
    EXPECT_EQ(Read("021", language, status), TenLanguages()[language]);
    EXPECT_EQ(status, 0);
  }
  EXPECT_TRUE(Shown().isEmpty());
  // The three-character key is split into a group of two and a number of one: "021" gives "02" and
  // "1". The whole record is unpacked, not just the text asked for.
  EXPECT_EQ(MofText().textGroup, "02");
  EXPECT_EQ(MofText().textNumber, "1");
  EXPECT_EQ(MofText().carried245, "carried9");
  EXPECT_EQ(Channels()[kTextChannel].lastReadKey, "021");
}

// The program name is built from the key: group 02 leads to MOF-T02-002, 05 to MOF-T02-005, and F2
// to MOF-T03-0F2. The third character is the text number in the message. A missing record and a
// blank text differ in the first sentence but both give status 1.
TEST_F(ShippingTextTest, MissingTextNamesItsRegistrationProgram) {
  struct Case { const char* key; short language; const char* text; };
  const Case cases[] = {
      {"022", 0, "För LÄSNING finns EJ avsett TEXT-nummer 2 registrerat!\r\n\r\n"
                 "Utför REGISTRERING via MOF-T02-002 programmet!\r\n\r\nSpråk: 0"},
      {"F22", 1, "För LÄSNING finns EJ avsett TEXT-nummer 2 registrerat!\r\n\r\n"
                 "Utför REGISTRERING via MOF-T03-0F2 programmet!\r\n\r\nSpråk: 1"},
      {"F21", 3, "För LÄSNING är TEXT-nummer 1 endast BLANKT angivet!\r\n\r\n"
                 "Utför REGISTRERING via MOF-T03-0F2 programmet!\r\n\r\nSpråk: 3"},
      {"053", 1, "För LÄSNING är TEXT-nummer 3 endast BLANKT angivet!\r\n\r\n"
                 "Utför REGISTRERING via MOF-T02-005 programmet!\r\n\r\nSpråk: 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    dialogs::Clear();
    short status = 9;
    const QString left = Read(c.key, c.language, status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8(c.text));
    if (QString(c.key) == "022") {
      EXPECT_EQ(left, "022");  // a missing record keeps the key
    }
  }
}

TEST_F(ShippingTextTest, BadKeyOrLanguageIsRefusedBeforeAnyRead) {
  struct Case { const char* key; short language; const char* tail; };
  // The language must be 0 to 9 and the key exactly three characters; one too few and one too many
  // are both refused. As the number keeps a place for its sign, -1 follows the colon directly.
  const Case cases[] = {{"021", 10, "Nyckel: 021\r\n\r\nSpråk: 10"},
                        {"021", -1, "Nyckel: 021\r\n\r\nSpråk:-1"},
                        {"02", 0, "Nyckel: 02\r\n\r\nSpråk: 0"},
                        {"0211", 0, "Nyckel: 0211\r\n\r\nSpråk: 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    dialogs::Clear();
    // A marker no record contains; it would be overwritten if the reader unpacked a record before
    // checking its parameters.
    MofText().textGroup = "--";
    short status = 9;
    EXPECT_EQ(Read(c.key, c.language, status), c.key);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text,
              QString::fromUtf8("Modulen MOFSPRÅK för TEXTER mot SPRÅK får FELAKTIG parameter!\r\n\r\n") +
                  QString::fromUtf8(c.tail));
    EXPECT_EQ(MofText().textGroup, "--");  // nothing was read
  }
}

TEST_F(ShippingTextTest, ShippingCodeIsReadByTypeAndCode) {
  short status = 9;
  // Type and code are joined to the four-character key, and the split may vary: "KTK" with "S"
  // here, "VK" with "DE" below.
  READMOFS_ReadCode(kCodeChannel, "KTK", "S", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(MofData().codeKey, "KTKS");
  // The name keeps its trailing blanks up to 20, unlike the texts in languages, which come back
  // trimmed.
  EXPECT_EQ(MofData().name, Fit("Specifikation", 20));

  READMOFS_ReadCode(kCodeChannel, "VK", "DE", status);
  EXPECT_EQ(status, 0);
  const ShippingCodeRecord& r = MofData();
  EXPECT_EQ(r.value + r.currencyCode + r.flags + r.invoiceCode, "10.4500EURJNE");
  EXPECT_EQ(r.carried38 + r.carried40 + r.carried44, "carried.......");
  EXPECT_EQ(Frame().focusTextLock, 1);  // the start routine's lock is left as it was
}

TEST_F(ShippingTextTest, MissingCodeIsShownWithDotsAndLeavesBlankFields) {
  short status = 9;
  // A successful read first fills the record, so the blank fields at the end show that the failed
  // read cleared them and not that they were blank from the start.
  READMOFS_ReadCode(kCodeChannel, "KTK", "S", status);
  ASSERT_EQ(status, 0);
  READMOFS_ReadCode(kCodeChannel, "VK", "A ", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  // The blank in the code "A " is shown as a dot, so that the user can see it belongs to the code.
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angiven VERKSAMHETS-kod 'A·' för 'VK' finns EJ och MÅSTE registreras!"
                                               "\r\n\r\nSkall REGISTRERAS via PROGRAM för VÅRD i MOF-systemet!"));
  const ShippingCodeRecord& r = MofData();
  // All fields joined must give blanks of the full record length, so each keeps its width and none
  // becomes an empty text.
  EXPECT_EQ(r.codeKey + r.value + r.currencyCode + r.flags + r.name + r.invoiceCode + r.carried38 + r.carried40 +
                r.carried44,
            QString(kShippingCodeRecordLength, ' '));
}

TEST_F(ShippingTextTest, WrongChannelStopsTheProgram) {
  short status = 9;
  QString key = "021";
  // Channel 3 is open, but on the shipping codes, so the text reader must refuse it by its file.
  // The program is ended once, and the caller still gets status 1.
  MOFSPRAK_ReadText(kCodeChannel, key, 0, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ended, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 3 är FEL för MOF-TEXT.BTR-registret!")));
}

}  // namespace
