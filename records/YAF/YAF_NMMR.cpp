/*
 * Moves number series entries between the shared record buffer and the program's one
 * NumberSeriesRecord, with a single column table serving both directions. A read is followed by
 * Unpack, a write is preceded by Pack, and Clear empties the fields in between.
 */
#include "records/YAF/YAF_NMMR.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = NumberSeriesRecord;

// Start column counted from 1, width, field. Each entry begins where the one before ends, and the
// last gives the record length: 37 + 8 - 1 = 44.
const RecordLayout<R> kLayout(kNumberSeriesRecordLength, {
    {1, 3, &R::companyCode},     {4, 1, &R::kind},           {5, 6, &R::number},
    {11, 2, &R::countryCode},    {13, 3, &R::customerGroup}, {16, 15, &R::customerIdentity},
    {31, 1, &R::systemCode},     {32, 1, &R::flag},          {33, 4, &R::userSignature},
    {37, 8, &R::date},
});

}  // namespace

NumberSeriesRecord& YafNmmr() { return ProgramRecord<NumberSeriesRecord>(); }

void YAF_NMMR_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\YAF\\YAF-NMMR.BTR", channel, status);
}

void YAF_NMMR_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), YafNmmr());
}

void YAF_NMMR_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(YafNmmr())); }

void YAF_NMMR_Clear() { kLayout.Clear(YafNmmr()); }

}  // namespace vek
