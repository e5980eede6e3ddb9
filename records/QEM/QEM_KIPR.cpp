/*
 * Converts a customer-bound package between the record buffer and the program's single record of
 * this type. Open comes first, then Unpack after a successful read, or Clear, filling and Pack
 * before a new record is written.
 */
#include "records/QEM/QEM_KIPR.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CustomerPackageRecord;

// The package number at 28 stands before the suffix at 34, the reverse of QEM_KIPN, so the two
// keys cannot share one prepared string. Here the key is 3 + 2 + 3 + 15 + 3 + 1 + 6 + 4 = 37
// characters.
const RecordLayout<R> kLayout(kCustomerBoundRecordLength, {
    {1, 3, &R::companyCode},       {4, 2, &R::customerCountry},   {6, 3, &R::customerGroup},
    {9, 15, &R::customerIdentity}, {24, 3, &R::packageCompany},   {27, 1, &R::storeCode},
    {28, 6, &R::packageNumber},    {34, 4, &R::packageSuffix},    {38, 1, &R::species},
    {39, 2, &R::quality},          {41, 5, &R::nominalThickness}, {46, 5, &R::nominalWidth},
    {51, 5, &R::actualThickness},  {56, 5, &R::actualWidth},      {61, 5, &R::execution},
    {66, 2, &R::moisture},         {68, 6, &R::specNumber},       {74, 8, &R::linkDate},
    {82, 18, &R::carried82},       {100, 4, &R::userSignature},   {104, 8, &R::createdDate},
});

}  // namespace

CustomerPackageRecord& QemKipr() { return ProgramRecord<CustomerPackageRecord>(); }

void QEM_KIPR_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-KIPR.BTR", channel, status);
}

void QEM_KIPR_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemKipr());
}

void QEM_KIPR_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemKipr())); }

void QEM_KIPR_Clear() { kLayout.Clear(QemKipr()); }

}  // namespace vek
