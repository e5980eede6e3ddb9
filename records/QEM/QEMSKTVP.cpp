/*
 * Shares price numbers among a contract's positions of the same product and price. Assigning
 * searches the product's records in key order and raises the use count of a match; otherwise it
 * works out a number and inserts a record for it. The position in memory supplies the price and
 * receives the number. Deleting clears a whole contract by its 10-character prefix, taken from the
 * contract head.
 */
#include "records/QEM/QEMSKTVP.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SPARTBLT.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTVP.h"

namespace vek {
namespace {

const QString kPriceFile = "QEM-KTVP.BTR";

QString Dots(QString text) { return text.replace(QChar(' '), QChar(0xB7)); }

// Raises the use count of the record just found; status of the update.
void RaiseUseCount(const QString& key, short channel, short& status) {
  // Counts from the freshly read record, so "  1" becomes "  2" in the same three-character width.
  BTRSUBIO_Read(key, channel, 1, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_KTVP_Unpack();
  QString count = NumText(Val(QemKtvp().useCount) + 1);
  SPARTBLT_PadLeftBlanks(count, 3);
  QemKtvp().useCount = count;
  QEM_KTVP_Pack();
  BTRSUBIO_Write(key, channel, 2, 1, status);
  if (status == 0) QEM_KTVP_Unpack();
}

// The message sets the position's unit code and price unit against those of the stored record, so
// that record must be unpacked before the call.
void ReportNumberTaken(const QString& number) {
  const ContractPositionRecord& p = QemKtpd();
  const ContractPriceRecord& r = QemKtvp();
  const QString& br = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("För KONTRAKT-position '") + p.positionNumber + "' finns PRIS-nummer '" +
                           number + "' tilldelat!" + br + QString::fromUtf8("Positionens PRIS-kod '") +
                           p.priceUnitCode + QString::fromUtf8("' och PRIS-enhet '") + p.priceUnit +
                           "' tilldelade!" + br + "Tidigare PRIS-kod '" + r.priceUnitCode +
                           QString::fromUtf8("' och PRIS-enhet '") + r.priceUnit + "' sparad!" + br +
                           QString::fromUtf8("Gör RÄTTNING av KONTRAKT-positionen!"),
                       2);
}

// Nine numbers per product are all a one-character key has; the tenth price is refused
// openly rather than ending the caller's run without a word.
void ReportNoFreeNumber() {
  const ContractPositionRecord& p = QemKtpd();
  const QString& br = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("För KONTRAKT '") + p.contractNumber + "' och PRODUKT '" +
                           Dots(ProductCode(p)) + "' finns EJ fler PRIS-nummer!" + br +
                           QString::fromUtf8("KONTRAKT-position '") + p.positionNumber +
                           QString::fromUtf8("' har ett TIONDE olika PRIS, högst 9 tillåts!") + br +
                           QString::fromUtf8("Gör RÄTTNING av KONTRAKT-positionen!"),
                       3);
}

}  // namespace

void QEMSKTVP_AssignPriceNumber(short channel, QString& number, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, kPriceFile)) return;
  ContractPositionRecord& p = QemKtpd();
  const QString prefix = Fit(p.companyCode, 3) + "K" + Fit(p.contractNumber, 6) + ProductCode(p);
  number = "0";
  status = 0;

  bool matched = false;
  // A blank sorts before "0", so the walk starts ahead of the product's first number.
  QString key = prefix + " ";
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, channel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (key.left(30) != prefix) break;
    QEM_KTVP_Unpack();
    const ContractPriceRecord& r = QemKtvp();
    // The number ends the key, so records arrive in rising order and this holds the highest one
    // seen so far.
    number = r.priceNumber;
    // The position's values are fitted to 1, 10 and 2 characters first; text of another width
    // could miss an equal stored price.
    if (r.priceUnitCode == Fit(p.priceUnitCode, 1) && r.ownUnitPrice == Fit(p.ownUnitPrice, 10) &&
        r.priceUnit == Fit(p.priceUnit, 2)) {
      RaiseUseCount(key, channel, status);
      matched = true;
      break;
    }
  }

  if (!matched) {
    // After numbers 0, 1 and 2 a new price gets 3. Without records the first price gets 1, which
    // leaves 0 to unpriced positions.
    if (Val(p.ownUnitPrice) != 0) {
      const int next = int(Val(number)) + 1;
      if (next > 9) {
        number = "0";
        ReportNoFreeNumber();
        status = 1;
      } else {
        number = QString::number(next);
      }
    } else {
      number = "0";
    }
  }

  if (!matched && status == 0) {
    short found = 1;
    // An unpriced position can find record "0" stored with another unit code or price unit. That
    // record is reported and left as it is, its use count included, and status stays 0.
    BTRSUBIO_Read(prefix + number, channel, 0, 0, found);
    if (found == 0) {
      QEM_KTVP_Unpack();
      ReportNumberTaken(number);
    } else {
      QEM_KTVP_Clear();
      ContractPriceRecord& r = QemKtvp();
      r.priceUnitCode = p.priceUnitCode;
      r.priceUnit = p.priceUnit;
      r.ownUnitPrice = p.ownUnitPrice;
      r.userSignature = LinkArea().userSignature;
      r.creationDate = Frame().dateDigits;
      r.useCount = "  1";
      QEM_KTVP_Pack();
      BTRSUBIO_Write(prefix + number, channel, 1, 1, status);
      if (status == 0) QEM_KTVP_Unpack();
    }
  }

  // Failures after the channel check reach this line too; when the numbers run out, the position
  // gets "0".
  p.priceNumber = number;
}

void QEMSKTVP_DeleteContractPrices(short channel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, kPriceFile)) return;
  const QString prefix = Fit(QemKthd().companyCode, 3) + "K" + Fit(QemKthd().contractNumber, 6);
  status = 0;
  for (;;) {
    short result = 1;
    // The start key can stay the same because each record found is deleted before the next read.
    // It has 10 + 21 = 31 characters, as many as the 30-character product prefix plus the number.
    BTRSUBIO_ReadNext(prefix + QString(21, QChar(' ')), channel, 1, result);
    if (result != 0) return;
    const QString key = CallBlock().key;
    if (key.left(10) != prefix) return;
    BTRSUBIO_Delete(key, channel, 1, result);
    // Without this return, a record that cannot be deleted would be found again without end.
    if (result != 0) {
      status = 1;
      return;
    }
  }
}

}  // namespace vek
