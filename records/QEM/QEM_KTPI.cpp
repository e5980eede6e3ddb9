/*
 * Maintains an index that finds contract positions by product. Besides moving its own record
 * between buffer and fields, it can derive an index record from the contract position currently
 * held in the shared position record, which the caller must have filled beforehand. That step
 * reads, merges and writes through the same record buffer, so the buffer's earlier content is
 * lost.
 */
#include "records/QEM/QEM_KTPI.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_KTPD.h"

namespace vek {
namespace {

using R = ContractPositionIndexRecord;

const RecordLayout<R> kLayout(kContractPositionIndexRecordLength, {
    {1, 3, &R::companyCode},      {4, 1, &R::speciesCode},     {5, 2, &R::qualityCode},
    {7, 5, &R::nominalThickness}, {12, 5, &R::nominalWidth},   {17, 5, &R::executionCode},
    {22, 2, &R::moistureCode},    {24, 1, &R::recordKind},     {25, 6, &R::contractNumber},
    {31, 3, &R::positionNumber},  {34, 1, &R::executionClass}, {35, 1, &R::priceNumber},
    {36, 14, &R::value36},        {50, 4, &R::userSignature},  {54, 8, &R::saveDate},
});

}  // namespace

ContractPositionIndexRecord& QemKtpi() { return ProgramRecord<ContractPositionIndexRecord>(); }

void QEM_KTPI_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-KTPI.BTR", channel, status);
}

void QEM_KTPI_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemKtpi());
}

void QEM_KTPI_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemKtpi())); }

void QEM_KTPI_Clear() { kLayout.Clear(QemKtpi()); }

void QEM_KTPI_WriteFromPosition(short channel, short& status) {
  const ContractPositionRecord& p = QemKtpd();
  // The parts add up to the 33 key characters: 3 + 20 + 1 + 6 + 3. As the product is part of the
  // key, a position whose product changed is looked up under its new product; a record under the
  // old one is not touched here.
  const QString key =
      Fit(p.companyCode, 3) + ProductCode(p) + "K" + Fit(p.contractNumber, 6) + Fit(p.positionNumber, 3);
  short found = 1;
  BTRSUBIO_Read(key, channel, 1, 0, found);
  // Write type 1 inserts and 2 updates; any non-zero read result leaves it at 1.
  short type = 1;
  if (found == 0) {
    // Loading the found record first preserves value36, which is not set below but is packed with
    // the rest.
    QEM_KTPI_Unpack();
    type = 2;
  } else {
    // Removes leftovers of an earlier record; the key fields stay blank too, and the key goes to
    // the write as its own argument.
    QEM_KTPI_Clear();
  }
  ContractPositionIndexRecord& r = QemKtpi();
  r.executionClass = p.executionClass;
  r.priceNumber = p.priceNumber;
  r.userSignature = LinkArea().userSignature;
  r.saveDate = Frame().dateDigits;
  QEM_KTPI_Pack();
  BTRSUBIO_Write(key, channel, type, 1, status);
  // Brings the fields and the last-read key in line with the buffer after the write; on failure
  // the fields keep the values set above.
  if (status == 0) QEM_KTPI_Unpack();
}

}  // namespace vek
