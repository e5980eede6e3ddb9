/*
 * Translates contract positions between the 506-character record buffer and named fields, and
 * builds the product code that other records use as part of their keys. The fields live in one
 * record per program, reached by reference, so whatever one caller unpacks or changes is what the
 * next caller sees. An update runs read, unpack, change, pack, write.
 */
#include "records/QEM/QEM_KTPD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ContractPositionRecord;

// The entries adjoin without gaps: each start is the previous start plus its width, and the last
// covers 499 to 506. Widening one field would therefore shift every later one and no longer match
// records already in the file. Characters 1 to 13 are the key.
const RecordLayout<R> kLayout(kContractPositionRecordLength, {
    {1, 3, &R::companyCode},          {4, 1, &R::recordKind},          {5, 6, &R::contractNumber},
    {11, 3, &R::positionNumber},      {14, 1, &R::speciesCode},        {15, 2, &R::qualityCode},
    {17, 5, &R::nominalThickness},    {22, 5, &R::nominalWidth},       {27, 5, &R::executionCode},
    {32, 2, &R::moistureCode},        {34, 5, &R::dimensionThickness}, {39, 5, &R::dimensionWidth},
    {44, 5, &R::actualThickness},     {49, 5, &R::actualWidth},        {54, 5, &R::dimensionValue54},
    {59, 5, &R::dimensionValue59},    {64, 2, &R::secondQualityCode},  {66, 25, &R::executionName},
    {91, 50, &R::text91},             {141, 50, &R::text141},          {191, 1, &R::taxCode},
    {192, 5, &R::taxRate},            {197, 1, &R::quantityUnitCode},  {198, 1, &R::quantityDecimals},
    {199, 9, &R::contractedQuantity}, {208, 2, &R::quantityUnit},      {210, 4, &R::fixedLength},
    {214, 1, &R::priceUnitCode},      {215, 2, &R::priceUnit},         {217, 10, &R::currencyUnitPrice},
    {227, 1, &R::flag227},            {228, 2, &R::currencyCode},      {230, 7, &R::exchangeRate},
    {237, 3, &R::currencyLetters},    {240, 10, &R::ownUnitPrice},     {250, 5, &R::discount},
    {255, 14, &R::currencyNetAmount}, {269, 14, &R::ownNetAmount},     {283, 50, &R::text283},
    {333, 8, &R::value333},           {341, 4, &R::value341},          {345, 5, &R::dimensionValue345},
    {350, 1, &R::deliveredFlag},      {351, 1, &R::invoicedFlag},      {352, 1, &R::positionKind},
    {353, 1, &R::digit353},           {354, 2, &R::bundleCount},       {356, 3, &R::value356},
    {359, 1, &R::flag359},            {360, 8, &R::value360},          {368, 3, &R::value368},
    {371, 3, &R::percentage},         {374, 1, &R::packageType},       {375, 1, &R::packaging},
    {376, 1, &R::bundlePackaging},    {377, 9, &R::calledOffQuantity}, {386, 1, &R::positionStatus},
    {387, 8, &R::lastDeliveryDate},   {395, 9, &R::deliveredQuantity}, {404, 9, &R::remainingQuantity},
    {413, 3, &R::value413},           {416, 6, &R::specificationNumber}, {422, 1, &R::flag422},
    {423, 1, &R::flag423},            {424, 1, &R::flag424},           {425, 1, &R::flag425},
    {426, 1, &R::flag426},            {427, 1, &R::flag427},           {428, 8, &R::value428},
    {436, 1, &R::priceEntry},         {437, 3, &R::value437},          {440, 6, &R::value440},
    {446, 1, &R::executionClass},     {447, 12, &R::text447},          {459, 6, &R::value459},
    {465, 8, &R::value465},           {473, 5, &R::deliveredPackageCount}, {478, 9, &R::value478},
    {487, 2, &R::qualityRecordCode},  {489, 3, &R::callOffPositionCount}, {492, 1, &R::flag492},
    {493, 1, &R::priceNumber},        {494, 1, &R::flag494},           {495, 4, &R::userSignature},
    {499, 8, &R::changeDate},
});

}  // namespace

ContractPositionRecord& QemKtpd() { return ProgramRecord<ContractPositionRecord>(); }

// Each part is fitted to its full width, so a short or blank field cannot shift the parts after
// it: species is character 1, quality 2 to 3, thickness 4 to 8, width 9 to 13, execution 14 to 18
// and moisture 19 to 20. The contract-position index key embeds this string, so changing the order
// or a width would make its existing records unreachable.
QString ProductCode(const ContractPositionRecord& r) {
  return Fit(r.speciesCode, 1) + Fit(r.qualityCode, 2) + Fit(r.nominalThickness, 5) + Fit(r.nominalWidth, 5) +
         Fit(r.executionCode, 5) + Fit(r.moistureCode, 2);
}

void QEM_KTPD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-KTPD.BTR", channel, status);
}

// The record buffer is shared by the record files, so this has to run after a read of this file
// and before another record replaces the buffer's content.
void QEM_KTPD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemKtpd());
}

// Rewrites all 506 characters, carried fields included. A record being updated must be unpacked
// first, or leftovers of an earlier record would replace its carried values.
void QEM_KTPD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemKtpd())); }

// Blanks the fields only; the record buffer keeps its content until the next pack.
void QEM_KTPD_Clear() { kLayout.Clear(QemKtpd()); }

}  // namespace vek
