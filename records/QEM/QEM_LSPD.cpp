/*
 * Converts the positions of a delivery specification between the record buffer and the program's
 * shared record. The position index takes its key and most of its contents from that same record,
 * so whatever was last unpacked or filled in here decides which index entry is built.
 */
#include "records/QEM/QEM_LSPD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = DeliverySpecPositionRecord;

// The key ends with the package suffix at 22 + 4 - 1 = 25. Note and position number come before
// the package, which gives the reading order by note and position. Quality precedes the thickness
// here, while the position index has it behind the width.
const RecordLayout<R> kLayout(kSpecPositionRecordLength, {
    {1, 3, &R::companyCode},         {4, 1, &R::recordKind},         {5, 6, &R::specNumber},
    {11, 2, &R::noteNumber},         {13, 2, &R::positionNumber},    {15, 1, &R::storeCode},
    {16, 6, &R::packageNumber},      {22, 4, &R::packageSuffix},     {26, 1, &R::contractKind},
    {27, 6, &R::contractNumber},     {33, 3, &R::contractPosition},  {36, 3, &R::calloffNumber},
    {39, 3, &R::calloffPosition},    {42, 1, &R::sizeKind},          {43, 1, &R::species},
    {44, 2, &R::quality},            {46, 5, &R::nominalThickness},  {51, 5, &R::nominalWidth},
    {56, 5, &R::actualThickness},    {61, 5, &R::actualWidth},       {66, 5, &R::execution},
    {71, 2, &R::moisture},           {73, 1, &R::digit73},           {74, 1, &R::flag74},
    {75, 1, &R::unitNumber},         {76, 2, &R::unit},              {78, 4, &R::length},
    {82, 2, &R::code82},             {84, 1, &R::flag84},            {85, 1, &R::productionOrderMark},
    {86, 3, &R::packageCompany},     {89, 8, &R::quantity},          {97, 2, &R::lengthSlot},
    {99, 1, &R::priceNumber},        {100, 6, &R::calloffValue100},  {106, 6, &R::calloffValue106},
    {112, 6, &R::pieces},            {118, 8, &R::runningMetres},    {126, 6, &R::volume},
    {132, 4, &R::userSignature},     {136, 8, &R::changeDate},
});

}  // namespace

// Returns a reference to the one current position, so the next unpack or clear changes what a
// caller sees through it.
DeliverySpecPositionRecord& QemLspd() { return ProgramRecord<DeliverySpecPositionRecord>(); }

void QEM_LSPD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-LSPD.BTR", channel, status);
}

void QEM_LSPD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemLspd());
}

void QEM_LSPD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemLspd())); }

void QEM_LSPD_Clear() { kLayout.Clear(QemLspd()); }

}  // namespace vek
