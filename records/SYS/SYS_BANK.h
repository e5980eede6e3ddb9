#pragma once
// The company's bank accounts \SYS\SYS-BANK.BTR, chosen by the bank code of the company
// record. 252 characters, key 1:7 (company + bank code). The suite only reads it.
#include <QString>

namespace vek {

struct BankAccountRecord {
  QString image;
  QString companyCode;    // 1:3, key
  QString bankCode;       // 4:4, key; printed in front of the account number
  QString checkChar;      // 8:1, printed after the bank code and a dash when not blank
  QString swiftCode;      // 9:8
  QString bankName;       // 17:30
  QString carried47;      // 47:25
  QString carried72;      // 72:25
  QString carried97;      // 97:25
  QString accountNumber;  // 122:12
  QString carried134;     // 134:8
  QString carried142;     // 142:12
  QString carried154;     // 154:12
  QString carried166;     // 166:35
  QString carried201;     // 201:9
  QString carried210;     // 210:9
  QString carried219;     // 219:12
  QString carried231;     // 231:1
  QString carried232;     // 232:9
  QString carried241;     // 241:4
  QString carried245;     // 245:8
};

// The bank account record of this program.
BankAccountRecord& SysBank();

constexpr int kBankAccountRecordLength = 252;

// Opens <data drive>\<data folder>\SYS\SYS-BANK.BTR on the channel: status 0 open, else 1.
void SYS_BANK_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 20 fields.
void SYS_BANK_Unpack();
// Every field blank.
void SYS_BANK_Clear();

}  // namespace vek
