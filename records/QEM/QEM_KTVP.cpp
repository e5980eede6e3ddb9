/*
 * Moves contract price records between the shared record buffer and the program's one price
 * record. Reading means unpacking after the read; saving means packing before the write. The use
 * count and price number are plain text here, and nothing in this code counts or assigns them.
 */
#include "records/QEM/QEM_KTVP.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ContractPriceRecord;

// The first 30 characters (3 + 1 + 6 + 20) name company, kind, contract and product, and the price
// number is the 31st, so the prices of one product in a contract differ only in the key's last
// character.
const RecordLayout<R> kLayout(kContractPriceRecordLength, {
    {1, 3, &R::companyCode},       {4, 1, &R::recordKind},      {5, 6, &R::contractNumber},
    {11, 1, &R::speciesCode},      {12, 2, &R::qualityCode},    {14, 5, &R::nominalThickness},
    {19, 5, &R::nominalWidth},     {24, 5, &R::executionCode},  {29, 2, &R::moistureCode},
    {31, 1, &R::priceNumber},      {32, 1, &R::priceUnitCode},  {33, 2, &R::priceUnit},
    {35, 10, &R::ownUnitPrice},    {45, 3, &R::useCount},       {48, 11, &R::value48},
    {59, 4, &R::userSignature},    {63, 8, &R::creationDate},
});

}  // namespace

ContractPriceRecord& QemKtvp() { return ProgramRecord<ContractPriceRecord>(); }

void QEM_KTVP_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-KTVP.BTR", channel, status);
}

void QEM_KTVP_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemKtvp());
}

void QEM_KTVP_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemKtvp())); }

void QEM_KTVP_Clear() { kLayout.Clear(QemKtvp()); }

}  // namespace vek
