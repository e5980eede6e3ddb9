#pragma once
// What the forms around a specification's delivery (the specification, its delivery details
// and its delivery notes) share: the contract shown with the specification, the customer's
// language check and the note head's fields taken from the specification head.
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace vek {

struct DeliverySpecHeadRecord;
struct DeliveryNoteHeadRecord;

struct SpecContractLabels {
  QLabel* reference;      // the contract's buyer reference
  QLabel* callOffFlag;    // coloured as a J/N answer
  QLabel* callOffNumber;  // greyed without call-offs
  QLabel* week;           // the call-off's week, greyed without call-offs
};

// The contract head of a contract specification and, when the contract has call-offs, the
// call-off head, read on their channels and shown; status 1 when a head cannot be read.
void ShowSpecContract(const QString& company, const QString& contract, const QString& callOff, short contractChannel,
                      short callOffChannel, const SpecContractLabels& labels, short& status);

// The specification's customer read with its extra record on its channels (country, group and
// identity as the reader leaves them): its name shown and, where street and town labels are
// given, its street and town. Name and language code come back. Status 0, or 1 when the read
// fails.
void ShowSpecCustomer(short customerChannel, short extraChannel, QString& country, QString& group, QString& identity,
                      QLabel* name, QLabel* street, QLabel* town, QString& customerName, QString& language,
                      short& status);

// The specification head read with lock on its channel (held for the caller's save) and
// unpacked, its registration date shown; status 0, or 1 when it cannot be read.
void ReadSpecHeadShowingDate(const QString& specNumber, short headChannel, QLabel* date, short& status);

// Where a delivery form shows its specification's customer, and the fields it keeps of it.
struct SpecCustomerView {
  short customerChannel;
  short extraChannel;
  QLabel* country;
  QLabel* group;
  QLabel* identity;
  QLabel* name;
  QLabel* street;  // null where the form shows no address
  QLabel* town;
};
struct SpecCustomerFields {
  QString& country;
  QString& group;
  QString& identity;
  QString& name;
  QString& language;
};

// The specification head's customer codes taken and shown; on the contract side the contract and
// call-off heads shown (ShowSpecContract); then the customer read and shown (ShowSpecCustomer).
// Status 0, or 1 when a read fails.
void ShowSpecParties(const DeliverySpecHeadRecord& h, bool contractSide, short contractChannel, short callOffChannel,
                     const SpecContractLabels& contractLabels, const SpecCustomerView& view,
                     const SpecCustomerFields& fields, short& status);

// A customer's language code outside the workstation's list is reported with the customer's
// identity written without blanks.
void CheckCustomerLanguage(const QString& country, const QString& group, const QString& identity,
                           const QString& languageCode);

// The fields a delivery note always takes over from its specification head, with the note
// unprinted and truck-loaded; goods, terms, dates and signature are the caller's.
void TakeSpecHeadIntoNote(const DeliverySpecHeadRecord& h, DeliveryNoteHeadRecord& n);

// The heads of these forms, built in tab order. The title band (Arial 18 bold, white on teal)
// with its info button and the company row under it:
void MakeDeliveryTitle(QWidget* form, const QString& title, QLabel*& heading, QPushButton*& info, QLabel*& company,
                       QLabel*& companyName);
// the customer rows (country, group, customer, name):
void MakeDeliveryCustomerRows(QWidget* form, QLabel*& country, QLabel*& group, QLabel*& identity, QLabel*& name);
// the customer's street and town, and the contract with its call-off, each a band's controls
// for the caller to show or hide:
QList<QWidget*> MakeDeliveryAddressRows(QWidget* form, QLabel*& street, QLabel*& town);
QList<QWidget*> MakeDeliveryCallOffRow(QWidget* form, QLabel*& contract, QLabel*& callOff, QLabel*& callOffCode);

}  // namespace vek
