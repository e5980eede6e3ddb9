/*
 * Brings a customer into its normal form and stores the result. YAFTKUND_RefreshCustomer reads,
 * unpacks, applies the value rules, packs and updates. YAFTKUND_NormaliseCustomer touches only the
 * records in memory, so it can also serve a customer that is not written back. SysFrtg() must hold
 * the right company beforehand, since its switches and currency country steer several rules.
 */
#include "records/YAF/YAFTKUND.h"

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/SPARHTDM.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/FieldRules.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {
namespace {

void BlankAssociatedCustomer(CustomerRecord& r) {
  r.associatedCountry = "  ";
  r.associatedGroup = "   ";
  r.associatedIdentity = QString(15, QChar(' '));
  r.associatedPresent = "N";
}

}  // namespace

void YAFTKUND_RefreshCustomer(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "YAF-KUND.BTR")) {
    status = 1;
    return;
  }
  const QString key = CallBlock().key;
  BTRSUBIO_Read(key, channel, 1, 1, status);
  if (status != 0) return;
  YAF_KUND_Unpack();
  YAFTKUND_NormaliseCustomer();
  YAF_KUND_Pack();
  BTRSUBIO_Write(CallBlock().key, channel, 2, 1, status);
  // Unpacking again brings the fields in line with the buffer after the update and keeps the key
  // once more.
  if (status != 1) YAF_KUND_Unpack();
}

void YAFTKUND_NormaliseCustomer() {
  CustomerRecord& r = YafKund();
  const CompanyRecord& company = SysFrtg();

  if (IsBlank(r.code311)) r.code309 = "  ";

  // Statuses R and H exist only where the company works with associated customers.
  if (company.associatedCustomers == "J") {
    if (!OneOf(r.status, {"S", "R", "H", "N"})) r.status = "N";
  } else if (!OneOf(r.status, {"S", "N"})) {
    r.status = "N";
  }
  if (OneOf(r.status, {"H", "N"})) {
    BlankAssociatedCustomer(r);
  } else if (r.status == "R") {
    // Status R needs an associated customer; with all three key parts blank it falls back to "N".
    if (IsBlank(r.associatedCountry + r.associatedGroup + r.associatedIdentity)) {
      r.status = "N";
      r.associatedPresent = "N";
    } else {
      r.associatedPresent = "J";
    }
  }

  if (IsBlank(r.currencyCountry)) r.currencyCountry = company.currencyCountry;
  // Must follow the currency default: if both fields are blank and the company has "SE", both end
  // as "SE".
  if (IsBlank(r.specCountryCode)) r.specCountryCode = r.currencyCountry;

  YesNoOr("J", {&r.yesNo293, &r.yesNo294, &r.yesNo362, &r.yesNo348, &r.yesNo460});
  YesNoOr("N", {&r.ownNamePrinting, &r.yesNo295, &r.yesNo407, &r.shippingCodesSwitch, &r.packingExport,
                &r.yesNo301, &r.yesNo349, &r.eInvoice, &r.priceSwitch, &r.workNameRequired, &r.yesNo462});

  // Relies on associatedPresent as the status rules above left it.
  if (r.associatedPresent == "N") r.yesNo426 = "N";
  else YesNoOr("N", {&r.yesNo426});

  if (company.printFormSwitch == "N") r.productNumberForm = "N";
  else YesNoOr("J", {&r.productNumberForm});

  for (QString* digit : {&r.languageCode, &r.digit298, &r.taxCode, &r.digit296})
    if (!Between(*digit, "0", "9")) *digit = "0";
  if (!Between(r.priceClass, "0", "5")) r.priceClass = "0";

  // Two of these switches got their defaults above: a blank shippingCodesSwitch is "N" by now and
  // forces both codes to "0", while a blank yesNo362 has become "J".
  if (company.customerDigitsSwitch == "N" || r.shippingCodesSwitch == "N" || r.yesNo362 == "N") {
    SetAll("0", {&r.issCode, &r.istCode});
  } else {
    for (QString* digit : {&r.issCode, &r.istCode})
      if (!Between(*digit, "0", "9")) *digit = "0";
  }

  if (r.ownNamePrinting == "N") r.yesNo418 = "N";
  else YesNoOr("N", {&r.yesNo418});

  if (r.eInvoice != "J") {
    SetAll("N", {&r.eInvoiceFileType, &r.eInvoiceCode, &r.eInvoiceIdKind, &r.specByLength});
  } else {
    r.eInvoiceFileType = "H";
    if (!OneOf(r.eInvoiceCode, {"V", "G"})) r.eInvoiceCode = "A";
    if (!OneOf(r.eInvoiceIdKind, {"O", "G"})) r.eInvoiceIdKind = "G";
    if (company.lengthSplit != "J" || !IsYesNo(r.specByLength)) r.specByLength = "N";
  }

  // The discount belongs to the base price only.
  if (r.priceClass == "0") {
    // Two integer digits, the point and two decimals fill the five characters of the field, the
    // same shape as " 0.00" below.
    short integerDigits = 2;
    short signCode = 0;
    SPARHTDM_FormatNumber(r.discount, integerDigits, 2, signCode);
  } else {
    r.discount = " 0.00";
  }

  if (IsBlank(r.emailLocal)) {
    r.emailDomain = QString(20, QChar(' '));
    r.emailTopDomain = "   ";
  }

  // Status S passes the status rules with its associated fields untouched; here the identity
  // decides whether they count or are blanked.
  if (!IsBlank(r.associatedIdentity)) {
    r.associatedPresent = "J";
  } else {
    BlankAssociatedCustomer(r);
  }

  // One blank or zero voids the whole code: "A10" becomes blank, "A12" stays.
  if (r.logoCode.contains(QChar(' ')) || r.logoCode.contains(QChar('0'))) r.logoCode = "   ";
}

}  // namespace vek
