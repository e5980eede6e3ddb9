// The demo workstation's contract invoices as the contract side of the invoice positions
// program opens and builds them.
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00602/MASTER.h"
#include "records/QEM/QEM_FTPD.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/Workstation.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00602::MASTER;
using vek::test::FrameTest;

namespace {

class ContractPositionsDemoTest : public FrameTest {
 protected:
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  MASTER& Open(const QString& invoice) {
    if (form_) {
      Frame().master = nullptr;
      form_.reset();
      BTRWRARD_CloseAll();
    }
    AUTOLOAD_SetProgramName("VEK00702");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.programToStart = "VEK00702";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit(invoice, 60);
    r.returnToProgram = "VEK00000";
    short status = 0;
    LINKAREA_Write(status);
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }
  // Own and currency price of each stored position of the invoice.
  static QStringList Prices(const QString& invoice) {
    QStringList out;
    for (const QString& p : test::StoredRecords(test::Workstation::DataPath("\\QEM\\QEM-FTPD.BTR")))
      if (p.startsWith("001F" + invoice)) out << Cut(p, 110, 10) + "|" + Cut(p, 76, 10);
    return out;
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(ContractPositionsDemoTest, BothContractInvoicesBuildAtTheirPrices) {
  QString error;
  for (auto step : {demo::WriteSettingsFiles, demo::CreateDataFiles, demo::WriteCompany, demo::WriteCountryCodes,
                    demo::WriteCustomers, demo::WritePackageCodes, demo::WriteInvoiceRegistration,
                    demo::WriteContractInvoicePositions})
    ASSERT_TRUE(step(&error)) << error.toStdString();

  MASTER& m = Open("000724");
  EXPECT_TRUE(Shown().isEmpty()) << Shown().value(0).text.toStdString();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(m.LblKtnmr->text(), "000720");
  EXPECT_EQ(m.LblIndex->text(), "3");
  // Two thirds of the counted account's value above the excess limit: 5.13 m3 x 1800.
  EXPECT_EQ(m.LblNetto->text(), "       3078.00");
  EXPECT_EQ(m.LblBokat->text(), "1");  // the account records read, hidden
  m.CmdKlar_Click();
  EXPECT_TRUE(m.CmdNext->isEnabled()) << Shown().value(0).text.toStdString();
  // Priced in own currency, in euro and without a price.
  EXPECT_EQ(Prices("000724"), QStringList({"   2450.00|    221.72", "   2431.00|    220.00", "      0.00|      0.00"}));

  MASTER& callOff = Open("000725");
  EXPECT_EQ(ended, 0) << Shown().value(0).text.toStdString();
  callOff.CmdKlar_Click();
  EXPECT_TRUE(callOff.CmdNext->isEnabled()) << Shown().value(0).text.toStdString();
  EXPECT_EQ(Prices("000725"), QStringList({"   2350.00|   2350.00"}));
}

}  // namespace
