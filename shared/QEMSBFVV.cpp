/*
 * Adds up a delivery specification's goods value in two nested walks: over its sum lines, and for
 * each line over the contract's account records with the same product key. Each line first gets
 * its excess limit and second-quantity share, then every matching account is valued and added.
 * Limit and share reach the valuing step through the kept state, the records through the record
 * modules' memory. The specification head, contract head and specification position must be
 * unpacked before the walk starts.
 */
#include "shared/QEMSBFVV.h"

#include <cmath>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_BFPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/WUT_UFKD.h"

namespace vek {

namespace {

// Filled by the walk for the current line and read by QEMSBFVV_AddAccountValue, so limit and share
// must be set before an account is valued.
struct GoodsValueState {
  // A percentage, compared directly with share.
  QString limit;
  QString share;  // empty when the line has no quantity
  // Counts records read from the file; the account made up in memory for a line without one is not
  // included.
  int accountRecords = 0;
};

GoodsValueState& State() { return ProgramRecord<GoodsValueState>(); }

QString U(const char* text) { return QString::fromUtf8(text); }
QString Company() { return Fit(LinkArea().companyCode, 3); }

void Add(QString& sum, double value) { sum = Str(Val(sum) + value); }

// The line's product for the account messages; blanks of the length shown as middle dots.
QString ProductText(const DeliverySpecSumRecord& line) {
  QString length = Fit(line.lengthPart, 4);
  length.replace(' ', QChar(0x00B7));
  return Fit(line.species, 1) + Fit(line.quality, 2) + Fit(line.nominalThickness, 5) + Fit(line.nominalWidth, 5) +
         Fit(line.execution, 5) + Fit(line.moisture, 2) + Fit(line.sortUnit, 2) + length;
}

}  // namespace

int QEMSBFVV_AccountRecordCount() { return State().accountRecords; }

// Status starts at 1 and turns 0 only after the last read, so every early return reports failure.
// Price and limit may already have been changed by then and count only with status 0.
void QEMSBFVV_ReadPositionPrice(short contractPositionChannel, short callOffPositionChannel,
                                short executionCodeChannel, QString& price, QString& limit, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(contractPositionChannel, "QEM-KTPD.BTR") ||
      !BTRWRARD_CheckChannelFile(callOffPositionChannel, "QEM-ARPD.BTR") ||
      !BTRWRARD_CheckChannelFile(executionCodeChannel, "WUT-UFKD.BTR"))
    return;
  const DeliverySpecPositionRecord& spec = QemLspd();
  const QString contractKey = Company() + "K" + Fit(spec.contractNumber, 6) + Fit(spec.contractPosition, 3);
  short result = 1;
  BTRSUBIO_Read(contractKey, contractPositionChannel, 0, 1, result);
  if (result != 0) return;
  QEM_KTPD_Unpack();
  const ContractPositionRecord& k = QemKtpd();
  price = k.ownUnitPrice;
  limit = k.percentage;
  if (spec.contractKind != "A") {
    // Clears the record so that no call-off read for an earlier position stays in memory.
    QemArpd() = CallOffPositionRecord{};
  } else {
    const QString callOffKey = Company() + "A" + Fit(spec.contractNumber, 6) + Fit(spec.contractPosition, 3) +
                               Fit(spec.calloffNumber, 3) + Fit(spec.calloffPosition, 3);
    BTRSUBIO_Read(callOffKey, callOffPositionChannel, 0, 1, result);
    if (result != 0) return;
    QEM_ARPD_Unpack();
    const CallOffPositionRecord& a = QemArpd();
    // Price and percentage are taken as a pair: a call-off position priced 0 also leaves the
    // contract position's limit in force.
    if (Val(a.ownUnitPrice) != 0) {
      price = a.ownUnitPrice;
      limit = a.percentage;
    } else {
      AUTOMORE_ShowMessage(U("Läst AVROPS-position '") + callOffKey +
                               U("' har INGEN registrerad PRIS-uppgift!\r\n\r\n"
                                 "Tilldelar PRISET från KONTRAKT-positionen!"),
                           2);
    }
  }
  BTRSUBIO_Read(Company() + Fit(k.speciesCode, 1) + Fit(k.executionCode, 5), executionCodeChannel, 0, 1, result);
  if (result != 0) return;
  WUT_UFKD_Unpack();
  // Done last so that it overrides the percentage from either position. The line is then reduced
  // only when its share is above 100 percent.
  if (WutUfkd().stuageHeading == "N") limit = "100";
  status = 0;
}

