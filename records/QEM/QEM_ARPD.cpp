/*
 * Moves call-off positions between the shared record buffer and one program-wide set of text
 * fields, in both directions. After a read, QEM_ARPD_Unpack fills the fields; before a write,
 * QEM_ARPD_Pack puts them back, and both follow the same offset table. The record in QemArpd() is
 * also the source from which the two index files build their keys, so it must hold the right
 * position before their WriteFromPosition functions run.
 */
#include "records/QEM/QEM_ARPD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CallOffPositionRecord;

// Each entry is a 1-based start, a width and the field. The entries join without gaps:
// executionName at 72 with width 25 ends at 96 and text97 starts at 97, and the last field, 499
// with width 8, ends at 506, the record length. A changed width therefore shifts every later start
// and no longer fits records already stored.
const RecordLayout<R> kLayout(kCallOffPositionRecordLength, {
    {1, 3, &R::companyCode},          {4, 1, &R::recordKind},          {5, 6, &R::contractNumber},
    {11, 3, &R::contractPosition},    {14, 3, &R::callOffNumber},      {17, 3, &R::callOffPosition},
    {20, 1, &R::speciesCode},         {21, 2, &R::qualityCode},        {23, 5, &R::nominalThickness},
    {28, 5, &R::nominalWidth},        {33, 5, &R::executionCode},      {38, 2, &R::moistureCode},
    {40, 5, &R::dimensionThickness},  {45, 5, &R::dimensionWidth},     {50, 5, &R::actualThickness},
    {55, 5, &R::actualWidth},         {60, 5, &R::dimensionValue60},   {65, 5, &R::dimensionValue65},
    {70, 2, &R::secondQualityCode},   {72, 25, &R::executionName},     {97, 50, &R::text97},
    {147, 50, &R::text147},           {197, 1, &R::taxCode},           {198, 5, &R::taxRate},
    {203, 1, &R::quantityUnitCode},   {204, 1, &R::quantityDecimals},  {205, 9, &R::calledOffQuantity},
    {214, 2, &R::quantityUnit},       {216, 4, &R::fixedLength},       {220, 1, &R::priceUnitCode},
    {221, 2, &R::priceUnit},          {223, 10, &R::currencyUnitPrice}, {233, 1, &R::flag233},
    {234, 2, &R::currencyCode},       {236, 7, &R::exchangeRate},      {243, 3, &R::currencyLetters},
    {246, 10, &R::ownUnitPrice},      {256, 5, &R::discount},          {261, 14, &R::currencyNetAmount},
    {275, 14, &R::ownNetAmount},      {289, 50, &R::value289},         {339, 6, &R::reference339},
    {345, 6, &R::reference345},       {351, 8, &R::value351},          {359, 1, &R::digit359},
    {360, 2, &R::bundleCount},        {362, 3, &R::value362},          {365, 1, &R::flag365},
    {366, 8, &R::date366},            {374, 3, &R::callOffValue},      {377, 3, &R::percentage},
    {380, 1, &R::packageType},        {381, 1, &R::packaging},         {382, 1, &R::bundlePackaging},
    {383, 1, &R::priceNumber},        {384, 6, &R::specificationNumber}, {390, 2, &R::deliveryNoteNumber},
    {392, 1, &R::positionStatus},     {393, 8, &R::lastDeliveryDate},  {401, 9, &R::deliveredQuantity},
    {410, 9, &R::remainingQuantity},  {419, 3, &R::value419},          {422, 1, &R::invoicedFlag},
    {423, 1, &R::flag423},            {424, 1, &R::positionKind},      {425, 3, &R::value425},
    {428, 1, &R::flag428},            {429, 1, &R::flag429},           {430, 1, &R::flag430},
    {431, 1, &R::flag431},            {432, 1, &R::flag432},           {433, 1, &R::flag433},
    {434, 8, &R::value434},           {442, 3, &R::value442},          {445, 6, &R::value445},
    {451, 1, &R::executionClass},     {452, 12, &R::text452},          {464, 6, &R::value464},
    {470, 8, &R::value470},           {478, 1, &R::priceEntry},        {479, 1, &R::deliveredFlag},
    {480, 3, &R::deliveredPackageCount}, {483, 9, &R::value483},       {492, 2, &R::qualityRecordCode},
    {494, 1, &R::flag494},            {495, 4, &R::userSignature},     {499, 8, &R::creationDate},
});

}  // namespace

CallOffPositionRecord& QemArpd() { return ProgramRecord<CallOffPositionRecord>(); }

// The widths add up to 1 + 2 + 5 + 5 + 5 + 2 = 20. Fitting each part keeps the later parts in
// their columns even when a field is shorter than its width, which matters because the result
// becomes part of the QEM-ARPI key.
QString ProductCode(const CallOffPositionRecord& r) {
  return Fit(r.speciesCode, 1) + Fit(r.qualityCode, 2) + Fit(r.nominalThickness, 5) + Fit(r.nominalWidth, 5) +
         Fit(r.executionCode, 5) + Fit(r.moistureCode, 2);
}

void QEM_ARPD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-ARPD.BTR", channel, status);
}

// Works on whatever the record buffer and the call block hold now, so it belongs directly after
// the read, before a call for another file replaces them.
void QEM_ARPD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemArpd());
}

// Overwrites the start of the buffer that the other record files use too. Pack directly before the
// write, or another Pack or read may replace the image.
void QEM_ARPD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemArpd())); }

void QEM_ARPD_Clear() { kLayout.Clear(QemArpd()); }

}  // namespace vek
