/*
 * Recomputes one contract in a single pass, from the head down to the call-offs and back up.
 * QEMKKTPD_UpdateContract locks the head, deletes the contract's prices and walks the positions by
 * key prefix. Each position copies rate and currency from the head, gets a price number and passes
 * rate and currency on to its call-off positions, which are written before it. Quantities then
 * flow upwards: call-offs give the position its sum and count, positions give the head its count
 * and status. The levels share QemKthd(), QemKtpd() and QemArpd(), so what a lower level copies
 * must be set before that level is processed.
 */
#include "records/QEM/QEMKKTPD.h"

#include <initializer_list>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEMSKTVP.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/SYS/SYSOREVP.h"

namespace vek {
namespace {

// ---- Currency conversion ------------------------------------------------------------
// False when the conversion refused the rate (after its message): nothing may be written.
bool ConvertToCurrency(QString& result, const QString& amount, const QString& rate) {
  return SYSOREVP_ToCurrencyPrice(result, amount, rate);
}
bool ConvertToOwn(QString& result, const QString& amount, const QString& rate) {
  return SYSOREVP_ToOwnPrice(result, amount, rate);
}
// --------------------------------------------------------------------------------------

void Format(QString& field, short integerDigits, int decimals, short signCode) {
  SPARHTDM_FormatNumber(field, integerDigits, decimals, signCode);
}

QString Padded(int count) {
  QString text = QString::number(count);
  SPARTBLT_PadLeftBlanks(text, 3);
  return text;
}

// The fields of one contract or call-off position that its prices and amounts touch.
struct PriceFields {
  // The members are filled by position from a braced list and all are QString references, so two
  // swapped arguments can still compile. Passing the struct by value copies only the references;
  // writes reach the record.
  const QString& quantity;
  QString& ownPrice;
  QString& currencyPrice;
  const QString& discount;
  const QString& rate;
  QString& flag;
  QString& ownAmount;
  QString& currencyAmount;
};

// Price flag, re-formatted prices and both amounts. False when a conversion was refused:
// then nothing of the position may be written.
bool PricesAndAmounts(PriceFields f) {
  const double quantity = Val(f.quantity);
  // Without a quantity, or with both prices zero, there is nothing to multiply: "N" skips the
  // calculation and the stored amounts are only re-formatted.
  if (quantity == 0 || (Val(f.ownPrice) == 0 && Val(f.currencyPrice) == 0)) f.flag = "N";
  Format(f.ownPrice, 7, 2, 0);
  Format(f.currencyPrice, 7, 2, 0);

  // Copies, so that a refused conversion leaves both stored amounts as they were; flag and prices
  // have already changed in memory by then.
  QString own = f.ownAmount;
  QString currency = f.currencyAmount;
  if (f.flag == "E" || f.flag == "U") {
    // "E" starts from the own price and derives the currency amount, "U" goes the other way.
    // Quantity 12, price 100.00 and discount 5 give gross 1200 and net 1200 - 60 = 1140, and that
    // net is converted.
    const double price = Val(f.flag == "E" ? f.ownPrice : f.currencyPrice);
    const double gross = quantity * price;
    const double net = gross - gross * Val(f.discount) / 100;
    if (f.flag == "E") {
      own = NumText(net);
      if (!ConvertToCurrency(currency, own, f.rate)) return false;
    } else {
      currency = NumText(net);
      if (!ConvertToOwn(own, currency, f.rate)) return false;
    }
  } else if (f.flag != "N") {
    return true;  // an unknown flag leaves the amounts as they are
  }
  Format(own, 11, 2, 4);
  Format(currency, 11, 2, 4);
  f.ownAmount = own;
  f.currencyAmount = currency;
  return true;
}

// A dimension-register code outside "00" to "99" takes the (cleaned) quality code.
void CheckDimensionCode(QString& code, const QString& quality) {
  // Compared as text, so a blank code sorts below "00" and is replaced. The quality code must have
  // been through QEMKKTPD_CleanCode first, or the replacement need not be digits.
  if (code < QLatin1String("00") || code > QLatin1String("99")) code = quality;
}

// The unlock results are dropped, so one failed unlock does not keep the remaining channels from
// being tried.
void Release(std::initializer_list<short> channels) {
  for (short channel : channels) {
    short result = 0;
    BTRSUBIO_Unlock(QString(), channel, result);
  }
}

// One call-off position of the contract position: codes, currency, kind, prices, amounts
// and remaining quantity; adds to the position's count and sum. False: the pass fails.
bool UpdateCallOffPosition(const QString& key, short channel, short& count, double& sum) {
  short result = 1;
  BTRSUBIO_Read(key, channel, 1, 1, result);
  if (result != 0) return false;
  QEM_ARPD_Unpack();
  CallOffPositionRecord& a = QemArpd();
  const ContractPositionRecord& p = QemKtpd();
  QEMKKTPD_CleanCode(a.qualityCode);
  QEMKKTPD_CleanCode(a.moistureCode);
  // The contract position already carries the head's rate and currency here. The rate must be
  // copied before PricesAndAmounts, which converts with it.
  a.exchangeRate = p.exchangeRate;
  a.currencyCode = p.currencyCode;
  a.currencyLetters = p.currencyLetters;
  if (a.positionKind != "S" && a.positionKind != "H") a.positionKind = "N";
  ++count;
  sum += Val(a.calledOffQuantity);
  if (!PricesAndAmounts({a.calledOffQuantity, a.ownUnitPrice, a.currencyUnitPrice, a.discount, a.exchangeRate,
                         a.priceEntry, a.ownNetAmount, a.currencyNetAmount}))
    return false;
  // Measured against the called-off quantity, not the contracted one: 50 called off and 20
  // delivered leave 30.
  a.remainingQuantity =
      QEMKKTPD_QuantityText(Val(a.calledOffQuantity) - Val(a.deliveredQuantity), a.quantityDecimals);
  CheckDimensionCode(a.secondQualityCode, a.qualityCode);
  QEM_ARPD_Pack();
  BTRSUBIO_Write(key, channel, 2, 1, result);
  return result == 0;
}

// One contract position, read with lock at key; false: the pass fails.
bool UpdatePosition(const QString& key, short positionChannel, short callOffChannel, short priceChannel,
                    short& processed, short& complete, short& other) {
  short result = 1;
  BTRSUBIO_Read(key, positionChannel, 1, 1, result);
  if (result != 0) return false;
  QEM_KTPD_Unpack();
  ContractPositionRecord& p = QemKtpd();
  const ContractHeadRecord& h = QemKthd();
  QEMKKTPD_CleanCode(p.qualityCode);
  QEMKKTPD_CleanCode(p.moistureCode);
  p.exchangeRate = h.exchangeRate;
  p.currencyCode = h.currencyCode;
  p.currencyLetters = h.currencyLetters;

  QString number;
  // Done before the call-offs, so a failure here ends the pass with none of this position's
  // call-offs written.
  QEMSKTVP_AssignPriceNumber(priceChannel, number, result);
  if (result != 0) return false;

  ++processed;
  p.calledOffQuantity = QString(9, QChar(' '));
  p.callOffPositionCount = QString(3, QChar(' '));
  if (p.positionKind != "S" && p.positionKind != "H") p.positionKind = "N";
  short callOffs = 0;
  double callOffSum = 0;

  if (h.callOffFlag == "J") {
    // Company 3, "A", contract 6 and position 3 make the 13 characters compared below; the six
    // blanks start the walk ahead of the first numbered call-off.
    const QString prefix = Fit(p.companyCode, 3) + "A" + Fit(p.contractNumber, 6) + Fit(p.positionNumber, 3);
    QString callOffKey = prefix + QString(6, QChar(' '));
    for (;;) {
      BTRSUBIO_ReadNext(callOffKey, callOffChannel, 1, result);
      if (result != 0) break;
      callOffKey = CallBlock().key;
      // The walk runs on into the next position's call-offs, so a changed prefix is what ends it.
      if (callOffKey.left(13) != prefix) break;
      if (!UpdateCallOffPosition(callOffKey, callOffChannel, callOffs, callOffSum)) return false;
    }
  }

  p.priceNumber = number;
  // Must be stored before QEMKKTPD_SetPositionStatus, which reads the remaining quantity back from
  // the record.
  p.remainingQuantity = QEMKKTPD_QuantityText(Val(p.contractedQuantity) - Val(p.deliveredQuantity), p.quantityDecimals);
  p.calledOffQuantity = QEMKKTPD_QuantityText(callOffSum, p.quantityDecimals);
  p.callOffPositionCount = Padded(callOffs);
  if (!PricesAndAmounts({p.contractedQuantity, p.ownUnitPrice, p.currencyUnitPrice, p.discount, p.exchangeRate,
                         p.priceEntry, p.ownNetAmount, p.currencyNetAmount}))
    return false;
  // A head already at "K" forces its positions to "K" and leaves the counters alone; the head's
  // own status is not derived from them in that case.
  if (h.deliveryStatus != "K") QEMKKTPD_SetPositionStatus(complete, other);
  else p.positionStatus = "K";
  CheckDimensionCode(p.secondQualityCode, p.qualityCode);
  QEM_KTPD_Pack();
  BTRSUBIO_Write(key, positionChannel, 2, 1, result);
  return result == 0;
}

}  // namespace

void QEMKKTPD_CleanCode(QString& code) {
  // Fit makes the code exactly two characters, which keeps the indexing below in range for a short
  // or empty code.
  code = Fit(code, 2);
  if (code == QString(2, QChar(0))) code = "00";
  for (int i = 0; i < 2; ++i)
    if (code[i] < QChar('0') || code[i] > QChar('9')) code[i] = QChar('0');
}

QString QEMKKTPD_QuantityText(double value, const QString& decimalsDigit) {
  const int decimals = int(Val(decimalsDigit));
  QString text = NumText(value);
  // Integer digits shrink as decimals grow, to stay within nine characters: 3 decimals give 8 - 3
  // - 1 = 4 digits, the extra 1 being the point; 0 decimals give 8.
  Format(text, short(8 - decimals - (decimals > 0 ? 1 : 0)), decimals, 3);
  return text;
}

QString QEMKKTPD_StatusFor(double delivered, double ordered, double remaining, const QString& unitCode,
                           bool anyDeliveryCompletes, const QString& stored) {
  // Tested first, so a position with nothing delivered is "N" even when the ordered quantity is 0
  // and the comparison further down would give "K".
  if (delivered == 0) return "N";
  QString status = stored;
  if (delivered > 0) {
    status = "P";
    if (remaining < 0) remaining = 0;
  }
  if (delivered >= ordered) return "K";
  if (delivered > 0 && anyDeliveryCompletes) return "K";
  // A small remainder in the position's own unit completes it. A unit code that is not
  // one of the five digits completes nothing (a blank is no unit, not pieces).
  static const double kLimits[] = {20, 15, 10, 5, 2};
  const QString code = Fit(unitCode, 1);
  // The range test on a single character keeps the index within the five limits. The comparison is
  // strict: with unit code "3" (limit 5), 96 delivered of 100 leaves 4 and gives "K", while 95
  // leaves 5 and stays "P".
  if (code >= QLatin1String("0") && code <= QLatin1String("4") && remaining < kLimits[code[0].unicode() - '0'])
    return "K";
  return status;
}

void QEMKKTPD_SetPositionStatus(short& completeCount, short& otherCount) {
  ContractPositionRecord& p = QemKtpd();
  // A head with deliveryCompletes "N" turns even 1 delivered of 100 into "K". The old status goes
  // in as the fallback for a negative delivery.
  p.positionStatus = QEMKKTPD_StatusFor(Val(p.deliveredQuantity), Val(p.contractedQuantity),
                                        Val(p.remainingQuantity), p.quantityUnitCode,
                                        QemKthd().deliveryCompletes == "N", p.positionStatus);
  if (p.positionStatus == "K") ++completeCount;
  else ++otherCount;
}

void QEMKKTPD_UpdateContract(short headChannel, short positionChannel, short callOffChannel, short priceChannel,
                             short& status) {
  // Stays 1 until the last step, so every early return reports failure.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(headChannel, "QEM-KTHD.BTR") ||
      !BTRWRARD_CheckChannelFile(positionChannel, "QEM-KTPD.BTR") ||
      !BTRWRARD_CheckChannelFile(callOffChannel, "QEM-ARPD.BTR") ||
      !BTRWRARD_CheckChannelFile(priceChannel, "QEM-KTVP.BTR"))
    return;

