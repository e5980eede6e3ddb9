#pragma once
// The specification-contract link \QEM\QEM-LSKA.BTR: 33 characters, key company + "S" +
// contract part + specification number (1:16). It keeps the specification's certification as it
// stood at its last save or print; QEMXLSKA builds the key and writes it.
#include <QString>

namespace vek {

struct SpecContractLinkRecord {
  QString image;  // the 33 characters as last unpacked
  QString companyCode;           // 1:3, key
  QString recordKind;            // 4:1, key, "S"
  QString contractPart;          // 5:6, key: the contract number, blank when zero
  QString specNumber;            // 11:6, key
  QString callOffPart;           // 17:3, the call-off number, blank when zero or without contract
  QString certification;         // 20:1, "N", "B", "F" or "P"
  QString certificationActive;   // 21:1, J/N
  QString userSignature;         // 22:4, of the last write
  QString changeDate;            // 26:8, of the last write
};

// The SpecContractLinkRecord of this program.
SpecContractLinkRecord& QemLska();

constexpr int kSpecContractLinkLength = 33;
constexpr int kSpecContractLinkKeyLength = 16;

// Opens <data drive>\<data folder>\QEM\QEM-LSKA.BTR on the channel: status 0 open, else 1.
void QEM_LSKA_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_LSKA_Unpack();
// The fields into the first 33 characters of the record buffer; the rest stays.
void QEM_LSKA_Pack();
// Every field blank.
void QEM_LSKA_Clear();

}  // namespace vek
