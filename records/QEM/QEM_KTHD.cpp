/*
 * Gives the program one contract head in memory, filled from the record buffer by Unpack and laid
 * back into it by Pack. All of its callers work on that same record, so unpacking another contract
 * replaces the one before. A value still needed from the first contract has to be copied out
 * before the next read is unpacked.
 */
#include "records/QEM/QEM_KTHD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ContractHeadRecord;

// Every character from 1 to 999 belongs to one entry, so the parts named only by their position
// also travel through Unpack and Pack and are not lost when a head is rewritten. The two address
// blocks have the same shape, 30 + 4 * 25 + 20 = 150 characters: the first runs from 246 to 395,
// the second from 396 to 545. Fields are bound by member pointer, so the order in the struct is
// free, while a changed width shifts all later starts.
const RecordLayout<R> kLayout(kContractHeadRecordLength, {
    {1, 3, &R::companyCode},           {4, 1, &R::recordKind},            {5, 6, &R::contractNumber},
    {11, 4, &R::sellerContactCode},    {15, 2, &R::customerCountry},      {17, 3, &R::customerGroup},
    {20, 15, &R::customerIdentity},    {35, 8, &R::contractDate},         {43, 15, &R::buyerReference},
    {58, 30, &R::customerName},        {88, 30, &R::customerContact},     {118, 30, &R::sellerContact},
    {148, 30, &R::secondContact},      {178, 4, &R::contractField178},    {182, 25, &R::contractField182},
    {207, 5, &R::contractField207},    {212, 4, &R::contractField212},    {216, 25, &R::contractField216},
    {241, 5, &R::contractField241},    {246, 30, &R::deliveryName},       {276, 25, &R::deliveryLine1},
    {301, 25, &R::deliveryLine2},      {326, 25, &R::deliveryGoodsAddress}, {351, 25, &R::deliveryPostTown},
    {376, 20, &R::deliveryCountry},    {396, 30, &R::secondName},         {426, 25, &R::secondLine1},
    {451, 25, &R::secondLine2},        {476, 25, &R::secondStreet},       {501, 25, &R::secondPostTown},
    {526, 20, &R::secondCountry},      {546, 1, &R::value546},            {547, 41, &R::value547},
    {588, 1, &R::value588},            {589, 8, &R::value589},            {597, 3, &R::value597},
    {600, 8, &R::endDate},             {608, 3, &R::value608},            {611, 1, &R::flag611},
    {612, 1, &R::deliveryCompletes},   {613, 1, &R::value613},            {614, 20, &R::value614},
    {634, 1, &R::value634},            {635, 20, &R::value635},           {655, 1, &R::certificationCode},
    {656, 2, &R::customerCode},        {658, 1, &R::associatedCustomer},  {659, 2, &R::paymentTermsCode},
    {661, 47, &R::paymentTermsText},   {708, 3, &R::paymentTermsDays},    {711, 1, &R::taxCode},
    {712, 5, &R::taxRate},             {717, 2, &R::currencyCode},        {719, 7, &R::exchangeRate},
    {726, 3, &R::currencyLetters},     {729, 1, &R::customerFlag729},     {730, 1, &R::customerFlag730},
    {731, 50, &R::value731},           {781, 8, &R::value781},            {789, 6, &R::value789},
    {795, 1, &R::flag795},             {796, 50, &R::value796},           {846, 8, &R::value846},
    {854, 25, &R::text854},            {879, 1, &R::invoicingFlag},       {880, 1, &R::flag880},
    {881, 1, &R::certificationClaim},  {882, 1, &R::value882},            {883, 1, &R::value883},
    {884, 3, &R::value884},            {887, 3, &R::value887},            {890, 3, &R::positionCount},
    {893, 5, &R::value893},            {898, 5, &R::deliveredQuantity},   {903, 4, &R::deliveredPackageCount},
    {907, 1, &R::deliveryAddressFlag}, {908, 1, &R::value908},            {909, 1, &R::value909},
    {910, 1, &R::contractType},        {911, 6, &R::contractValue},       {917, 8, &R::value917},
    {925, 1, &R::flag925},             {926, 1, &R::value926},            {927, 1, &R::flag927},
    {928, 1, &R::callOffFlag},         {929, 8, &R::value929},            {937, 8, &R::value937},
    {945, 8, &R::latestInvoiceDate},   {953, 1, &R::deliveryStatus},      {954, 8, &R::value954},
    {962, 3, &R::value962},            {965, 6, &R::value965},            {971, 6, &R::latestInvoiceNumber},
    {977, 6, &R::value977},            {983, 3, &R::value983},            {986, 2, &R::code986},
    {988, 4, &R::userSignature},       {992, 8, &R::changeDate},
});

}  // namespace

// Returns a reference; a caller that stores it in a plain variable gets a copy, and changes to
// that copy do not reach Pack.
ContractHeadRecord& QemKthd() { return ProgramRecord<ContractHeadRecord>(); }

void QEM_KTHD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-KTHD.BTR", channel, status);
}

// Run this only after a read that found a record, since it takes whatever the buffer holds as the
// current contract and its key as the last one read.
void QEM_KTHD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemKthd());
}

// Writes all fields, not just the changed ones. With no clear for this record, a head built
// without a preceding Unpack must have each field set, or values of an earlier contract go into
// the buffer.
void QEM_KTHD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemKthd())); }

}  // namespace vek