  // Built from the caller's head before the locked read replaces those fields; its 10 characters
  // are also the prefix that bounds the position walk.
  const QString headKey = Fit(QemKthd().companyCode, 3) + "K" + Fit(QemKthd().contractNumber, 6);
  short result = 1;
  BTRSUBIO_Read(headKey, headChannel, 1, 1, result);
  if (result != 0) return;
  QEM_KTHD_Unpack();
  QEMTKTHD_NormaliseCallOffFlag();
  ContractHeadRecord& h = QemKthd();
  // A missing rate in the company's own currency becomes 1. This has to precede the positions,
  // since each copies the head's rate and converts with it.
  if (Val(h.exchangeRate) == 0 && Fit(h.currencyCode, 2) == Fit(SysFrtg().currencyCountry, 2))
    h.exchangeRate = " 1.0000";

  const auto fail = [&] { Release({headChannel, positionChannel, callOffChannel}); };
  // The old prices go before the walk, because each position is then assigned a price number on
  // the same channel.
  QEMSKTVP_DeleteContractPrices(priceChannel, result);
  if (result != 0) return fail();

  short processed = 0, complete = 0, other = 0;
  QString key = headKey + "   ";
  for (;;) {
    BTRSUBIO_ReadNext(key, positionChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (key.left(10) != headKey) break;
    if (!UpdatePosition(key, positionChannel, callOffChannel, priceChannel, processed, complete, other))
      return fail();
  }

  // other counts the positions that did not reach "K": of 3 positions with 2 complete, other is 1
  // and the head becomes "P"; with other 0 it becomes "K", and without positions "N".
  if (h.deliveryStatus != "K") h.deliveryStatus = processed > 0 && other == 0 ? "K" : processed > 0 ? "P" : "N";
  h.positionCount = Padded(processed);
  QEM_KTHD_Pack();
  BTRSUBIO_Write(headKey, headChannel, 2, 1, result);
  if (result != 0) return fail();
  QEM_KTHD_Unpack();
  status = 0;
}

}  // namespace vek
