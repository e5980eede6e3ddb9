/*
 * Gives the three package stores one table of field positions, and turns the block of piece counts
 * inside a package into 45 separate texts and back. The layout treats the counts as one field of
 * 180 characters, so splitting them is a second step after a record is unpacked. In the other
 * direction the counts have to be packed into lengthCountBlock before the record itself is packed,
 * or the record goes out with the old counts.
 */
#include "records/WUT/PackageRecord.h"

#include "platform/FixedText.h"

namespace vek {

const RecordLayout<PackageRecord>& PackageLayout() {
  using R = PackageRecord;
  // Built once, on the first call, and returned by reference after that. The ranges join without
  // gaps from 1 to 506, the last being 499:8; a changed start or length shifts the meaning of
  // records already stored in all three stores.
  static const RecordLayout<R> layout(kPackageRecordLength, {
      {1, 3, &R::companyCode},        {4, 6, &R::packageNumber},        {10, 4, &R::packageSuffix},
      {14, 8, &R::carried14},         {22, 2, &R::carried22},           {24, 4, &R::carried24},
      {28, 1, &R::carried28},         {29, 6, &R::orderNumber},         {35, 1, &R::speciesCode},
      {36, 2, &R::qualityCode},       {38, 5, &R::nominalThickness},    {43, 5, &R::nominalWidth},
      {48, 5, &R::actualThickness},   {53, 5, &R::actualWidth},         {58, 5, &R::executionCode},
      {63, 2, &R::moistureCode},      {65, 1, &R::carried65},           {66, 1, &R::carried66},
      {67, 1, &R::carried67},         {68, 5, &R::carried68},           {73, 1, &R::flag73},
      {74, 5, &R::code74},            {79, 1, &R::flag79},              {80, 1, &R::digit80},
      {81, 30, &R::carried81},        {111, 7, &R::carried111},         {118, 1, &R::packageStatus},
      {119, 2, &R::lastSlot},         {121, 6, &R::number121},          {127, 4, &R::lastSlotLength},
      {131, 12, &R::carried131},      {143, 8, &R::carried143},         {151, 2, &R::customerCountry},
      {153, 3, &R::customerGroup},    {156, 15, &R::customerIdentity},  {171, 9, &R::printedPackageId},
      {180, 1, &R::customerBinding},  {181, 2, &R::carried181},         {183, 1, &R::flag183},
      {184, 1, &R::code184},          {185, 1, &R::code185},            {186, 1, &R::code186},
      {187, 1, &R::freeCut},          {188, 1, &R::splitCode},          {189, 180, &R::lengthCountBlock},
      {369, 6, &R::pieces},           {375, 8, &R::runningMetres},      {383, 6, &R::nominalVolume},
      {389, 6, &R::nominalArea},      {395, 6, &R::shortPieces},        {401, 8, &R::shortMetres},
      {409, 6, &R::actualVolume},     {415, 6, &R::actualArea},         {421, 4, &R::fixedLength},
      {425, 6, &R::specificationNumber}, {431, 8, &R::linkDate},        {439, 1, &R::contractFlag},
      {440, 6, &R::contractNumber},   {446, 3, &R::callOffNumber},      {449, 4, &R::contractCode},
      {453, 8, &R::contractCarried},  {461, 2, &R::deliveryNoteNumber}, {463, 1, &R::bindingCode},
      {464, 1, &R::noRecount},        {465, 1, &R::carried465},         {466, 1, &R::flag466},
      {467, 1, &R::lengthCut},        {468, 1, &R::flag468},            {469, 6, &R::field469},
      {475, 4, &R::field475},         {479, 8, &R::field479},           {487, 1, &R::writeMode},
      {488, 1, &R::flag488},          {489, 2, &R::number489},          {491, 1, &R::packageKind},
      {492, 1, &R::flag492},          {493, 1, &R::flag493},            {494, 1, &R::flag494},
      {495, 4, &R::userSignature},    {499, 8, &R::changeDate},
  });
  return layout;
}

void UnpackLengthCounts(const QString& block, LengthCounts& counts) {
  // Slot 2 comes from characters 5 to 8 and slot 45 from 177 to 180, which are 365 to 368 of the
  // record. The counts stay text; nothing is converted to a number.
  for (int k = 1; k <= kLengthSlotCount; ++k) counts.count[k - 1] = Cut(block, 4 * (k - 1) + 1, 4);
}

void PackLengthCounts(const LengthCounts& counts, QString& block) {
  // Fitted to 180 characters first, so that a block that was empty or short has room for slot 45
  // at 177.
  block = Fit(block, 4 * kLengthSlotCount);
  for (int k = 1; k <= kLengthSlotCount; ++k) Put(block, 4 * (k - 1) + 1, 4, counts.count[k - 1]);
}

}  // namespace vek
