/*
 * Tests whether an invoice or credit-note number is free by reading the ledger head under its full
 * key. Finding a head is the bad outcome here: it is unpacked only to show the user who holds the
 * number.
 */
#include "records/YAF/YAFFKHDK.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/Status.h"
#include "records/YAF/YAF_FKHD.h"

namespace vek {

void YAFFKHDK_CheckNumberUnused(short channel, const QString& kind, const QString& number, short& status) {
  // Starts as refused, so that each early return below refuses the number; only a proven "not
  // found" turns it into 0.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "YAF-FKHD.BTR")) return;
  const FrameState& f = Frame();
  QString word;
  if (kind == "F") word = "FAKTURA";
  else if (kind == "K") word = "KREDITNOTA";
  else {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen YAFFKHDK för KONTROLL av FAKTURA och KREDITNOTA får FELAKTIG "
                                           "parameter!") +
                             f.paragraphBreak + "RtString: " + kind + f.separator + "NrNyckel:" + number,
                         3);
    return;
  }
  short result = 1;
  // The key is company, kind and number without separators: company "001", kind "F" and number
  // "123456" read "001F123456".
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + kind + number, channel, 0, 0, result);
  if (result != 0) {
    // Only "not found" makes the number free; the frame has reported any other failure.
    if (CallBlock().operation == rm::status::kKeyNotFound) status = 0;
    return;
  }
  // The head must be cut from the record buffer before the message can use its fields.
  YAF_FKHD_Unpack();
  const LedgerInvoiceHeadRecord& h = YafFkhd();
  AUTOMORE_ShowMessage("Tilldelat " + word + "-nummer '" + number + "' redan SKAPAD via YAF-systemet!" +
                           f.paragraphBreak + "KUND-identitet: " +
                           QString(h.countryCode + h.customerGroup + h.customerIdentity).remove(QChar(' ')) +
                           f.separator + "Datum: " + h.date + f.paragraphBreak + "SIGNATUR-identitet: " +
                           h.userSignature,
                       2);
}

}  // namespace vek
