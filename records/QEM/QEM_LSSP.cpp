/*
 * Converts the sums records of a delivery specification between the record buffer and the
 * program's shared record, and steps their package counters. Stepping changes only the text passed
 * in, so a counter in the record still has to be packed before a write.
 */
#include "records/QEM/QEM_LSSP.h"

#include <algorithm>

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = DeliverySpecSumRecord;

// The entries run without a gap to 136 + 8 - 1 = 143. The two values at 108 and 114 are the ones
// the position index can take over as its sum values, and both package counters, at 51 and 104,
// are three characters wide.
const RecordLayout<R> kLayout(kSpecSumRecordLength, {
    {1, 3, &R::companyCode},          {4, 1, &R::recordKind},           {5, 6, &R::specNumber},
    {11, 1, &R::sumKind},             {12, 1, &R::species},             {13, 2, &R::quality},
    {15, 5, &R::nominalThickness},    {20, 5, &R::nominalWidth},        {25, 5, &R::execution},
    {30, 2, &R::moisture},            {32, 2, &R::sortUnit},            {34, 4, &R::lengthPart},
    {38, 1, &R::priceNumber},         {39, 5, &R::actualThickness},     {44, 5, &R::actualWidth},
    {49, 1, &R::unitNumber},          {50, 1, &R::storeCode},           {51, 3, &R::packageCount},
    {54, 2, &R::unit},                {56, 3, &R::sharePercent},        {59, 1, &R::flag59},
    {60, 8, &R::quantity},            {68, 1, &R::carried68},           {69, 8, &R::secondQuantity},
    {77, 2, &R::code77},              {79, 10, &R::unitPrice},          {89, 6, &R::contractNumber},
    {95, 3, &R::contractPosition},    {98, 3, &R::calloffNumber},       {101, 3, &R::calloffPosition},
    {104, 3, &R::secondPackageCount}, {107, 1, &R::contractMark},       {108, 6, &R::calloffValue108},
    {114, 6, &R::calloffValue114},    {120, 5, &R::value120},           {125, 4, &R::length},
    {129, 2, &R::lengthSlot},         {131, 1, &R::carried131},         {132, 4, &R::userSignature},
    {136, 8, &R::changeDate},
});

}  // namespace

DeliverySpecSumRecord& QemLssp() { return ProgramRecord<DeliverySpecSumRecord>(); }

void QEM_LSSP_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-LSSP.BTR", channel, status);
}

void QEM_LSSP_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemLssp());
}

void QEM_LSSP_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemLssp())); }

void QEM_LSSP_Clear() { kLayout.Clear(QemLssp()); }

// Adds the signed step and limits the result to 0 through 999, because a fourth digit or a minus
// sign has no place in the three-character field. "  9" stepped by 1 becomes " 10", "999" stepped
// by 1 stays "999", and "  0" stepped by -1 stays "  0".
void QEM_LSSP_StepCounter(QString& counter, short sign) {
  const long long value = std::clamp(static_cast<long long>(Val(counter)) + sign, 0LL, 999LL);
  counter = QString::number(value).rightJustified(3, QChar(' '));
}

}  // namespace vek
