// The demo workstation's customer that writes language 2: the packaging step lists its
// package types and packaging in that language and inserts the position of its contract.
#include <QTest>
#include <gtest/gtest.h>

#include "programs/VEK00208/MASTER.h"
#include "records/QEM/QEM_KTPD.h"
#include "tests/programs/VEK00206/ProductStepFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using namespace vek::test;

namespace {

// Fills the demo data files through the demo writers, starts the packaging form on them, clicks it
// through its fields and compares the lists and the inserted position. The base fixture supplies
// the start, the clicks and the reading of stored records; this class adds only the program name.
// The writers run before Start, so the form finds the registers when its lists are compared.
class DemoDataTest : public ProductStepTest<VEK00208::MASTER> {
 protected:
  QString ProgramName() const override { return "VEK00208"; }
};

TEST_F(DemoDataTest, TheLanguageTwoCustomersListsAndPosition) {
  QString error;
  ASSERT_TRUE(demo::CreateDataFiles(&error)) << error.toStdString();
  ASSERT_TRUE(demo::WriteSettingsFiles(&error) && demo::WriteCompany(&error) && demo::WriteCountryCodes(&error) &&
              demo::WriteCustomerGroups(&error) && demo::WriteCustomers(&error) && demo::WritePackageCodes(&error) &&
              demo::WritePackageChangeCodes(&error) && demo::WriteProductSteps(&error) &&
              demo::WritePackagingLanguages(&error))
      << error.toStdString();

  // After the contract number come three blanks in the call-off's place and then position 001.
  VEK00208::MASTER& m = Start(QString(demo::kLanguageTwoContract) + "   001", "F0200100000002200095", "M3ST1");
  ASSERT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
  EXPECT_EQ(m.Language(), "2");
  EXPECT_EQ(m.LblIdent->text().trimmed(), demo::kLanguageTwoCustomer);
  const QString optional = "0 " + Fit("VALFRITT", 20);
  EXPECT_EQ(Items(m.CboPtyp),
            QStringList({"0 " + Fit("OPTIONAL", 20), "A " + Fit("PALLET", 20), "B " + Fit("BUNDLE", 20)}));
  EXPECT_EQ(Items(m.CboEtyp), QStringList({optional, "P " + Fit("PLASTIC", 20), "W " + Fit("PAPER", 20)}));
  EXPECT_EQ(Items(m.CboBtyp), QStringList({optional, "S " + Fit("STEEL STRAP", 20)}));

  // Each [Upp] takes the first code after entry 0: A, P and S. The count 6 has one digit, so it
  // needs its own [Klart].
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdNmr[6]);
  Click(m.CmdSpara);
  ASSERT_TRUE(m.CmdKlar->hasFocus());
  Click(m.CmdKlar);
  EXPECT_EQ(ended, 1);
  QString position;
  for (const QString& p : StoredRecords(QemPath("QEM-KTPD.BTR")))
    if (p.startsWith(QString(demo::kDemoCompany) + "K" + demo::kLanguageTwoContract + "001")) position = p;
  // The count is left-justified in two columns. Columns 374 to 376 hold the three chosen codes.
  EXPECT_EQ(Cut(position, 354, 2), "6 ");
  EXPECT_EQ(Cut(position, 374, 3), "APS");
  EXPECT_EQ(WrittenProgram(), "VEK00209");
}

}  // namespace
