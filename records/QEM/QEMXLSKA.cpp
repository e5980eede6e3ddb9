/*
 * Maintains the link record of the shared specification head. Writing first normalises the
 * certification, then builds the key, and then inserts or updates depending on whether the read
 * found a record. Building the key also leaves the call-off part in program-wide work storage,
 * where the fill picks it up, so the key must be built before the record is filled.
 */
#include "records/QEM/QEMXLSKA.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"

namespace vek {
namespace {

struct LinkWork {
  QString callOffPart;  // from the last key built
};

LinkWork& Work() { return ProgramRecord<LinkWork>(); }

}  // namespace

void QEMXLSKA_BuildKey(QString& key) {
  DeliverySpecHeadRecord& h = QemLshd();
  QString contractPart = QString(6, QChar(' '));
  // The contract is tested by its numeric value, so "000000" counts as none, just like blanks.
  if (Val(h.contractNumber) != 0) contractPart = h.contractNumber;
  else h.callOffNumber = "   ";  // no contract, no call-off
  Work().callOffPart = Val(h.callOffNumber) != 0 ? h.callOffNumber : QString("   ");
  // The call-off is not part of the key: company 001, contract 000000 and specification 000123
  // give 001S, six blanks and 000123, whatever the call-off.
  key = Fit(LinkArea().companyCode, 3) + "S" + Fit(contractPart, 6) + Fit(h.specNumber, 6);
}

void QEMXLSKA_FillRecord() {
  const DeliverySpecHeadRecord& h = QemLshd();
  SpecContractLinkRecord& l = QemLska();
  l.callOffPart = Work().callOffPart;
  l.certification = h.certification;
  l.certificationActive = h.certificationActive;
  l.userSignature = LinkArea().userSignature;
  l.changeDate = Frame().dateDigits;
}

void QEMXLSKA_WriteSpecContractLink(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSKA.BTR")) {
    status = 1;
    return;
  }
  DeliverySpecHeadRecord& h = QemLshd();
  if (h.certification == "N") {
    h.certificationActive = "N";
  } else if (!OneOf(h.certification, {"B", "F", "P"})) {
    h.certification = "N";
    h.certificationActive = "N";
  }
  // Runs last to catch a certification of B, F or P whose active flag is neither J nor N.
  YesNoOr("N", {&h.certificationActive});

  QString key;
  QEMXLSKA_BuildKey(key);
  BTRSUBIO_Read(key, channel, 1, 0, status);
  if (status == 1) {
    QEM_LSKA_Clear();
    QEMXLSKA_FillRecord();
    QEM_LSKA_Pack();
    BTRSUBIO_Write(key, channel, 1, 1, status);  // the insert puts the key in front
  } else {
    // The stored record is unpacked before the fill, so fields the fill does not set keep their
    // stored values.
    QEM_LSKA_Unpack();
    QEMXLSKA_FillRecord();
    QEM_LSKA_Pack();
    BTRSUBIO_Write(key, channel, 2, 1, status);
  }
  if (status != 1) QEM_LSKA_Unpack();
}

// Building the key has its side effect here too: a head without a contract loses its call-off
// number in memory.
void QEMXLSKA_DeleteRecord(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSKA.BTR")) {
    status = 1;  // the program has been stopped; nothing was deleted
    return;
  }
  QString key;
  QEMXLSKA_BuildKey(key);
  BTRSUBIO_Read(key, channel, 0, 0, status);
  if (status == 0) BTRSUBIO_Delete(key, channel, 1, status);
}

}  // namespace vek
