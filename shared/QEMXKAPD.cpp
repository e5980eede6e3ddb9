/*
 * Applies one package's quantity to the delivered fields of a contract position and, where the
 * contract uses call-offs, of its call-off position. Each update reads the record with lock,
 * unpacks it, changes the fields, packs and writes it back. Both kinds share one calculation,
 * which works on references into the unpacked record. The specification position in memory
 * supplies the keys, and the contract head decides whether the call-off follows.
 */
#include "shared/QEMXKAPD.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SPARHTDM.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSPD.h"
#include "shared/WUTTEHAT.h"

namespace vek {
namespace {

QString Company() { return Fit(LinkArea().companyCode, 3); }

// The fields one position kind keeps: the call-off position has the same ones at other places.
struct DeliveryFields {
  // References into the unpacked record: assigning to them changes the record in memory directly.
  QString& quantity;
  QString& count;
  // Digits of the package count, 5 or 3; this also sets its largest value.
  int countWidth;
  QString& specNumber;
  QString& date;
  QString& flag;
};

// Expects "+" or "-" as sign, and counts one package per call. A delivered 12.5 less a package of
// 4.25 becomes 8.25, and a count of 3 becomes 2.
void Apply(DeliveryFields d, const QString& sign, const QString& quantity, const QString& unit) {
  const double factor = sign == "-" ? -1 : 1;
  double total = Val(quantity) * factor + NumericValue(d.quantity);
  // Taking off more than was delivered gives 0, not a negative quantity.
  if (total < 0) total = 0;
  QString text = NumText(total);
  WUTTEHAT_FormatQuantity9(unit, text);
  d.quantity = Fit(text, 9);

  const double largest = d.countWidth == 5 ? 99999 : 999;
  double count = factor + NumericValue(d.count);
  if (count < 0) count = 0;
  // Once held at the limit the count is no longer exact: 999 plus one stays 999, and one package
  // less then gives 998.
  if (count > largest) count = largest;
  QString countText = NumText(count);
  short digits = short(d.countWidth);
  short signCode = 0;
  const int decimals = 0;
  SPARHTDM_FormatNumber(countText, digits, decimals, signCode);
  d.count = Fit(countText, d.countWidth);

  // A linked package stamps its specification number and the frame's date on the position.
  if (sign == "+") {
    d.specNumber = Fit(QemLspd().specNumber, 6);
    d.date = Fit(Frame().dateDigits, 8);
    // Tested on the stored text, so a remainder that the formatting drops counts as zero. While
    // some quantity is left, the date and flag stay.
    d.flag = "J";
  } else if (NumericValue(d.quantity) == 0) {
    d.date = QString(8, QChar(' '));
    d.flag = "N";
  }
}

}  // namespace

void QEMXKAPD_ApplyToContractFields(const QString& sign, const QString& quantity, const QString& unit) {
  ContractPositionRecord& k = QemKtpd();
  Apply({k.deliveredQuantity, k.deliveredPackageCount, 5, k.specificationNumber, k.lastDeliveryDate, k.deliveredFlag},
        sign, quantity, unit);
}

void QEMXKAPD_ApplyToCallOffFields(const QString& sign, const QString& quantity, const QString& unit) {
  CallOffPositionRecord& a = QemArpd();
  Apply({a.deliveredQuantity, a.deliveredPackageCount, 3, a.specificationNumber, a.lastDeliveryDate, a.deliveredFlag},
        sign, quantity, unit);
  // Only the call-off position keeps a delivery note number, and a package that leaves does not
  // change it.
  if (sign == "+") a.deliveryNoteNumber = Fit(QemLspd().noteNumber, 2);
}

void QEMXKAPD_UpdateContractPosition(short contractChannel, short callOffChannel, const QString& sign,
                                     const QString& quantity, const QString& unit, short& status) {
  if (!BTRWRARD_CheckChannelFile(contractChannel, "QEM-KTPD.BTR")) return;
  // A quantity that cannot be formatted for its unit is never written.
  short decimals = 0;
  // Only the status matters here. The check comes before the locked read, so a refused unit leaves
  // no record locked.
  WUTTEHAT_UnitDecimals(unit, decimals, status);
  if (status != 0) {
    status = 1;
    return;
  }
  const DeliverySpecPositionRecord& p = QemLspd();
  const QString key = Company() + "K" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3);
  // Read with lock but without the frame's own message, because the one below names the package.
  BTRSUBIO_Read(key, contractChannel, 2, 0, status);
  if (status != 0) {
    // The user broke off the lock wait: status 2 goes back as it is, without the message.
    if (status == 2) return;
    QEM_KTPD_Clear();
    const FrameState& f = Frame();
    const QString& pb = f.paragraphBreak;
    AUTOMORE_ShowMessage("Avsedd KONTRAKT-position '" + Fit(p.contractPosition, 3) +
                             QString::fromUtf8("' finns EJ för VIRKES-paketet!") + pb +
                             QString::fromUtf8("Notera SAKNAT för SPECIFIKATIONEN den KOPPLADE positionen!") + pb +
                             "PAKET-nummer: " + Fit(p.packageNumber, 6) + f.separator + "PAKET-suffix: " +
                             Fit(p.packageSuffix, 4),
                         2);
    return;
  }
  QEM_KTPD_Unpack();
  QEMXKAPD_ApplyToContractFields(sign, quantity, unit);
  QEM_KTPD_Pack();
  // Writes under the key the read left in the call block, so no other file call may come between
  // the two.
  BTRSUBIO_Write(CallBlock().key, contractChannel, 2, 1, status);
  if (status != 0) return;
  QEM_KTPD_Unpack();
  // The contract position is already written here, so a status 1 or 2 from the call-off step says
  // nothing about it.
  if (QemKthd().callOffFlag == "J") QEMXKAPD_UpdateCallOffPosition(callOffChannel, sign, quantity, unit, status);
  else status = 0;
}

void QEMXKAPD_UpdateCallOffPosition(short callOffChannel, const QString& sign, const QString& quantity,
                                    const QString& unit, short& status) {
  if (!BTRWRARD_CheckChannelFile(callOffChannel, "QEM-ARPD.BTR")) return;
  const DeliverySpecPositionRecord& p = QemLspd();
  const QString key = Company() + "A" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3) +
                      Fit(p.calloffNumber, 3) + Fit(p.calloffPosition, 3);
  // Here the frame reports a missing record itself, so no message is built.
  BTRSUBIO_Read(key, callOffChannel, 2, 1, status);
  if (status != 0) return;
  QEM_ARPD_Unpack();
  QEMXKAPD_ApplyToCallOffFields(sign, quantity, unit);
  QEM_ARPD_Pack();
  BTRSUBIO_Write(CallBlock().key, callOffChannel, 2, 1, status);
  if (status != 1) QEM_ARPD_Unpack();
}

}  // namespace vek
