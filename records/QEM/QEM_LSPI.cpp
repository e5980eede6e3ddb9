/*
 * Keeps a second, product-ordered entry for a specification position. The key and the entry are
 * derived from the current position record, which must therefore be filled before either is built.
 * Writing goes through a locked read that decides between insert and update, then builds, packs
 * and writes the entry through the shared record buffer.
 */
#include "records/QEM/QEM_LSPI.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/RecordLayout.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_LSPD.h"

namespace vek {
namespace {

using R = DeliverySpecIndexRecord;

const RecordLayout<R> kLayout(kSpecIndexRecordLength, {
    {1, 3, &R::companyCode},       {4, 1, &R::recordKind},        {5, 6, &R::specNumber},
    {11, 2, &R::noteNumber},       {13, 1, &R::species},          {14, 5, &R::nominalThickness},
    {19, 5, &R::nominalWidth},     {24, 2, &R::quality},          {26, 5, &R::execution},
    {31, 2, &R::moisture},         {33, 1, &R::storeCode},        {34, 6, &R::packageNumber},
    {40, 4, &R::packageSuffix},    {44, 2, &R::positionNumber},   {46, 5, &R::actualThickness},
    {51, 5, &R::actualWidth},      {56, 3, &R::packageCompany},   {59, 6, &R::sumValue108},
    {65, 6, &R::sumValue114},      {71, 2, &R::lengthSlot},       {73, 1, &R::priceNumber},
    {74, 4, &R::length},           {78, 1, &R::carried78},        {79, 4, &R::userSignature},
    {83, 8, &R::changeDate},
});

}  // namespace

DeliverySpecIndexRecord& QemLspi() { return ProgramRecord<DeliverySpecIndexRecord>(); }

void QEM_LSPI_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-LSPI.BTR", channel, status);
}

void QEM_LSPI_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemLspi());
}

void QEM_LSPI_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemLspi())); }

void QEM_LSPI_Clear() { kLayout.Clear(QemLspi()); }

// Each part is fitted to its fixed width, so a short value cannot shift the columns behind it: 3 +
// 1 + 6 + 2 + 1 puts the thickness at 14, and the whole comes to 43. The position number is not
// part of the key, so a renumbered position updates the same entry, while a changed product field
// leads to a different one.
QString QEM_LSPI_KeyOfPosition() {
  const DeliverySpecPositionRecord& p = QemLspd();
  return Fit(p.companyCode, 3) + "S" + Fit(p.specNumber, 6) + Fit(p.noteNumber, 2) + Fit(p.species, 1) +
         Fit(p.nominalThickness, 5) + Fit(p.nominalWidth, 5) + Fit(p.quality, 2) + Fit(p.execution, 5) +
         Fit(p.moisture, 2) + Fit(p.storeCode, 1) + Fit(p.packageNumber, 6) + Fit(p.packageSuffix, 4);
}

void QEM_LSPI_BuildFromPosition(const QString& sumValue108, const QString& sumValue114) {
  // Cleared first because the record is shared: carried78 is not set below and would otherwise
  // keep the value of an earlier entry. The two sum values are references, so they must not refer
  // to fields of this record.
  QEM_LSPI_Clear();
  const DeliverySpecPositionRecord& p = QemLspd();
  DeliverySpecIndexRecord& r = QemLspi();
  // The key fields are cut from the finished key, so the record and the key used for reading and
  // writing cannot differ.
  const QString key = QEM_LSPI_KeyOfPosition();
  r.companyCode = Cut(key, 1, 3);
  r.recordKind = Cut(key, 4, 1);
  r.specNumber = Cut(key, 5, 6);
  r.noteNumber = Cut(key, 11, 2);
  r.species = Cut(key, 13, 1);
  r.nominalThickness = Cut(key, 14, 5);
  r.nominalWidth = Cut(key, 19, 5);
  r.quality = Cut(key, 24, 2);
  r.execution = Cut(key, 26, 5);
  r.moisture = Cut(key, 31, 2);
  r.storeCode = Cut(key, 33, 1);
  r.packageNumber = Cut(key, 34, 6);
  r.packageSuffix = Cut(key, 40, 4);
  r.positionNumber = Fit(p.positionNumber, 2);
  r.actualThickness = Fit(p.actualThickness, 5);
  r.actualWidth = Fit(p.actualWidth, 5);
  r.packageCompany = Fit(p.packageCompany, 3);
  r.sumValue108 = Fit(sumValue108, 6);
  r.sumValue114 = Fit(sumValue114, 6);
  r.lengthSlot = Fit(p.lengthSlot, 2);
  r.priceNumber = Fit(p.priceNumber, 1);
  r.length = Fit(p.length, 4);
  r.userSignature = Fit(LinkArea().userSignature, 4);
  r.changeDate = Now().toString("yyyyMMdd");
}

void QEM_LSPI_WriteFromPosition(short channel, const QString& sumValue108, const QString& sumValue114,
                                short& status) {
  // Set ahead of the checks, so that the early returns report "not written".
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSPI.BTR")) return;
  const QString key = QEM_LSPI_KeyOfPosition();
  // Read with lock first: an existing record is updated, which needs its key as the
  // channel's last-read key.
  short result = 1;
  BTRSUBIO_Read(key, channel, 1, 0, result);
  // Result 2 ends the call without a write; only 0 counts as an existing entry, and other results
  // lead to an insert.
  if (result == 2) return;
  const bool exists = result == 0;
  if (exists) BTRWRARD_KeepLastReadKey();
  QEM_LSPI_BuildFromPosition(sumValue108, sumValue114);
  // Packed only after the read, since both use the record buffer.
  QEM_LSPI_Pack();
  BTRSUBIO_Write(key, channel, exists ? 2 : 1, 1, result);
  status = result == 0 ? 0 : 1;
}

}  // namespace vek
