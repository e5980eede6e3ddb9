// An entry given up with [AvBryt] can be made again: the abort stops what was under way, and
// the next entry's reads take place (a number found, a list filled), in every program whose
// [AvBryt] goes back to an entry. On the demo workstation, with taps.
#include <functional>
#include <gtest/gtest.h>

#include "programs/VEK00104/MASTER.h"
#include "programs/VEK00604/MASTER.h"
#include "tests/programs/Entries/DemoForms.h"

using namespace vek;
using namespace vek::test;

namespace {

class AbortedEntryTest : public DemoFormsTest {};

struct Case {
  const char* what;
  std::function<MainForm&(AbortedEntryTest&)> start;
  // The entry, made once before [AvBryt] and once after it; true when its reads took place.
  std::function<bool(AbortedEntryTest&, MainForm&)> enter;
};

TEST_F(AbortedEntryTest, TheEntryAfterAvBrytReadsAgain) {
  const Case cases[] = {
      // [Faktura] of the invoice selection: 6 0 1 and [Klart] show invoice 000601 of
      // specification 000105.
      {"VEK00604 invoice number",
       [](AbortedEntryTest& t) -> MainForm& {
         return t.Start<VEK00604::MASTER>("VEK00604", "VEK00600", QString());
       },
       [](AbortedEntryTest& t, MainForm& form) {
         auto& m = static_cast<VEK00604::MASTER&>(form);
         t.TapDigits("601");
         t.TapOn("CmdSpara");
         return m.LblLsnmr->text().trimmed() == "000105" && m.CmdKlar->isEnabled();
       }},
      // The delivery details of specification 000361: the delivery mode, the Incoterm as shown
      // and goods requirement 2, whose texts are read; [AvBryt] from [Nästa] goes back to the
      // delivery terms, from where the details are given again.
      {"VEK00104 delivery details",
       [](AbortedEntryTest& t) -> MainForm& {
         return t.Start<VEK00104::MASTER>("VEK00104", "VEK00103", "000361", VEK00104::SideOf("VEK00104"));
       },
       [](AbortedEntryTest& t, MainForm& form) {
         auto& m = static_cast<VEK00104::MASTER&>(form);
         if (m.CboVill->hasFocus()) t.TapOn("CmdSpara");  // the terms as shown
         t.TapOn("CmdUpp");
         t.TapOn("CmdSpara");
         t.TapOn("CmdSpara");
         t.TapOn("CmdNmr_2");
         return m.TxtGtext->text().startsWith(U("Värmebehandlat")) && m.focusWidget() == m.CmdKlar;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainForm& form = c.start(*this);
    ASSERT_TRUE(c.enter(*this, form)) << ShownTexts().toStdString();
    ASSERT_TRUE(TapOn("CmdBryt"));
    dialogs::Clear();
    EXPECT_TRUE(c.enter(*this, form)) << ShownTexts().toStdString();
    EXPECT_EQ(ShownTexts(), "");
  }
}

}  // namespace
