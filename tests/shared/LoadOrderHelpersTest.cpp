// The load order's helpers: the interval check, label widths by character count, the
// customer identity by the company's lengths and the from-field hint.
#include <QLabel>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/READFRTG.h"
#include "shared/SPARDFTB.h"
#include "shared/TESTIVFT.h"
#include "shared/YAFVLGID.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

// A line end and an empty line, the gap between the paragraphs of a message.
const QString kPb = "\r\n\r\n";

// Has no set-up of its own: each test that needs a form starts it itself, as one of them needs
// special labels.
class LoadOrderHelpersTest : public FrameTest {};

TEST_F(LoadOrderHelpersTest, IntervalComparesTextsAndKeepsTheLock) {
  struct Case {
    const char* from;
    const char* to;
    short status;
  };
  // The ends are compared as texts, character by character, so "9" to "10" is refused because "9"
  // sorts after "1". An empty text sorts before everything: "" to "05" passes, but "05" to "" is
  // refused. Numbers therefore need equal lengths with leading zeros. Equal ends are accepted.
  const Case cases[] = {
      {"", "", 0},    {"05", "05", 0}, {"07", "03", 1}, {"05", "", 1},
      {"", "05", 0},  {"10", "09", 1}, {"9", "10", 1},  {"A", "B", 0},
  };
  StartForm();
  // Runs all cases with the lock off and on, because the check has to leave it as it was, also
  // when it shows a message.
  for (short lockBefore : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(QString("%1-%2 lock %3").arg(c.from, c.to).arg(lockBefore).toStdString());
      dialogs::Clear();
      Frame().focusTextLock = lockBefore;
      short status = 9;
      TESTIVFT_CheckInterval(c.from, c.to, status);
      EXPECT_EQ(status, c.status);
      EXPECT_EQ(Frame().focusTextLock, lockBefore);
      ASSERT_EQ(Shown().size(), c.status == 1 ? 1 : 0);
      if (c.status == 1) {
        EXPECT_EQ(Shown()[0].level, 2);
        EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angivet INTERVALL-data '") + c.from + "'-'" + c.to +
                                       QString::fromUtf8("' är EJ eccepterat!") + kPb +
                                       QString::fromUtf8("Värdet FR.O.M är STÖRRE än T.O.M angivet!"));
      }
    }
  }
}

TEST_F(LoadOrderHelpersTest, WidthByCountAndRefusedCounts) {
  // From 3 characters the widths follow 150 x count + 40: 6 gives 940 and 20 gives 3040. The
  // smaller counts do not fit that rule, so 1 and 2 have their own values and 0 gives no width.
  const std::pair<short, short> table[] = {{0, 0},   {1, 195},  {2, 345},   {3, 490},   {6, 940},
                                           {10, 1540}, {15, 2290}, {19, 2890}, {20, 3040}};
  for (const auto& [count, width] : table) {
    // Not a width from the table, so a call that sets nothing is noticed, also for count 0.
    short w = -1;
    SPARDFTB_WidthFromCount(count, w);
    EXPECT_EQ(w, width) << count;
  }
  EXPECT_TRUE(Shown().isEmpty());

  // One step outside the accepted 0 to 20 on each side. The function has no status, so the caller
  // sees a refusal only in the message and the unchanged width.
  for (short count : {21, -1}) {
    dialogs::Clear();
    short w = 640;
    SPARDFTB_WidthFromCount(count, w);
    EXPECT_EQ(w, 640) << "kept";
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    // The number is written with a place for its sign: a blank before 21, the minus directly after
    // the colon for -1.
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen SPARDFTB för BREDD via ANTAL får FELAKTIG parameter!") + kPb +
                                   (count == 21 ? "Antal: 21" : "Antal:-1"));
  }
}

class IdentityForm : public TestForm {
 public:
  IdentityForm() {
    for (const char* name : {"LedLdkod", "LblLdkod", "LedKgrpp", "LblKgrpp", "LedKnrid", "LblKnrid", "LblKnamn"}) {
      auto* l = new QLabel(this);
      l->setObjectName(name);
      // All labels start at 345 twips, so a changed width can only come from the call under test.
      SetTwipsGeometry(l, 0, 0, 345, 300);
    }
  }
  QLabel* L(const char* name) { return findChild<QLabel*>(name); }
};

