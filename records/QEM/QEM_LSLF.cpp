/*
 * Converts a specification's length distribution between the record buffer and the program's
 * shared record, and gives access to single slots inside it. The slot functions work on the
 * unpacked field only, so a changed quantity needs a pack before the write.
 */
#include "records/QEM/QEM_LSLF.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = SpecLengthDistributionRecord;

// The 45 slot quantities are held as one field of 45 * 9 = 405 characters, from 49 to 453.
const RecordLayout<R> kLayout(kSpecLengthRecordLength, {
    {1, 3, &R::companyCode},       {4, 1, &R::recordKind},        {5, 6, &R::contractNumber},
    {11, 3, &R::positionNumber},   {14, 3, &R::callOffNumber},    {17, 3, &R::callOffPosition},
    {20, 6, &R::specNumber},       {26, 2, &R::noteNumber},       {28, 1, &R::speciesCode},
    {29, 2, &R::qualityCode},      {31, 5, &R::nominalThickness}, {36, 5, &R::nominalWidth},
    {41, 5, &R::executionCode},    {46, 2, &R::moistureCode},     {48, 1, &R::value48},
    {49, 405, &R::slotQuantities}, {454, 4, &R::value454},        {458, 4, &R::value458},
    {462, 2, &R::value462},        {464, 1, &R::executionClass},  {465, 9, &R::total},
    {474, 9, &R::carried474},      {483, 12, &R::carried483},     {495, 4, &R::userSignature},
    {499, 8, &R::changeDate},
});

}  // namespace

SpecLengthDistributionRecord& QemLslf() { return ProgramRecord<SpecLengthDistributionRecord>(); }

void QEM_LSLF_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-LSLF.BTR", channel, status);
}

void QEM_LSLF_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemLslf());
}

void QEM_LSLF_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemLslf())); }

void QEM_LSLF_Clear() { kLayout.Clear(QemLslf()); }

// Slot 3 starts at 9 * 2 + 1 = 19 within the field, which is column 67 of the record; slot 45
// covers 397 to 405.
QString QEM_LSLF_SlotQuantity(int j) { return Cut(QemLslf().slotQuantities, 9 * (j - 1) + 1, 9); }

// Leaves the total as it is; a caller that changes a slot has to bring the total into line itself.
void QEM_LSLF_SetSlotQuantity(int j, const QString& quantity) {
  Put(QemLslf().slotQuantities, 9 * (j - 1) + 1, 9, quantity);
}

}  // namespace vek
