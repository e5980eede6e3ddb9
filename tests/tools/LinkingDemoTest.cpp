// The linking operations on the demo workstation: its packages in the three stores are
// priced from the wood price list and linked, and contract 004701 has a position for them.
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "tests/programs/VEK00106/linkpeer/LinkSetup.h"
#include "tests/records/RecordText.h"
#include "tests/tools/DemoFrameTest.h"

using namespace vek;

namespace {

// Takes one package from each store through reading, field taking, pricing and linking, then looks
// for the contract position of the last package's product. The steps work on one shared LinkState,
// so their order matters: the fields are taken from the record just read, and price and link
// follow. The state is reset between the linking half and the contract half.
class LinkingDemoTest : public test::DemoFrameTest {};

TEST_F(LinkingDemoTest, DemoPackagesArePricedLinkedAndFindTheirContractPosition) {
  ASSERT_NO_FATAL_FAILURE(BuildDemoFor("VEK00106"));
  short status = 0;
  ASSERT_TRUE(test::OpenLinkFiles());
  VEK00106::LinkState& s = VEK00106::State();
  s.priceListCode = "  ";
  WUT_UFKD_Open(s.channels->executionCodes, status);
  ASSERT_EQ(status, 0);
  s.species = "F";
  s.execution = "00100";
  VEK00106::ReadExecutionCode(status);
  ASSERT_EQ(status, 0);
  // Set after the execution code is read, so that the read cannot overwrite the zero.
  WutUfkd().widthAllowance = "0";

  for (const char* store : {"M", "F", "H"}) {
    SCOPED_TRACE(store);
    s.store = store;
    s.packageNumber = "010601";
    s.suffix = "0001";
    s.packageCompany = "001";
    // Company 001, number 010601 and suffix 0001 joined, 3 + 6 + 4 = 13 characters: the package
    // that the state fields above name in parts.
    QString key = "0010106010001", description;
    const PackageStoreOps& ops = *StoreOpsOf(store);
    // store is a plain character pointer; it is made a QString so that == compares the text and
    // not the address.
    if (QString(store) == "M") WUTLPSXL_ReadIntermediatePackage(s.channels->storeM, key, description, 1, status);
    if (QString(store) == "F") WUTLPSXL_ReadFinishedPackage(s.channels->storeF, key, description, 1, status);
    if (QString(store) == "H") WUTLPSXL_ReadPlaningPackage(s.channels->storeH, key, description, 1, status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(Cut(ops.record().lengthCountBlock, 1, 4).trimmed().isEmpty());
    if (QString(store) == "M") VEK00106::VEK00106_TakeMlPackageFields();
    if (QString(store) == "F") VEK00106::VEK00106_TakeFlPackageFields();
    if (QString(store) == "H") VEK00106::VEK00106_TakeHlPackageFields();
    s.customerBound = true;
    VEK00106::VEK00106_ReadPackagePrice(store);
    EXPECT_EQ(s.price, "   2450.00");
    VEK00106::VEK00106_LinkPackage(status);
    EXPECT_EQ(status, 0);
  }
  // The loop links one package in each of its three passes, hence three records.
  EXPECT_EQ(test::StoredRecords(test::Workstation::DataPath("\\QEM\\QEM-KIPR.BTR")).size(), 3);

  // The contract side finds position 009 of contract 004701 for the same product.
  VEK00106::LinkState kept = s;
  // s refers to the shared state, so the copy in kept has to be taken before ResetState. It
  // carries the product of the H package, the loop's last, over to the new state.
  BTRWRARD_CloseAll();
  VEK00106::ResetState(true);
  VEK00106::LinkState& k = VEK00106::State();
  k.company = "001";
  k.contractNumber = "004701";
  k.store = "F";
  k.species = kept.species;
  k.quality = kept.quality;
  k.nominalThickness = kept.nominalThickness;
  k.nominalWidth = kept.nominalWidth;
  k.execution = kept.execution;
  k.moisture = kept.moisture;
  QEM_KTPD_Open(k.channels->contractPositions, status);
  ASSERT_EQ(status, 0);
  QEM_KTLF_Open(k.channels->contractLengths, status);
  ASSERT_EQ(status, 0);
  short count = 0;
  VEK00106::VEK00204_FindContractPosition(count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(k.contractPosition, "009");
  EXPECT_EQ(k.positionQuantityUnit, "M3");
}

}  // namespace
