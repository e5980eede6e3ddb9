/*
 * Keeps a second index of the call-off positions, sorted so that one call-off's positions are
 * neighbours. The insert takes its data from QemArpd(), which must already hold the position, and
 * goes through the shared record buffer. Running it again for the same position does no harm,
 * since a key that is found ends the function with status 0.
 */
#include "records/QEM/QEM_ARSN.h"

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

using R = CallOffOrderIndexRecord;

const RecordLayout<R> kLayout(kCallOffOrderIndexRecordLength, {
    {1, 3, &R::companyCode},       {4, 1, &R::recordKind},      {5, 6, &R::contractNumber},
    {11, 3, &R::callOffNumber},    {14, 3, &R::contractPosition}, {17, 3, &R::callOffPosition},
    {20, 2, &R::value20},          {22, 4, &R::userSignature},  {26, 8, &R::creationDate},
});

}  // namespace

CallOffOrderIndexRecord& QemArsn() { return ProgramRecord<CallOffOrderIndexRecord>(); }

void QEM_ARSN_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-ARSN.BTR", channel, status);
}

void QEM_ARSN_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemArsn());
}

void QEM_ARSN_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemArsn())); }

void QEM_ARSN_Clear() { kLayout.Clear(QemArsn()); }

void QEM_ARSN_WriteFromPosition(short channel, short messageFlag, short& status) {
  const CallOffPositionRecord& p = QemArpd();
  // The call-off number precedes the contract position, the reverse of the QEM-ARPD key. For
  // call-off 005 with contract positions 001 and 002 the parts read 005001 and 005002, so they
  // sort together; in the QEM-ARPD order they would read 001005 and 002005.
  const QString key = Fit(p.companyCode, 3) + "A" + Fit(p.contractNumber, 6) + Fit(p.callOffNumber, 3) +
                      Fit(p.contractPosition, 3) + Fit(p.callOffPosition, 3);
  short found = 1;
  BTRSUBIO_Read(key, channel, 0, 0, found);
  status = 0;
  if (found == 0) return;  // an existing record is not changed
  QEM_ARSN_Clear();
  CallOffOrderIndexRecord& r = QemArsn();
  r.userSignature = LinkArea().userSignature;
  r.creationDate = Frame().dateDigits;
  QEM_ARSN_Pack();
  BTRSUBIO_Write(key, channel, 1, messageFlag, status);
  // Brings the buffer back into the fields after the insert and makes the new key the channel's
  // last-read key; after a failed write both steps are left out.
  if (status == 0) QEM_ARSN_Unpack();
}

}  // namespace vek
