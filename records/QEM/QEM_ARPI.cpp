/*
 * Keeps an index that finds call-off positions by product. Besides the usual moves between record
 * buffer and fields, it derives an index record from the position in QemArpd(): it builds the key,
 * looks it up and inserts only when the lookup fails. QemArpd() must be filled beforehand, and the
 * channel must be open on this index file.
 */
#include "records/QEM/QEM_ARPI.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_ARPD.h"

namespace vek {
namespace {

using R = CallOffPositionIndexRecord;

const RecordLayout<R> kLayout(kCallOffPositionIndexRecordLength, {
    {1, 3, &R::companyCode},      {4, 1, &R::speciesCode},      {5, 2, &R::qualityCode},
    {7, 5, &R::nominalThickness}, {12, 5, &R::nominalWidth},    {17, 5, &R::executionCode},
    {22, 2, &R::moistureCode},    {24, 1, &R::recordKind},      {25, 6, &R::contractNumber},
    {31, 3, &R::contractPosition}, {34, 3, &R::callOffNumber},  {37, 3, &R::callOffPosition},
    {40, 1, &R::executionClass},  {41, 2, &R::value41},         {43, 4, &R::userSignature},
    {47, 8, &R::creationDate},
});

}  // namespace

CallOffPositionIndexRecord& QemArpi() { return ProgramRecord<CallOffPositionIndexRecord>(); }

void QEM_ARPI_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-ARPI.BTR", channel, status);
}

void QEM_ARPI_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemArpi());
}

void QEM_ARPI_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemArpi())); }

void QEM_ARPI_Clear() { kLayout.Clear(QemArpi()); }

void QEM_ARPI_WriteFromPosition(short channel, short& status) {
  const CallOffPositionRecord& p = QemArpd();
  // 3 + 20 + 1 + 6 + 3 + 3 + 3 gives the 39 key characters, in the order of the layout's first
  // twelve fields.
  const QString key = Fit(p.companyCode, 3) + ProductCode(p) + "A" + Fit(p.contractNumber, 6) +
                      Fit(p.contractPosition, 3) + Fit(p.callOffNumber, 3) + Fit(p.callOffPosition, 3);
  short found = 1;
  BTRSUBIO_Read(key, channel, 0, 0, found);
  // Reset because a failed lookup is the normal case for a new position and must not reach the
  // caller as an error.
  status = 0;
  if (found == 0) return;  // an existing record is not changed
  // Removes what an earlier record left in the fields, so value41 goes out blank. The key fields
  // stay blank as well; the key is handed to the write separately.
  QEM_ARPI_Clear();
  CallOffPositionIndexRecord& r = QemArpi();
  r.executionClass = p.executionClass;
  r.userSignature = LinkArea().userSignature;
  r.creationDate = Frame().dateDigits;
  QEM_ARPI_Pack();
  BTRSUBIO_Write(key, channel, 1, 1, status);
  if (status == 0) QEM_ARPI_Unpack();
}

}  // namespace vek
