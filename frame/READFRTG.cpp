/*
 * Reads the company record by the company code of the hand-over record and turns its text fields
 * into the numbers and switches of one shared settings object. A failed read clears both record
 * and settings, so nothing from an earlier company remains. The product and country code lengths
 * are worked out last, for both outcomes.
 */
#include "frame/READFRTG.h"

#include <QLabel>

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/SYSTFRTG.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"

namespace vek {
namespace {

// Only the exact capitals count: a blank, a "j" or any other content becomes "N".
QString YesNoOrN(const QString& v) { return v == "J" || v == "N" ? v : QString("N"); }

// The value of the leading digits: a blank field gives 0, and so does a sign.
short Number(const QString& field) { return short(qMax(0.0, Val(field))); }

void DeriveSettings() {
  const CompanyRecord& r = SysFrtg();
  CompanySettings& s = Company();
  s.currencyText = "'" + r.currencyCountry + "' egen VALUTA-kurs!";
  s.countryCodeSwitch = YesNoOrN(r.countryCodeSwitch);
  s.customerGroupLength = Number(r.groupLengthDigit);
  s.customerIdentityLength = Number(r.identityLengthDigits);
  s.articleGroupLength = Number(r.articleGroupLengthDigit);
  s.articleIdentityLength = Number(r.articleIdentityLengthDigits);
  s.articleKeyLength = 0;
  s.productCodeSwitch = YesNoOrN(r.productCodeSwitch);
  s.switch346 = YesNoOrN(r.switch346);
  s.productDigitCount = Number(r.productDigits);
}

}  // namespace

CompanySettings& Company() {
  static CompanySettings settings;
  return settings;
}

void READFRTG_ReadCompany(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "SYS-FRTG.BTR")) {
    status = 1;
    return;
  }
  RecordCallBlock& cb = CallBlock();
  cb.key = Fit(LinkArea().companyCode, 3);
  cb.operation = 5;  // get equal, no lock
  cb.channel = channel;
  cb.messageFlag = 1;
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);

  CompanySettings& s = Company();
  if (cb.operation != 0) {
    // The record and the derived settings are cleared together, so they can't describe different
    // companies.
    SYS_FRTG_Clear();
    s = CompanySettings();  // empty currency text, every number 0, the switch copies "N"
    status = 1;
  } else {
    SYS_FRTG_Unpack();
    // Must come before DeriveSettings, which reads the normalised record.
    SYSTFRTG_NormaliseCompany();
    const CompanyRecord& r = SysFrtg();
    SetMainLabel("LblFtgid", r.companyCode);
    // Only the label gets capitals; the name in the record keeps its case.
    SetMainLabel("LblFnamn", UpperCase(r.companyName));
    DeriveSettings();
    status = 0;
  }

  // Acts as a factor of 1 or 0: with "J" the five lengths are 1, 2, 5, 2 and 2, otherwise all are
  // 0. After a failed read the switch is "N", so they are 0 then too.
  const short codes = s.productCodeSwitch == "J" ? 1 : 0;
  s.speciesCodeLength = short(1 * codes);
  s.qualityCodeLength = short(2 * codes);
  s.executionCodeLength = short(5 * codes);
  s.moistureCodeLength = short(2 * codes);
  s.variantCodeLength = short(2 * codes);
  s.countryCodeLength = s.countryCodeSwitch == "J" ? 2 : 0;
}

}  // namespace vek
