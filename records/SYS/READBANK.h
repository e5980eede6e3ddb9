#pragma once
// The company's bank account for the company block of the printed documents.
namespace vek {

// Reads the bank account of the company record's bank code (SysFrtg(), read before) on the
// channel (SYS-BANK.BTR) into SysBank(). A bank code blank or "0000", or no such account:
// every field blank, without a read or a message. Status 0 always (1 only for a wrong
// channel, which stops the program).
void READBANK_ReadBankAccount(short channel, short& status);

}  // namespace vek
