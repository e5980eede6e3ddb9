// The demo workstation's invoice data holds only what a real system could: each listed
// specification position linked to a package carries the volume the package has once the
// store's lookup has prepared and normalised it, and is in the price unit its customer's
// extra record gives.
#include <QSet>
#include <gtest/gtest.h>

#include "frame/BTRSUBIO.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/WUTLPSXL.h"
#include "shared/YAFPREHK.h"
#include "tests/records/RecordText.h"
#include "tests/support/Workstation.h"
#include "tests/tools/DemoFrameTest.h"

using namespace vek;

namespace {

// Checks stored specification positions against what the programs' own lookups give for the same
// package and customer. It first maps each specification to its customer, then walks the
// positions, reading for each listed one its package and its customer's extra record. The unpack
// calls go through one shared record buffer and one program record per file, so each result is
// used or copied before the next record is unpacked.
class DemoDataConsistencyTest : public test::DemoFrameTest {};

TEST_F(DemoDataConsistencyTest, InvoicePositionsCarryTheirPackagesVolumeAndTheirCustomersPriceUnit) {
  ASSERT_NO_FATAL_FAILURE(BuildDemoFor("VEK00602"));
  short status = 0;

  // Each file is opened on a channel of its own, and the later reads name the file by that
  // channel.
  constexpr short kLengths = 2, kChannelM = 3, kChannelF = 4, kChannelH = 5, kExtras = 6;
  const std::pair<void (*)(short, short&), short> files[] = {{WUT_LFID_Open, kLengths}, {WUT_PSML_Open, kChannelM},
                                                             {WUT_PSFL_Open, kChannelF},  {WUT_PSHL_Open, kChannelH},
                                                             {YAF_XTRA_Open, kExtras}};
  for (const auto& [open, channel] : files) {
    open(channel, status);
    ASSERT_EQ(status, 0) << channel;
  }
  LinkArea().companyCode = demo::kDemoCompany;
  QString tableIdentity;
  WUTLFTAB_ReadLengthTable(kLengths, tableIdentity, status);
  ASSERT_EQ(status, 0);

  // The customer of each specification, by its key (company, kind, number).
  QHash<QString, QString> customers;
  for (const QString& text : test::StoredRecords(test::Workstation::DataPath("\\QEM\\QEM-LSHD.BTR"))) {
    RecordBuffer() = Fit(text, kRecordBufferSize);
    QEM_LSHD_Unpack();
    const DeliverySpecHeadRecord& h = QemLshd();
    // The value is the tail of the extra record's key: with the company in front it is used as it
    // stands in the read below.
    customers[h.companyCode + h.recordKind + h.specNumber] = h.customerCountry + h.customerGroup + h.customerIdentity;
  }

  // Specification, note and position of the invoices' linked positions.
  QSet<QString> rows = {"0006110101", "0006110102", "0006120101", "0006130101", "0006310101",
                        "0006310102", "0006310103", "0006310104", "0006320101"};
  for (const QString& text : test::StoredRecords(test::Workstation::DataPath("\\QEM\\QEM-LSPD.BTR"))) {
    RecordBuffer() = Fit(text, kRecordBufferSize);
    QEM_LSPD_Unpack();
    // A copy, not a reference, so the row keeps its values whatever the lookups below do to the
    // shared record.
    const DeliverySpecPositionRecord r = QemLspd();
    const PackageStoreOps* store = StoreOpsOf(r.storeCode);
    // remove is true only for a listed row and strikes it off, so whatever is left in the set at
    // the end was never found in the file.
    if (!rows.remove(r.specNumber + r.noteNumber + r.positionNumber)) continue;
    // Comes after the filter: positions outside the list may lack a known store.
    ASSERT_NE(store, nullptr);
    const QString spec = r.companyCode + r.recordKind + r.specNumber;
    SCOPED_TRACE((spec + " " + r.noteNumber + "/" + r.positionNumber + " " + r.storeCode + r.packageNumber +
                  r.packageSuffix)
                     .toStdString());

    QString key = Fit(r.packageCompany, 3) + Fit(r.packageNumber, 6) + Fit(r.packageSuffix, 4), description;
    // Starts as a failure, so a store that matches none of the three branches is caught by the
    // check below.
    status = 1;
    if (store->store == kStoreM) WUTLPSXL_ReadIntermediatePackage(kChannelM, key, description, 0, status);
    if (store->store == kStoreF) WUTLPSXL_ReadFinishedPackage(kChannelF, key, description, 0, status);
    if (store->store == kStoreH) WUTLPSXL_ReadPlaningPackage(kChannelH, key, description, 0, status);
    ASSERT_EQ(status, 0);
    // Compared as numbers, so a difference in padding or trailing zeros does not count.
    EXPECT_DOUBLE_EQ(store->record().nominalVolume.toDouble(), r.volume.toDouble())
        << store->record().nominalVolume.toStdString() << " / " << r.volume.toStdString();

    ASSERT_TRUE(customers.contains(spec));
    BTRSUBIO_Read(Fit(r.companyCode, 3) + customers[spec], kExtras, 0, 0, status);
    ASSERT_EQ(status, 0);
    YAF_XTRA_Unpack();
    QString quantityText, priceText, quantityCode, priceCode;
    // Takes no customer as argument, so the right extra record has to be unpacked just before.
    YAFPREHK_UnitCodes(quantityText, priceText, quantityCode, priceCode);
    EXPECT_EQ(priceText, r.unit);
  }
  EXPECT_TRUE(rows.isEmpty()) << rows.values().join(' ').toStdString();
}

}  // namespace
