/*
 * Tests whether a number is free in the series shared by several systems, by reading the entry
 * under company, kind and number. It follows the same pattern as the check on the ledger heads,
 * but also takes kind "R" and names the system that used the number.
 */
#include "records/YAF/YAFFKNRK.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/Status.h"
#include "records/YAF/YAF_NMMR.h"

namespace vek {
namespace {

// The system that used a number, as the series names it. A code outside the known ones
// is shown as it is stored.
QString SystemPrefix(const QString& code) {
  // Code "0" is shown as three asterisks in place of a system name.
  if (code == "0") return "***";
  if (code == "1") return "YAF";
  if (code == "2") return "VUB";
  if (code == "3") return "ZAT";
  if (code == "4") return "QEM";
  return code;
}

}  // namespace

void YAFFKNRK_CheckNumberUnused(short channel, const QString& kind, const QString& number, short& status) {
  // Refused until shown free: a wrong file on the channel, an unknown kind and a failed read all
  // return with this value.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "YAF-NMMR.BTR")) return;
  const FrameState& f = Frame();
  QString word;
  if (kind == "F") word = "FAKTURA";
  else if (kind == "K") word = "KREDITNOTA";
  else if (kind == "R") word = QString::fromUtf8("RÄNTE");
  else {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen YAFFKNRK för KONTROLL av FAKTURA och KREDITNOTA får FELAKTIG "
                                           "parameter!") +
                             f.paragraphBreak + "RtString: " + kind + f.separator + "NrNyckel:" + number,
                         3);
    return;
  }
  short result = 1;
  // A separate result keeps the two meanings apart: 0 here means that an entry exists, which
  // leaves the caller's status at 1.
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + kind + number, channel, 0, 0, result);
  if (result != 0) {
    // Only "not found" makes the number free; the frame has reported any other failure.
    if (CallBlock().operation == rm::status::kKeyNotFound) status = 0;
    return;
  }
  YAF_NMMR_Unpack();
  const NumberSeriesRecord& e = YafNmmr();
  // Blanks are removed from the joined customer parts, so "SE", "1  " and "4711" padded to its
  // width show as "SE14711".
  AUTOMORE_ShowMessage("Tilldelat " + word + "-nummer '" + number + "' finns SKAPAD redan!" + f.paragraphBreak +
                           "KUND-identitet: " +
                           QString(e.countryCode + e.customerGroup + e.customerIdentity).remove(QChar(' ')) +
                           f.separator + "Datum: " + e.date + f.paragraphBreak + "SYSTEM-prefix: " +
                           SystemPrefix(e.systemCode) + f.separator + "Signatur: " + e.userSignature,
                       2);
}

}  // namespace vek