// The value is quantity x value per unit, scaled by line price over reference price. Line price
// 300, reference price 200, quantity 10 and value per unit 150 give 1.5 x 10 x 150 = 2250, or 1500
// when the share is over the limit.
void QEMSBFVV_AddAccountValue(int& accountCount, QString& goodsValue, QString& fullValue, QString& reducedValue,
                              short& status) {
  const DeliverySpecSumRecord& line = QemLssp();
  const ContractBookingRecord& account = QemBfpd();
  const double booked = Val(account.referencePrice);
  const double linePrice = Val(line.unitPrice);
  double ratio = 0;
  // A reference price of 0 would divide by zero; with ratio 0 the account adds nothing but is
  // still counted when flagged "J".
  if (booked == 0) ratio = 0;
  else if (linePrice == booked) ratio = 1;
  else ratio = linePrice / booked;
  // Leaves before the counter or a sum is touched, so a refused account changes nothing.
  if (!std::isfinite(ratio)) {
    AUTOMORE_ReportCalculationError("DIVISION", "QEMSBFVV");
    status = 1;
    return;
  }
  const double value = ratio * Val(line.quantity) * Val(account.valuePerUnit);
  const GoodsValueState& s = State();
  // An empty share (no quantity) never exceeds the limit.
  const bool overLimit = !s.share.isEmpty() && Val(s.share) > Val(s.limit);
  const double reduced = overLimit ? value * 2 / 3 : value;
  if (account.counted == "J") {
    ++accountCount;
    Add(fullValue, value);
    Add(reducedValue, reduced);
  }
  // Outside the flag test: goodsValue takes accounts with any flag, the other two sums only those
  // flagged "J".
  Add(goodsValue, reduced);
  status = 0;
}

