// A number longer than its field holds is refused at its entry with the entry's own box for a
// wrong number, never with the formatting's parameter message, and the entry starts again: keyed
// on the pad up to the field's length (which takes it by itself) in the invoice article programs
// of both sides. On the demo workstation, with taps.
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

#include "programs/VEK00603/MASTER.h"
#include "tests/programs/Entries/DemoForms.h"

using namespace vek;
using namespace vek::test;

namespace {

class LongNumberTest : public DemoFormsTest {};

struct Case {
  const char* program;  // VEK00603 or its contract build VEK00703
  const char* invoice;
  const char* field;
  QStringList before;  // taps that bring the entry to the field
  QString keyed;       // digits on the pad
  int integerDigits;   // what the box names
};

TEST_F(LongNumberTest, TooManyIntegerDigitsAreRefusedAtTheEntry) {
  const QString nines(14, QChar('9'));
  const Case cases[] = {
      {"VEK00603", "000631", "TxtEgap", {"CmdFval"}, nines.left(9), 5},
      // Freight price 1, then a quantity in m3 with one decimal.
      {"VEK00603", "000631", "TxtEhat", {"CmdFval", "Cmd1pris"}, nines, 6},
      {"VEK00603", "000631", "TxtRbtt", {"CmdFval", "Cmd1pris", "CmdNmr(2)", "CmdSpara"}, nines.left(5), 2},
      {"VEK00703", "000724", "TxtEgap", {"CmdFval"}, nines.left(9), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.field);
    auto& m = Start<VEK00603::MASTER>(c.program, "VEK00602", c.invoice, VEK00603::NamesOf(c.program));
    for (const QString& tap : c.before) ASSERT_TRUE(TapOn(tap)) << ShownTexts().toStdString();
    auto* field = m.findChild<QLineEdit*>(c.field);
    ASSERT_TRUE(field);
    ASSERT_EQ(m.focusWidget(), field) << ShownTexts().toStdString();
    dialogs::Clear();
    TapDigits(c.keyed);
    ASSERT_EQ(Shown().size(), 1) << ShownTexts().toStdString();
    EXPECT_EQ(Shown()[0].title, "Felmeddelande");
    EXPECT_EQ(Shown()[0].text, U("Angivet HELTAL har FLER än %1 siffor!\r\n\r\nFelaktiga HELTALS-siffror!")
                                   .arg(c.integerDigits));
    // Back in the field for the entry again.
    EXPECT_EQ(m.focusWidget(), field);
    EXPECT_EQ(field->text(), "");
  }
}

}  // namespace
