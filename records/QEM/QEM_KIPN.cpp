/*
 * Carries a customer's package registration between the record buffer and the program's one record
 * of this type. Unpack and Pack share the table below, so a field goes back to the characters it
 * came from.
 */
#include "records/QEM/QEM_KIPN.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CustomerPackageNumberRecord;

// The first seven entries are the key: 3 + 2 + 3 + 15 + 1 + 4 + 6 = 34 characters. Swapping suffix
// and number would still fill 34 but give a different key, so existing records would no longer be
// found under it.
const RecordLayout<R> kLayout(kCustomerPackageRecordLength, {
    {1, 3, &R::packageCompany},     {4, 2, &R::customerCountry},   {6, 3, &R::customerGroup},
    {9, 15, &R::customerIdentity},  {24, 1, &R::storeCode},        {25, 4, &R::packageSuffix},
    {29, 6, &R::packageNumber},     {35, 9, &R::printedIdentity},  {44, 1, &R::carried44},
    {45, 1, &R::volumeCode},        {46, 1, &R::package28},        {47, 6, &R::orderNumber},
    {53, 2, &R::package489},        {55, 6, &R::carried55},        {61, 1, &R::package67},
    {62, 8, &R::carried62},         {70, 1, &R::flag492},          {71, 6, &R::specNumber},
    {77, 8, &R::linkDate},          {85, 2, &R::noteNumber},       {87, 8, &R::firstNoteDate},
    {95, 1, &R::hasNote},           {96, 2, &R::carried96},        {98, 1, &R::packageKind},
    {99, 1, &R::kind99},            {100, 1, &R::flag488},         {101, 1, &R::printed},
    {102, 1, &R::seen494},          {103, 1, &R::flag494},         {104, 1, &R::carried104},
    {105, 1, &R::bindingCode},      {106, 6, &R::carried106},      {112, 2, &R::carried112},
    {114, 4, &R::userSignature},    {118, 8, &R::createdDate},
});

}  // namespace

CustomerPackageNumberRecord& QemKipn() { return ProgramRecord<CustomerPackageNumberRecord>(); }

void QEM_KIPN_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-KIPN.BTR", channel, status);
}

void QEM_KIPN_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemKipn());
}

void QEM_KIPN_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemKipn())); }

// Only the fields are blanked; the buffer holds the previous record until Pack runs.
void QEM_KIPN_Clear() { kLayout.Clear(QemKipn()); }

}  // namespace vek
