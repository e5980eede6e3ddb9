/*
 * Translates delivery addresses between the frame's record buffer and named fields. After a
 * successful read, YAF_ADRS_Unpack fills the program's record, which callers reach through
 * YafAdrs(). Packing goes the other way and uses the same layout table.
 */
#include "records/YAF/YAF_ADRS.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = DeliveryAddressRecord;

// Each entry gives a 1-based start, a length and a field, and begins where the one before ends: 24
// + 9 = 33. The last covers 245 to 252.
const RecordLayout<R> kLayout(kDeliveryAddressRecordLength, {
    {1, 3, &R::companyCode}, {4, 2, &R::countryCode}, {6, 3, &R::customerGroup}, {9, 15, &R::customerIdentity},
    {24, 9, &R::addressNumber}, {33, 30, &R::name}, {63, 25, &R::extraLine1}, {88, 25, &R::extraLine2},
    {113, 25, &R::street}, {138, 25, &R::postalTown}, {163, 20, &R::country}, {183, 20, &R::carried183},
    {203, 20, &R::carried203}, {223, 18, &R::carried223}, {241, 4, &R::userSignature}, {245, 8, &R::changeDate}
});

}  // namespace

DeliveryAddressRecord& YafAdrs() { return ProgramRecord<DeliveryAddressRecord>(); }

void YAF_ADRS_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\YAF\\YAF-ADRS.BTR", channel, status); }

void YAF_ADRS_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), YafAdrs());
}

// Overwrites the buffer that other record files also use, so unpack whatever was read into it
// first.
void YAF_ADRS_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(YafAdrs())); }

void YAF_ADRS_Clear() { kLayout.Clear(YafAdrs()); }

}  // namespace vek
