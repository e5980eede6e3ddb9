/*
 * Carries invoice heads between the shared record buffer and the program's single head object,
 * using one position table for unpacking, packing and clearing. Unpacking is more than a cut: it
 * also brings three one-character codes to values the programs can compare directly. Packing and
 * clearing apply no such rules, so a head built from blanks differs in those codes from one that
 * was read.
 */
#include "records/QEM/QEM_FTHD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = InvoiceHeadRecord;

// The order of own and invoice currency is not the same throughout. The deduction has own currency
// first (631) and invoice currency second (645), while net, tax, rounding and total have invoice
// currency first, as in 659 and 673. Both amounts of a pair have the same width, so a swap would
// not show in the lengths.
const RecordLayout<R> kLayout(kInvoiceHeadRecordLength, {
    {1, 3, &R::companyCode},           {4, 1, &R::recordKind},           {5, 6, &R::invoiceNumber},
    {11, 6, &R::specNumber},           {17, 6, &R::orderNumber},         {23, 3, &R::callOffNumber},
    {26, 2, &R::countryCode},          {28, 3, &R::customerGroup},       {31, 15, &R::customerIdentity},
    {46, 8, &R::invoiceDate},          {54, 15, &R::buyerReference},     {69, 30, &R::customerName},
    {99, 30, &R::customerContact},     {129, 30, &R::sellerContactName}, {159, 30, &R::secondContactName},
    {189, 4, &R::contract189},         {193, 25, &R::contract193},       {218, 5, &R::contract218},
    {223, 4, &R::contract223},         {227, 25, &R::contract227},       {252, 5, &R::contract252},
    {257, 30, &R::deliveryName},       {287, 25, &R::deliveryAddress1},  {312, 25, &R::deliveryAddress2},
    {337, 25, &R::deliveryGoodsAddress}, {362, 25, &R::deliveryPostTown}, {387, 20, &R::deliveryCountry},
    {407, 30, &R::invoiceName},        {437, 25, &R::invoiceAddress1},   {462, 25, &R::invoiceAddress2},
    {487, 25, &R::invoiceStreet},      {512, 25, &R::invoicePostTown},   {537, 20, &R::invoiceCountry},
    {557, 1, &R::languageCode},        {558, 2, &R::customerCode},       {560, 1, &R::associatedCustomer},
    {561, 2, &R::paymentTermsCode},    {563, 47, &R::paymentTermsText},  {610, 3, &R::paymentTermsDays},
    {613, 1, &R::taxCode},             {614, 5, &R::taxRate},            {619, 2, &R::currencyCode},
    {621, 7, &R::exchangeRate},        {628, 3, &R::currencyName},       {631, 14, &R::deductionOwn},
    {645, 14, &R::deductionCurrency},  {659, 14, &R::netCurrency},       {673, 14, &R::netOwn},
    {687, 14, &R::sum5Own},            {701, 14, &R::taxCurrency},       {715, 14, &R::taxOwn},
    {729, 14, &R::sum8},               {743, 14, &R::sum9},              {757, 6, &R::roundingCurrency},
    {763, 6, &R::roundingOwn},         {769, 14, &R::totalCurrency},     {783, 14, &R::totalOwn},
    {797, 1, &R::customerFlag797},     {798, 1, &R::customerFlag798},    {799, 50, &R::remarkLine},
    {849, 4, &R::sellerContactCode},   {853, 1, &R::sentFlag},           {854, 1, &R::flag854},
    {855, 1, &R::printCodeDigit},      {856, 1, &R::changedAfterPrint},  {857, 8, &R::dueDate},
    {865, 3, &R::articleLineCount},    {868, 1, &R::currencyFlag},       {869, 3, &R::specSumCount},
    {872, 1, &R::digit872},            {873, 1, &R::contract873},        {874, 6, &R::contract874},
    {880, 1, &R::flag880},             {881, 1, &R::printedFlag},        {882, 1, &R::flag882},
    {883, 6, &R::fasPerUnit},          {889, 14, &R::computedAmount},    {903, 14, &R::fasAmount},
    {917, 14, &R::amount917},          {931, 14, &R::amount931},         {945, 2, &R::code945},
    {947, 1, &R::flag947},             {948, 8, &R::date948},            {956, 1, &R::postedFlag},
    {957, 8, &R::postingDate},         {965, 1, &R::bookedFlag},         {966, 8, &R::bookingDate},
    {974, 8, &R::printDate},           {982, 1, &R::flag982},            {983, 1, &R::contractFlag},
    {984, 1, &R::orderFlag},           {985, 1, &R::specFlag},           {986, 1, &R::certificationCode},
    {987, 1, &R::certificationClaim},  {988, 4, &R::userSignature},      {992, 8, &R::lastChangeDate},
});

}  // namespace

InvoiceHeadRecord& QemFthd() { return ProgramRecord<InvoiceHeadRecord>(); }

void QEM_FTHD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-FTHD.BTR", channel, status);
}

void QEM_FTHD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  // A reference, so the corrections below change the program's head itself; the record buffer
  // keeps the characters as read.
  InvoiceHeadRecord& r = QemFthd();
  kLayout.Unpack(RecordBuffer(), r);
  const QString code = r.certificationCode;
  // The comparison is exact: a blank, but also a small "b", ends as "N".
  if (code != "N" && code != "B" && code != "F" && code != "P") r.certificationCode = "N";
  // Has to follow the line above and test the field, not the copy in code. With "X" and claim "J"
  // on file, the code first becomes "N" and then the claim does too; testing the copy would still
  // see "X" and leave the claim at "J".
  if (r.certificationCode == "N") r.certificationClaim = "N";
  if (r.changedAfterPrint != "J") r.changedAfterPrint = "N";
}

// Writes the corrected codes, not those read: a head unpacked with "X" in 986:1 and packed again
// carries "N" there, even when the caller changed nothing.
void QEM_FTHD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemFthd())); }

// The three codes become blank here, not "N". Packed like that they stay blank on file, and the
// next unpacking turns them into "N".
void QEM_FTHD_Clear() { kLayout.Clear(QemFthd()); }

}  // namespace vek