void QEMSBFVV_ComputeGoodsValue(short specSumChannel, short accountChannel, short contractPositionChannel,
                                short callOffPositionChannel, short executionCodeChannel, QString& goodsValue,
                                QString& fullValue, QString& reducedValue, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(specSumChannel, "QEM-LSSP.BTR") ||
      !BTRWRARD_CheckChannelFile(accountChannel, "QEM-BFPD.BTR") ||
      !BTRWRARD_CheckChannelFile(contractPositionChannel, "QEM-KTPD.BTR") ||
      !BTRWRARD_CheckChannelFile(callOffPositionChannel, "QEM-ARPD.BTR") ||
      !BTRWRARD_CheckChannelFile(executionCodeChannel, "WUT-UFKD.BTR"))
    return;
  // From here on every return has to restore the caption first.
  AUTOMORE_MarkCaptionBusy();
  GoodsValueState& s = State();
  s.accountRecords = 0;
  // Sums to which nothing is added stay empty text, not "0". On status 1 they hold what the lines
  // before the failing one gave.
  goodsValue.clear();
  fullValue.clear();
  reducedValue.clear();
  const DeliverySpecHeadRecord& head = QemLshd();
  const ContractHeadRecord& contract = QemKthd();
  const bool byDimension = contract.flag611 == "J";
  const bool lengthInGroups = SysFrtg().lengthSplit == "J";
  const QString prefix = Company() + Fit(head.recordKind, 1) + Fit(head.specNumber, 6);
  QString key = Fit(prefix, kSpecSumKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, specSumChannel, 1, result);
    // The walk ends at the first key outside this specification, or when the read finds nothing
    // more.
    if (result != 0 || !CallBlock().key.startsWith(prefix)) break;
    // Copied before the account walk below, whose reads put their own keys in the same call block.
    key = CallBlock().key;
    QEM_LSSP_Unpack();
    QString price;
    short priceStatus = 1;
    QEMSBFVV_ReadPositionPrice(contractPositionChannel, callOffPositionChannel, executionCodeChannel, price, s.limit,
                               priceStatus);
    if (priceStatus != 0) {
      AUTOMORE_RestoreCaption();
      return;
    }
    const DeliverySpecSumRecord& line = QemLssp();
    const double quantity = Val(line.quantity);
    // Percent rounded half up to two decimals: 1 of 3 gives 3333.33, floored after adding 0.5 to
    // 3333, so 33.33. The 1e-9 lifts halves that binary arithmetic left just too low.
    s.share = quantity > 0 ? Str(std::floor(Val(line.secondQuantity) * 100 / quantity * 100 + 0.5 + 1e-9) / 100)
                           : QString();
    // The length enters the key only when lengths are split and the length part is above 45;
    // otherwise four blanks hold its place.
    const QString length =
        lengthInGroups && Val(line.lengthPart) > 45 ? Fit(line.lengthPart, 4) : QString(4, ' ');
    // Parts the contract does not book by are blanks of the same width (10 for thickness and
    // width, 2 for moisture), so the later parts keep their places in the key.
    const QString accountPrefix = Company() + Fit(contract.recordKind, 1) + Fit(contract.contractNumber, 6) +
                                  Fit(line.species, 1) + Fit(line.quality, 2) +
                                  (byDimension ? Fit(line.nominalThickness, 5) + Fit(line.nominalWidth, 5)
                                               : QString(10, ' ')) +
                                  Fit(line.execution, 5) + (byDimension ? Fit(line.moisture, 2) : QString(2, ' ')) +
                                  Fit(line.sortUnit, 2) + length;
    int counted = 0;
    bool failed = false;
    QString accountKey = accountPrefix + " ";
    for (;;) {
      BTRSUBIO_ReadNext(accountKey, accountChannel, 1, result);
      if (result != 0 || !CallBlock().key.startsWith(accountPrefix)) break;
      accountKey = CallBlock().key;
      QEM_BFPD_Unpack();
      ++s.accountRecords;
      short addStatus = 0;
      QEMSBFVV_AddAccountValue(counted, goodsValue, fullValue, reducedValue, addStatus);
      if (addStatus != 0) {
        failed = true;
        break;
      }
    }
    // Exactly one account flagged "J" is the expected case and needs no message.
    if (failed || counted == 1) continue;
    const QString product = ProductText(line);
    if (counted == 0) {
      // Makes up an account in memory whose reference price equals the line price, so the ratio is
      // 1 and the value is quantity x unit price. It is built even when the message is switched
      // off.
      ContractBookingRecord& account = QemBfpd();
      account.counted = "J";
      account.referencePrice = line.unitPrice;
      account.valuePerUnit = line.unitPrice;
      if (SysFrtg().goodsValueAccounts == "J")
        AUTOMORE_ShowMessage(U("Läst SPECIFIKATIONS-post '") + product +
                                 U("' har INGA registrerade VARUVÄRDES-konton!\r\n\r\n"
                                   "Notera UPPGIFTEN då VARUVÄRDET blir HELA beloppet!"),
                             2);
      short addStatus = 0;
      QEMSBFVV_AddAccountValue(counted, goodsValue, fullValue, reducedValue, addStatus);
    } else {
      // The values of all these accounts stay in the sums; the message only tells the user.
      AUTOMORE_ShowMessage(U("Läst SPECIFIKATIONS-post '") + product +
                               U("' har FLERA registrerade VARUVÄRDES-konton!\r\n\r\n"
                                 "Notera UPPGIFTEN och ÄNDRA via QEM-R03 programmet!"),
                           2);
    }
  }
  AUTOMORE_RestoreCaption();
  status = 0;
}

}  // namespace vek
