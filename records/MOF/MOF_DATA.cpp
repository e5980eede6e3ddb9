/*
 * Moves the 51-character shipping code record between the shared record buffer and the fields of
 * MofData(), with one layout table behind unpack, pack and clear.
 */
#include "records/MOF/MOF_DATA.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ShippingCodeRecord;

// Each entry is start (counted from 1), length and field. The entries join without gaps, and the
// last one, 44 with 8 characters, ends at 51, the record length.
const RecordLayout<R> kLayout(kShippingCodeRecordLength, {
    {1, 4, &R::codeKey},      {5, 7, &R::value},     {12, 3, &R::currencyCode},
    {15, 2, &R::flags},       {17, 20, &R::name},    {37, 1, &R::invoiceCode},
    {38, 2, &R::carried38},   {40, 4, &R::carried40}, {44, 8, &R::carried44},
});

}  // namespace

ShippingCodeRecord& MofData() { return ProgramRecord<ShippingCodeRecord>(); }

void MOF_DATA_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\MOF\\MOF-DATA.BTR", channel, status);
}

void MOF_DATA_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), MofData());
}

void MOF_DATA_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(MofData())); }

void MOF_DATA_Clear() { kLayout.Clear(MofData()); }

}  // namespace vek
