#pragma once
// The customer lookup every program that works on a customer's deliveries and invoices
// calls: it shapes the identity to the company's rules, reads, normalises and rewrites the
// customer and its extra record, and leaves what the program prints in the fields below.
#include <QString>
#include <array>

namespace vek {

struct CustomerLookupFields {
  QString languageCode = "0";              // language code (308) of the customer last looked up
  std::array<QString, 6> documentAddress;  // name 30, address lines 25 x 4, country name 20
  QString savedCustomerKey;                // the customer's own key, for the reread
  QString associatedCustomerKey;           // key of the associated customer last read
};

// The lookup fields of this program.
CustomerLookupFields& YafLkixp();

// Shapes the parts (the caller's variables change), reads the customer with lock
// (YAFTKUND_RefreshCustomer), then its extra record (YAFEXTRA_ReadExtra). Status 0 done;
// 1 the customer is missing or could not be read or written (then no extra record is read),
// or the extra record failed. The channels hold YAF-KUND.BTR and YAF-XTRA.BTR.
void YAFLKIXP_ReadCustomerAndExtra(short customerChannel, short extraChannel, QString& country, QString& group,
                                   QString& identity, short& status);

// Country: two blanks for a company without country codes. Group: three blanks for a group
// length of 0, else its first group-length characters, upper case. Identity: its first
// identity-length characters, upper case. Each part fits its key field (2, 3 and 15
// characters): blank-padded, and never longer, whatever lengths the company record gives.
void YAFLKIXP_NormaliseCustomerKey(QString& country, QString& group, QString& identity);

// The customer fields switch to the associated customer of the customer in them (read
// without lock, normalised, not written back); the customer's own key is kept for
// YAFLKIXP_RereadCustomer. A missing associated customer is shown at level 2 and leaves
// the customer fields as they were, status 1.
void YAFLKIXP_ReadAssociatedCustomer(short customerChannel, short& status);

// Reads the customer of the saved key back into the customer fields (no lock, the frame's
// not-found message; the record on file is already normalised).
void YAFLKIXP_RereadCustomer(short customerChannel, short& status);

// Document address := the customer's name, four address lines and country name.
void YAFLKIXP_CopyNameAndAddress();

}  // namespace vek
