// The demo workstation's data for the quantity and price step: a price for every product of
// the dimension register, and the represented customer's contract, whose list price is that
// of the associated customer's class.
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00209/MASTER.h"
#include "records/QEM/QEM_KTPD.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00209::MASTER;
using vek::test::FrameTest;

namespace {

// Checks the demo price register against the dimension register, then starts the quantity and
// price form on the demo contract and reads the price it shows. The data files are written first,
// then the position and the hand-over file, and only then is the form loaded. The fixture owns the
// form, while the frame's master pointer merely refers to it.
class DemoDataTest : public FrameTest {
 protected:
  // The pointer is cleared before the form is destroyed, and both before the base fixture is torn
  // down, so the frame is never left with a dangling master.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(DemoDataTest, PricesOfTheDemoProductsAndTheRepresentedCustomer) {
  QString error;
  ASSERT_TRUE(demo::CreateDataFiles(&error)) << error.toStdString();
  ASSERT_TRUE(demo::WriteSettingsFiles(&error) && demo::WriteCompany(&error) && demo::WriteCustomers(&error) &&
              demo::WritePackageCodes(&error) && demo::WritePackageChangeCodes(&error) &&
              demo::WriteContractSelection(&error) && demo::WriteProductSteps(&error) &&
              demo::WriteQuantityPriceStep(&error))
      << error.toStdString();
  QStringList prices = test::StoredRecords("D:\\VEKDATA\\WUT\\WUT-PRIS.BTR");
  for (const QString& d : test::StoredRecords("D:\\VEKDATA\\WUT\\WUT-DSNA.BTR")) {
    const QString product = d.mid(3, 8), size = d.mid(11, 10);
    // A product needs a price under both lists, N and L, each with the codes 0 and 3.
    for (const QString list : {"N0", "N3", "L0", "L3"}) {
      // The price key orders the parts differently from the dimension key. F0200100 with size
      // 0002200095 and list N0 becomes 001SE, F, N0, 00100, 02 and 0002200095.
      const QString key = "001SE" + product.left(1) + list + product.mid(3, 5) + product.mid(1, 2) + size;
      EXPECT_TRUE(std::any_of(prices.begin(), prices.end(), [&](const QString& p) { return p.startsWith(key); }))
          << key.toStdString();
    }
  }

  // Position 001 of contract 004721 as the packaging step inserts it.
  const QString position = test::RecordText(kContractPositionRecordLength, {{1, "001K004721001"},
                                                                            {14, "F02 45.0120.00010000"},
                                                                            {44, "0004500120"},
                                                                            {353, "0"}});
  ASSERT_TRUE(demo::Load("\\QEM\\QEM-KTPD.BTR", {ToCp1252(position)}, &error)) << error.toStdString();
  AUTOLOAD_SetProgramName("VEK00209");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.callingProgram = "VEK00208";
  r.programToStart = "VEK00209";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit("004721001001", 60);
  r.parameterKind = "J";
  // Quantity unit M3, price unit M3 and one decimal.
  r.freeText = "M3M31";
  r.extraParameter = "F0200100000004500120";
  short status = 0;
  LINKAREA_Write(status);
  ASSERT_EQ(status, 0);
  // The area is emptied once the file is written, so the values have to reach the form through the
  // file.
  LinkArea() = LinkAreaRecord();
  form_ = std::make_unique<MASTER>();
  Frame().master = form_.get();
  form_->show();
  form_->activateWindow();
  (void)QTest::qWaitForWindowActive(form_.get(), 2000);
  // Called directly after the form is registered with the frame and shown, since its loading may
  // report dialogs or set the focus.
  form_->Form_Load();
  QStringList texts;
  for (const ShownDialog& d : Shown()) texts << d.text;
  ASSERT_EQ(ended, 0) << texts.join('|').toStdString();
  EXPECT_TRUE(Shown().isEmpty()) << texts.join('|').toStdString();
  // The label shows the customer's own class; the list price is class 3 of 000292.
  EXPECT_EQ(form_->LblPnmmr->text(), "1");
  // The list price is checked after a quantity has been entered and confirmed.
  QTest::mouseClick(form_->CmdNmr[5], Qt::LeftButton);
  QTest::mouseClick(form_->CmdSpara, Qt::LeftButton);
  EXPECT_EQ(form_->LblKpris->text(), "2550.00");
}

}  // namespace
