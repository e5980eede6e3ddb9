#pragma once
// The company's IBAN for a customer's currency country.
#include <QString>

namespace vek {

// Reads the IBAN of the hand-over company for the currency country (blank: the company's
// own currency country of SysFrtg()) on the channel (SYS-IBAN.BTR) into SysIban(); when
// the country has none, the own currency country's. Status 0 found; 1 none, every field
// blank. No message; the caller's code is not changed.
void READIBAN_ReadIban(short channel, const QString& currencyCountry, short& status);
// One read of hand-over company + code on the channel, without lock, message or unpack:
// status 0 found, 1 not.
void READIBAN_ReadByCode(short channel, const QString& code, short& status);

}  // namespace vek
