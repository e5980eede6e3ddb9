/*
 * Moves one summed invoice line between the record buffer and the program's single record of this
 * type, both directions using one position table. After a read, Unpack fills the fields; after
 * changes, Pack has to run before the buffer is written, or the file gets the old characters.
 * Clear touches the fields and not the buffer, so a new line goes through Clear, filling and then
 * Pack.
 */
#include "records/QEM/QEM_FTSP.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = InvoiceSpecSumRecord;

// An entry is start, width and field, counted from 1, and each starts where the one before ends:
// quantity at 213 with 8 is followed by 221. The last, 245 with 8, ends at 252, the record length.
// Widening a field therefore means moving every later start and the length constant with it.
const RecordLayout<R> kLayout(kInvoiceSpecSumRecordLength, {
    {1, 3, &R::companyCode},          {4, 1, &R::recordKind},          {5, 6, &R::invoiceNumber},
    {11, 1, &R::lineKind},            {12, 1, &R::species},            {13, 5, &R::nominalThickness},
    {18, 5, &R::nominalWidth},        {23, 2, &R::quality},            {25, 5, &R::execution},
    {30, 2, &R::moisture},            {32, 2, &R::priceUnit},          {34, 4, &R::lengthPart},
    {38, 1, &R::priceNumber},         {39, 1, &R::storeCode},          {40, 3, &R::positionCount},
    {43, 3, &R::limitPercent},        {46, 1, &R::unitNumber},         {47, 10, &R::currencyPrice},
    {57, 1, &R::currencyFlag},        {58, 2, &R::currencyCode},       {60, 7, &R::exchangeRate},
    {67, 3, &R::currencyName},        {70, 10, &R::ownPrice},          {80, 5, &R::discountPercent},
    {85, 14, &R::ownDeduction},       {99, 14, &R::currencyDeduction}, {113, 14, &R::currencyNet},
    {127, 14, &R::ownNet},            {141, 14, &R::rateDifference},   {155, 14, &R::currencyVat},
    {169, 14, &R::ownVat},            {183, 14, &R::currencyDiscount}, {197, 14, &R::ownDiscount},
    {211, 1, &R::digit211},           {212, 1, &R::carried212},        {213, 8, &R::quantity},
    {221, 1, &R::carried221},         {222, 8, &R::secondQuantity},    {230, 2, &R::unitCode},
    {232, 1, &R::flag232},            {233, 1, &R::flag233},           {234, 1, &R::flag234},
    {235, 1, &R::flag235},            {236, 1, &R::flag236},           {237, 1, &R::priceEntryCode},
    {238, 1, &R::flag238},            {239, 2, &R::lengthSlot},        {241, 4, &R::userSignature},
    {245, 8, &R::changeDate},
});

}  // namespace

InvoiceSpecSumRecord& QemFtsp() { return ProgramRecord<InvoiceSpecSumRecord>(); }

void QEM_FTSP_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-FTSP.BTR", channel, status);
}

void QEM_FTSP_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemFtsp());
}

void QEM_FTSP_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemFtsp())); }

void QEM_FTSP_Clear() { kLayout.Clear(QemFtsp()); }

}  // namespace vek
