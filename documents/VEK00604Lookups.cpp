/*
 * Builds fixed-width keys from the current invoice records, reads the matching code, dimension and
 * article records and unpacks them for the print run. The readers share ReadEqual and differ in
 * key, channel, message flag and in what they do when nothing is found.
 */
#include "documents/VEK00604Lookups.h"

#include <QLabel>

#include "frame/BTRSUBIO.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/TESTNEJA.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAFTEKOD.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {

namespace {

// Leads the key of each lookup here, so only records of the current company are found.
QString Company() { return Fit(LinkArea().companyCode, 3); }

// Get equal without lock; found: unpacked.
bool ReadEqual(const QString& key, short channel, short messageFlag, void (*unpack)()) {
  // Starts as not found, so only a read that reports 0 leads to unpacking; otherwise the record
  // area is left to the caller.
  short result = 1;
  BTRSUBIO_Read(key, channel, 0, messageFlag, result);
  if (result != 0) return false;
  unpack();
  return true;
}

}  // namespace

void VEK00604_ShowCustomerCodes(short& languageNumber, short& copyNumber) {
  short status = 0;
  // Runs before the e-invoice flag is copied below, so the label shows the normalised value.
  YAFTEKOD_DefaultEInvoiceCodes(status);
  CustomerRecord& c = YafKund();
  const QString language = Fit(c.languageCode, 1);
  languageNumber = static_cast<short>(NumericValue(language));
  if (QLabel* label = MainControl<QLabel>("LblSpkod")) label->setText(language);
  QString eInvoice = c.eInvoice;
  // Comes before the colouring, which takes the answer colours from the frame. It works on a copy
  // of the flag.
  TESTNEJA_CheckYesNo(eInvoice, status);
  if (QLabel* label = MainControl<QLabel>("LblEkod")) {
    label->setText(eInvoice);
    SetForeColor(label, Frame().answerForeColor);
    SetBackColor(label, Frame().answerBackColor);
  }
  copyNumber = 0;
}

void VEK00604_ReadQualityCode(short& status) {
  status = ReadEqual(Company() + Fit(QemFtsp().quality, 2), kPrintQualityChannel, 1, WUT_KTKD_Unpack) ? 0 : 1;
}

void VEK00604_ReadExecutionCode(short& status) {
  const InvoiceSpecSumRecord& s = QemFtsp();
  status = ReadEqual(Company() + Fit(s.species, 1) + Fit(s.execution, 5), kPrintExecutionChannel, 1,
                     WUT_UFKD_Unpack)
               ? 0
               : 1;
}

void VEK00604_ReadVariantCode(short& status) {
  // The key uses the last two of the execution's five characters: ABC12 looks up 12. Clearing on a
  // miss keeps the previous row's variant out of the heading.
  if (!ReadEqual(Company() + Fit(QemFtsp().execution, 5).right(2), kPrintVariantChannel, 0, WUT_VAKD_Unpack))
    WUT_VAKD_Clear();
  status = 0;
}

void VEK00604_ReadMoistureCode(short& status) {
  status = ReadEqual(Company() + Fit(QemFtsp().moisture, 2), kPrintMoistureChannel, 1, WUT_FTKD_Unpack) ? 0 : 1;
}

void VEK00604_ReadDimension(short& status) {
  const DeliverySpecSumRecord& d = QemLssp();
  // The parts must keep this order and these widths, since the read asks for an equal key.
  const QString key = Company() + Fit(d.species, 1) + Fit(d.quality, 2) + Fit(d.execution, 5) +
                      Fit(d.actualThickness, 5) + Fit(d.actualWidth, 5);
  if (ReadEqual(key, kPrintDimensionChannel, 1, WUT_DSNA_Unpack)) {
    status = 0;
  } else {
    // Cleared so that the sizes of an earlier row are not taken for this one.
    WUT_DSNA_Clear();
    status = 1;
  }
}

void VEK00604_FetchArticle() {
  const InvoiceArticleLineRecord& a = QemFtap();
  if (!ReadEqual(Company() + Fit(a.articleGroup, 5) + Fit(a.articleCode, 20), kPrintArticleChannel, 0,
                 DUQ_ATKL_Unpack))
    DUQ_ATKL_Clear();
}

void VEK00604_FetchArticleIdentity() {
  const InvoiceArticleLineRecord& a = QemFtap();
  // An article without identity is normal, so no read is made that would bring up a message.
  if (Fit(a.articleIdentity, 5).trimmed().isEmpty()) {
    DuqAvid().name = QString(30, QChar(' '));
    return;
  }
  if (!ReadEqual(Company() + Fit(a.articleGroup, 5) + Fit(a.articleCode, 20) + Fit(a.articleIdentity, 5),
                 kPrintIdentityChannel, 1, DUQ_AVID_Unpack))
    DUQ_AVID_Clear();
}

}  // namespace vek
