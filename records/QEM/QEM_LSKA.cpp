/*
 * Converts the specification-contract link between the record buffer and the program's one shared
 * record, using a single layout table for both directions.
 */
#include "records/QEM/QEM_LSKA.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = SpecContractLinkRecord;

// The 16-character key is 3 + 1 + 6 + 6, with the contract part ahead of the specification number,
// so the links of one contract lie together.
const RecordLayout<R> kLayout(kSpecContractLinkLength, {
    {1, 3, &R::companyCode}, {4, 1, &R::recordKind}, {5, 6, &R::contractPart}, {11, 6, &R::specNumber},
    {17, 3, &R::callOffPart}, {20, 1, &R::certification}, {21, 1, &R::certificationActive},
    {22, 4, &R::userSignature}, {26, 8, &R::changeDate}
});

}  // namespace

SpecContractLinkRecord& QemLska() { return ProgramRecord<SpecContractLinkRecord>(); }

void QEM_LSKA_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-LSKA.BTR", channel, status); }

void QEM_LSKA_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemLska());
}

void QEM_LSKA_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemLska())); }

void QEM_LSKA_Clear() { kLayout.Clear(QemLska()); }

}  // namespace vek
