// The check of typed keys: digits and letters, the Swedish ones included, and nothing else.
#include <gtest/gtest.h>
#include <string>

#include "frame/FrameState.h"
#include "shared/TESTAANR.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

// Feeds texts to the check and compares its status, its message box and the form's status line.
// Status 0 means accepted, without a box; status 1 means refused, with one box naming the first
// character at fault. Refused builds the expected box text around that character.
QString Refused(const QString& c) {
  return QString::fromUtf8("Angivet TECKEN-värde [ ") + c +
         QString::fromUtf8(" ] är EJ tillåtet!\r\n\r\nEndast ALFA/NUMERISK tillåts!");
}

using AlphanumericCheckTest = FrameTest;

TEST_F(AlphanumericCheckTest, DigitsAndLettersOfBothCasesPass) {
  StartForm();
  const QString statusLine = form->Mf->text();
  // The empty text passes as well, so a caller that needs a value must test for that itself.
  for (const char* text : {"", "0123456789", "ABCXYZ", "abcxyz", "ÅÄÖ", "åäö", "Kund7Öst"}) {
    SCOPED_TRACE(text);
    short status = 9;
    TESTAANR_CheckAlphanumeric(QString::fromUtf8(text), status);
    EXPECT_EQ(status, 0);
  }
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(form->Mf->text(), statusLine);
}

TEST_F(AlphanumericCheckTest, FirstOtherCharacterIsNamedInTheWarningBox) {
  StartForm();
  const QString statusLine = form->Mf->text();
  // Letters outside the Swedish alphabet, such as é, ü, Ø and ß, are refused just like
  // punctuation.
  const struct {
    const char* text;
    const char* named;
  } cases[] = {
      {"AB CD", " "},  // three blanks between the brackets
      {"12-3", "-"},   {"1.5", "."},     {"é", "é"},       {"Müller", "ü"},  {"ØRE", "Ø"},
      {"ß", "ß"},      {"a_b", "_"},     {"x-y.z", "-"},   // only the first is reported
      {"½", "½"},      {"·", "·"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this the boxes of earlier cases would add up and break the count of one.
    dialogs::Clear();
    short status = 9;
    TESTAANR_CheckAlphanumeric(QString::fromUtf8(c.text), status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    const ShownDialog& d = Shown()[0];
    EXPECT_EQ(d.kind, DialogKind::Box);
    EXPECT_EQ(d.title, "Felmeddelande");
    EXPECT_EQ(d.text, Refused(QString::fromUtf8(c.named)));
  }
  // The refusal goes to the box alone and leaves the status line as it was.
  EXPECT_EQ(form->Mf->text(), statusLine);
}

}  // namespace
