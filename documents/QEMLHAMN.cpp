/*
 * Reads the loading and then the discharge harbour of the loaded specification head and leaves
 * their details in the shared head texts. All ten texts are cleared first, so that nothing from an
 * earlier document remains, and the status tells the caller which of them to use.
 */
#include "documents/QEMLHAMN.h"

#include "documents/PHXA4LFS.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/NOX/NOX_HAMN.h"
#include "records/QEM/QEM_LSHD.h"

namespace vek {
namespace {

// The harbour of the UN/LOCODE, read without lock and with the frame's not-found message.
bool ReadHarbour(short channel, const QString& locode) {
  short result = 1;
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + locode, channel, 0, 1, result);
  if (result != 0) return false;
  NOX_HAMN_Unpack();
  return true;
}

// "YYYY-MM-DD " of a stored date, empty for a blank one.
QString DateText(const QString& date) {
  if (IsBlank(date)) return {};
  QString text;
  AUTOMORE_FormatDate(date, text);
  return text + " ";
}

}  // namespace

void QEMLHAMN_ReadHarbours(short channel, short& status) {
  status = 0;
  if (!BTRWRARD_CheckChannelFile(channel, "NOX-HAMN.BTR")) return;
  HeadTexts& h = Head();
  h.HeadNumber.clear();
  h.HeadTitle.clear();
  h.HeadDateLabel.clear();
  h.HeadPageLabel.clear();
  h.HeadLeftCaption.clear();
  h.HeadDate.clear();
  h.HeadReferenceLabel.clear();
  h.HeadCustomerCodeLabel.clear();
  h.HeadSpareText.clear();
  h.HeadRightCaption.clear();

  const DeliverySpecHeadRecord& spec = QemLshd();
  // Both lookups unpack into this one record, so the loading harbour's fields must be copied out
  // before the discharge harbour is read.
  const HarbourRecord& harbour = NoxHamn();
  if (!IsBlank(spec.loadingPortCountry)) {
    // Country and location together form the five-character key, for example "SE" and "GOT" giving
    // "SEGOT".
    h.HeadLeftCaption = spec.loadingPortCountry + spec.loadingPortLocation;
    if (!ReadHarbour(channel, h.HeadLeftCaption)) return;
    h.HeadTitle = harbour.name;
    h.HeadDateLabel = harbour.countryName;
    h.HeadPageLabel = harbour.telephone;
    h.HeadNumber = DateText(spec.loadingDate);
    status = 1;
  }
  if (!IsBlank(spec.destinationPortCountry)) {
    h.HeadRightCaption = spec.destinationPortCountry + spec.destinationPortLocation;
    // On a miss the status keeps its value from the loading step, 1 or 0, although the caption
    // already holds the code.
    if (!ReadHarbour(channel, h.HeadRightCaption)) return;
    h.HeadReferenceLabel = harbour.name;
    h.HeadCustomerCodeLabel = harbour.countryName;
    h.HeadSpareText = harbour.telephone;
    h.HeadDate = DateText(spec.arrivalDate);
    status = 2;
  }
  AUTOMORE_RestoreCaption();
}

}  // namespace vek
