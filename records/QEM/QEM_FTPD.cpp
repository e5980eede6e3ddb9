/*
 * Cuts invoice positions out of the shared record buffer into text fields and packs them again,
 * with one table of positions serving both directions. The program has a single position object,
 * which unpacking overwrites and packing reads, so it holds one position at a time. Quantities and
 * prices pass through as text.
 */
#include "records/QEM/QEM_FTPD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = InvoicePositionRecord;

// Prices are 10 characters here, against 14 in the article lines and the invoice head, so a text
// formatted for those does not fit. The two price groups also differ in shape: in invoice currency
// a flag at 86 separates the price (76:10) from the third (87:10), while in own currency 110:10
// and 120:10 are adjacent.
const RecordLayout<R> kLayout(kInvoicePositionRecordLength, {
    {1, 3, &R::companyCode},        {4, 1, &R::recordKind},         {5, 6, &R::invoiceNumber},
    {11, 6, &R::specNumber},        {17, 2, &R::noteNumber},        {19, 2, &R::positionNumber},
    {21, 1, &R::storeCode},         {22, 6, &R::packageNumber},     {28, 4, &R::packageSuffix},
    {32, 1, &R::positionKind},      {33, 6, &R::contractNumber},    {39, 3, &R::contractPosition},
    {42, 3, &R::calloffNumber},     {45, 3, &R::calloffPosition},   {48, 1, &R::code48},
    {49, 1, &R::species},           {50, 2, &R::quality},           {52, 5, &R::nominalThickness},
    {57, 5, &R::nominalWidth},      {62, 5, &R::execution},         {67, 2, &R::moisture},
    {69, 1, &R::digit69},           {70, 1, &R::unitNumber},        {71, 2, &R::priceUnit},
    {73, 3, &R::limitPercent},      {76, 10, &R::currencyPrice},    {86, 1, &R::currencyFlag},
    {87, 10, &R::currencyThird},    {97, 1, &R::hasThird},          {98, 2, &R::currencyCode},
    {100, 7, &R::exchangeRate},     {107, 3, &R::currencyName},     {110, 10, &R::ownPrice},
    {120, 10, &R::ownThird},        {130, 5, &R::discountPercent},  {135, 4, &R::length},
    {139, 9, &R::quantity},         {148, 2, &R::code148},          {150, 3, &R::packageCompany},
    {153, 1, &R::constantN},        {154, 1, &R::constantP},        {155, 1, &R::priceKind},
    {156, 2, &R::lengthSlot},       {158, 6, &R::calloffValue158},  {164, 6, &R::calloffValue164},
    {170, 6, &R::pieces},           {176, 8, &R::runningMetres},    {184, 6, &R::volume},
    {190, 4, &R::userSignature},    {194, 8, &R::changeDate},
});

}  // namespace

InvoicePositionRecord& QemFtpd() { return ProgramRecord<InvoicePositionRecord>(); }

void QEM_FTPD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-FTPD.BTR", channel, status);
}

void QEM_FTPD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  // Replaces the previous position's fields, so a loop over positions must copy out what it still
  // needs, such as a sum or a number to compare, before the next call.
  kLayout.Unpack(RecordBuffer(), QemFtpd());
}

void QEM_FTPD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemFtpd())); }

void QEM_FTPD_Clear() { kLayout.Clear(QemFtpd()); }

}  // namespace vek
