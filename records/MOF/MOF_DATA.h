#pragma once
// Shipping codes \MOF\MOF-DATA.BTR: short codes of several code types (KTK document kind,
// VK country currency, ICT Incoterms, LV/LS delivery terms and modes, PT/PE/BE package
// types, G1/G2 goods texts, ...) with a name and a few values. 51 characters, key 1:4 =
// code type followed by the code. Not keyed by company; the suite only reads it.
#include <QString>

namespace vek {

struct ShippingCodeRecord {
  QString image;
  QString codeKey;       // 1:4, key: code type + code
  QString value;         // 5:7, for VK the exchange rate (zero or blank: none registered)
  QString currencyCode;  // 12:3, for VK
  QString flags;         // 15:2, for VK: the country selection's flag, then "N" = no ISS code
  QString name;          // 17:20
  QString invoiceCode;   // 37:1, for VK copied into the invoice head
  QString carried38;     // 38:2
  QString carried40;     // 40:4
  QString carried44;     // 44:8
};

// The shipping code record of this program.
ShippingCodeRecord& MofData();

constexpr int kShippingCodeRecordLength = 51;
constexpr int kShippingCodeKeyLength = 4;

// Opens <data drive>\<data folder>\MOF\MOF-DATA.BTR on the channel: status 0 open, else 1.
void MOF_DATA_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the nine fields.
void MOF_DATA_Unpack();
// The fields into the first 51 characters of the record buffer (the demo workstation and the
// tests write codes with it; the suite does not).
void MOF_DATA_Pack();
// Every field blank.
void MOF_DATA_Clear();

}  // namespace vek