TEST_F(LoadOrderHelpersTest, IdentityShowsWhatTheCompanyUses) {
  auto own = std::make_unique<IdentityForm>();
  // Ownership moves to the fixture in the next step; this pointer is kept to reach the labels
  // afterwards.
  IdentityForm* form = own.get();
  StartForm(std::move(own));

  // Country and groups in use, six identity characters.
  Company().countryCodeSwitch = "J";
  Company().customerGroupLength = 3;
  Company().customerIdentityLength = 6;
  // The identity comes padded to 15 characters and is cut to the company's length: six leave
  // "4711AB".
  YAFVLGID_ShowCustomerIdentity("SE", "100", "4711AB99       ", QString::fromUtf8("Kundträ AB"));
  EXPECT_EQ(form->L("LblLdkod")->text(), "SE");
  EXPECT_EQ(form->L("LblLdkod")->width(), Px(345));  // keeps its width
  EXPECT_EQ(form->L("LblKgrpp")->text(), "100");
  // The width of three characters from the table above; the six of the identity give 940.
  EXPECT_EQ(form->L("LblKgrpp")->width(), Px(490));
  EXPECT_EQ(form->L("LblKnrid")->text(), "4711AB");
  EXPECT_EQ(form->L("LblKnrid")->width(), Px(940));
  EXPECT_EQ(BackColor(form->L("LblKnrid")), 0xC0C0FFu);
  EXPECT_EQ(form->L("LblKnamn")->text(), QString::fromUtf8("Kundträ AB"));
  EXPECT_TRUE(form->L("LedKgrpp")->isEnabled());

  // No country codes, no groups.
  Company().countryCodeSwitch = "N";
  Company().customerGroupLength = 0;
  YAFVLGID_ShowCustomerIdentity("SE", "100", "4711AB99       ", "Namn");
  // Unused parts are not hidden: the lead label is disabled, and the value is emptied, greyed and
  // narrowed to 60 twips. The texts passed in are ignored.
  for (const char* part : {"Ldkod", "Kgrpp"}) {
    SCOPED_TRACE(part);
    EXPECT_FALSE(form->L(qPrintable(QString("Led") + part))->isEnabled());
    QLabel* value = form->L(qPrintable(QString("Lbl") + part));
    EXPECT_EQ(value->text(), "");
    EXPECT_EQ(BackColor(value), 0xD3D3D3u);
    EXPECT_EQ(value->width(), Px(60));
  }
  EXPECT_EQ(form->L("LblKnrid")->text(), "4711AB");

  // A length past the table: the message, and the label takes the width before it.
  Company().customerGroupLength = 3;
  // One more than the width table accepts.
  Company().customerIdentityLength = 21;
  dialogs::Clear();
  YAFVLGID_ShowCustomerIdentity("SE", "100", "4711AB99       ", "Namn");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  // 490 belongs to the customer group of three characters, handled just before the identity. The
  // refused count leaves that value in place.
  EXPECT_EQ(form->L("LblKnrid")->width(), Px(490));

  YAFVLGID_ClearCustomerIdentity();
  for (const char* name : {"LblLdkod", "LblKgrpp", "LblKnrid", "LblKnamn"}) EXPECT_EQ(form->L(name)->text(), "");
}

TEST_F(LoadOrderHelpersTest, FromHintOnTheStatusLine) {
  StartForm();
  // Switched on first, to show that the hint ends the wait mode.
  Frame().waitMode = 1;
  GOTFOCUS_ShowFromHint(QString::fromUtf8("FÖLJESEDEL"));
  // The field name is put into a fixed sentence just as it was passed.
  EXPECT_EQ(StatusText(), QString::fromUtf8("Ange FÖLJESEDEL som FRÅN och MED för INTER-vallet!"));
  EXPECT_EQ(Frame().waitMode, 0);
}

}  // namespace
