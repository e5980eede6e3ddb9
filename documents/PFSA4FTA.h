#pragma once
// The foot of an A4 document: the company block (delivery documents and invoices), the
// footer picture that can stand in its place, and the signature lines of a delivery
// document printed in the customer's name. The caller decides which one a document gets and
// draws the rule above the company block or the company's footer picture.
//
// The company block prints the company record (SysFrtg(), read at start), the bank account
// (SysBank(), READBANK_ReadBankAccount) and the IBAN of the document language (SysIban(),
// READIBAN_ReadIban); a blank field leaves its item out. Captions are texts of MOF-TEXT in
// the document language, read on the text channel. Status 0 done; 1 failed after its
// message, or aborted (the caller stops its document).
#include <QString>

namespace vek {

// Four lines from the current line. Mode 0 delivery documents, 1 invoices (giro numbers,
// Swift and IBAN in their own column).
void PFSA4FTA_PrintCompanyBlock(short textChannel, short mode, short languageCode, short& status);
// "<prefix>FOTEN.BMP" of BILDER painted at the current line, 10700 x 650 twips from x 450;
// the print position does not move. The prefix is the company code or the customer's code.
void PFSA4FTA_PrintFooterPicture(const QString& prefix, short& status);
// Two rules with the captions HeadTitle and HeadDateLabel under the first, at column 6 and
// at the right column (73 portrait "S", 124 landscape "L"), three empty lines apart.
void PFSA4FTA_PrintSignatureLines(const QString& orientation, short& status);

}  // namespace vek
