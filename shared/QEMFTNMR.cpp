/*
 * Settles the number of a new invoice, proposed from the company's counter or typed by the user.
 * Both ways look for an existing head with HeadOf, ask the user with AskCreate and finish with
 * CheckLedger, but in a different order. Both set status 1 at the start, so an early return
 * refuses the number, except where a typed number meets an existing head and gets 2.
 */
#include "shared/QEMFTNMR.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "platform/recordmanager/Status.h"
#include "records/YAF/YAFFKHDK.h"
#include "records/YAF/YAFFKNRK.h"
#include "shared/ADDANMMR.h"
#include "shared/QUESTION.h"

namespace vek {
namespace {

constexpr short kYes = 6;

QString CompanyKey() { return Fit(LinkArea().companyCode, 3); }

// Reads the invoice head of the number: 0 none (the number is new), 1 one exists, 2 the read
// failed otherwise than "not found" (the frame has reported it): nothing may be assumed.
short HeadOf(short headChannel, const QString& number) {
  short result = 1;
  BTRSUBIO_Read(CompanyKey() + "F" + number, headChannel, 0, 0, result);
  if (result == 0) return 1;
  // Tested straight after the read, before another call can change the call block.
  return CallBlock().operation == rm::status::kKeyNotFound ? 0 : 2;
}

// The ledger heads first, then the series: status 0 only when both have no such number.
void CheckLedger(short ledgerChannel, short seriesChannel, const QString& number, short& status) {
  YAFFKHDK_CheckNumberUnused(ledgerChannel, "F", number, status);
  // Asked only after the ledger gave 0, so the second answer cannot cover up a refusal by the
  // first.
  if (status == 0) YAFFKNRK_CheckNumberUnused(seriesChannel, "F", number, status);
}

bool AskCreate(const QString& number) {
  QUESTION_AskCreate(number, "FAKTURA");
  return Question().answer == kYes;
}

// number holds the proposal from show onwards, also when status stays 1, so the caller must go by
// status.
void ProposeNumber(short companyChannel, short headChannel, short ledgerChannel, short seriesChannel,
                   QString& number, short& status, const std::function<void(const QString&)>& show) {
  status = 1;
  const QString companyKey = CompanyKey();
  short result = 1;
  // Read with the lock (third argument 1), because the counter is written back below.
  BTRSUBIO_Read(companyKey, companyChannel, 1, 1, result);
  if (result != 0) return;
  SYS_FRTG_Unpack();
  number = ADDANMMR_NextSeriesNumber(SysFrtg().lastInvoiceNumber);
  if (show) show(number);
  if (!AskCreate(number)) {
    // Held until the channels closed, the lock would stop every other workstation's invoicing.
    BTRSUBIO_Unlock(companyKey, companyChannel, result);
    return;
  }
  SysFrtg().lastInvoiceNumber = number;
  SYS_FRTG_Pack();
  // The counter is saved before the number is checked. A number then found taken stays used up,
  // and the next attempt proposes the one after it.
  BTRSUBIO_Write(companyKey, companyChannel, 2, 1, result);
  if (result != 0) {
    BTRSUBIO_Unlock(companyKey, companyChannel, result);
    return;
  }
  const short head = HeadOf(headChannel, number);
  if (head == 1) BTRWRARD_ReportKeyExists("FAKTURA");
  if (head != 0) return;
  CheckLedger(ledgerChannel, seriesChannel, number, status);
}

void TakeTypedNumber(short companyChannel, short headChannel, short ledgerChannel, short seriesChannel,
                     QString& number, short& status) {
  status = 1;
  // Inner blanks go before the zero fill: "12 3" becomes "000123", the form the head key needs.
  number.remove(QChar(' '));
  SPARTBLT_PadLeftZeros(number, 6);
  const short head = HeadOf(headChannel, number);
  if (head == 1) status = 2;
  if (head != 0) return;
  short result = 1;
  // Read without the lock, as the counter is only compared here.
  BTRSUBIO_Read(CompanyKey(), companyChannel, 0, 1, result);
  if (result != 0) return;
  SYS_FRTG_Unpack();
  const QString next = ADDANMMR_NextSeriesNumber(SysFrtg().lastInvoiceNumber);
  // With the counter at 000123, 000124 passes silently and 000125 brings the warning. It refuses
  // nothing: the question still follows.
  if (Val(number) > Val(next)) {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(QString::fromUtf8("Angivet FAKTURA-nummer '") + number +
                             QString::fromUtf8("' är STÖRRE än SENASTE tillåtna FAKTURA-nummer!") + f.lineBreak +
                             "SENASTE nummer: " + SysFrtg().lastInvoiceNumber,
                         2);
  }
  if (!AskCreate(number)) return;
  CheckLedger(ledgerChannel, seriesChannel, number, status);
}

}  // namespace

void QEMFTNMR_AllocateInvoiceNumber(short companyChannel, short headChannel, short ledgerChannel,
                                    short seriesChannel, QString& number, short& status,
                                    const std::function<void(const QString&)>& show) {
  if (IsBlank(number))
    ProposeNumber(companyChannel, headChannel, ledgerChannel, seriesChannel, number, status, show);
  else
    TakeTypedNumber(companyChannel, headChannel, ledgerChannel, seriesChannel, number, status);
}

}  // namespace vek
