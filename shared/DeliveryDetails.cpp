/*
 * Fills delivery forms from a specification head and builds the label rows they have in common.
 * ReadSpecHeadShowingDate locks and unpacks a head; ShowSpecParties takes such a head, goes
 * through ShowSpecContract when the contract side is wanted, and ends in ShowSpecCustomer. A
 * record is used only after its read gave status 0, and the first failure stops the chain with
 * status 1, leaving the labels not yet reached as they were. The Make functions create the
 * controls and hand them back through their reference parameters.
 */
#include "shared/DeliveryDetails.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/TESTNEJA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/LANDSFIL.h"
#include "shared/TouchForm.h"

namespace vek {

namespace {
constexpr quint32 kFieldGrey = 0xD3D3D3;  // RGB 211,211,211: locked and empty
constexpr quint32 kTeal = 0x808000;
}  // namespace

void ShowSpecContract(const QString& company, const QString& contract, const QString& callOff, short contractChannel,
                      short callOffChannel, const SpecContractLabels& labels, short& status) {
  // The key is the company, the letter K and the contract number: company 001 and contract 12345
  // give 001K12345. The call-off head below uses the letter A and adds the call-off number.
  BTRSUBIO_Read(company + "K" + contract, contractChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_KTHD_Unpack();
  const ContractHeadRecord& c = QemKthd();
  labels.reference->setText(c.buyerReference);
  labels.callOffFlag->setText(c.callOffFlag);
  // The check gets a copy, so the J test below sees the flag as it was read. Its status is
  // dropped: a refused flag does not fail the call. The colours are picked up from the frame state
  // right after the check, before another check can replace them.
  QString flag = c.callOffFlag;
  short ignored = 0;
  TESTNEJA_CheckYesNo(flag, ignored);
  SetForeColor(labels.callOffFlag, Frame().answerForeColor);
  SetBackColor(labels.callOffFlag, Frame().answerBackColor);
  // Anything but J counts as a contract without call-offs and returns with the head read's status
  // 0; the call-off number passed in is then not used.
  if (c.callOffFlag != "J") {
    SetBackColor(labels.callOffNumber, kFieldGrey);
    SetBackColor(labels.week, kFieldGrey);
    return;
  }
  BTRSUBIO_Read(company + "A" + contract + callOff, callOffChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_ARHD_Unpack();
  labels.week->setText(QemArhd().callOffValue);
}

void ReadSpecHeadShowingDate(const QString& specNumber, short headChannel, QLabel* date, short& status) {
  // The 1 after the channel, where the contract and call-off reads pass 0, makes this the locking
  // read.
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + "S" + specNumber, headChannel, 1, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_LSHD_Unpack();
  QString shown;
  AUTOMORE_FormatDate(QemLshd().registrationDate, shown);
  date->setText(shown);
}

void ShowSpecParties(const DeliverySpecHeadRecord& h, bool contractSide, short contractChannel, short callOffChannel,
                     const SpecContractLabels& contractLabels, const SpecCustomerView& view,
                     const SpecCustomerFields& fields, short& status) {
  // The members of fields are references, so these assignments reach the caller's strings although
  // the struct is const. The labels are set before the customer read and therefore show the head's
  // codes even when that read fails.
  fields.country = h.customerCountry;
  fields.group = h.customerGroup;
  fields.identity = h.customerIdentity;
  view.country->setText(fields.country);
  view.group->setText(fields.group);
  view.identity->setText(fields.identity);
  if (contractSide) {
    ShowSpecContract(Fit(LinkArea().companyCode, 3), h.contractNumber, h.callOffNumber, contractChannel,
                     callOffChannel, contractLabels, status);
    // After a failed contract or call-off read the customer is not read, so the caller's name and
    // language keep their old values.
    if (status != 0) return;
  }
  ShowSpecCustomer(view.customerChannel, view.extraChannel, fields.country, fields.group, fields.identity, view.name,
                   view.street, view.town, fields.name, fields.language, status);
}

void CheckCustomerLanguage(const QString& country, const QString& group, const QString& identity,
                           const QString& languageCode) {
  // This is a text comparison against the last character of the highest code. With a highest code
  // text of 03, code 3 passes and 4 is reported; an empty code is reported too, because it sorts
  // before 0.
  if (languageCode > Languages().highestCodeText.right(1) || languageCode < "0") {
    QString key = country + group + identity;
    key.remove(QChar(' '));
    LANDSFIL_ReportBadLanguageCode(key, "YAF", "KUND", languageCode);
  }
}

// Changes the note record in memory only. Fields not assigned here keep what the caller put in
// them, and storing the note is also left to the caller.
void TakeSpecHeadIntoNote(const DeliverySpecHeadRecord& h, DeliveryNoteHeadRecord& n) {
  n.contractNumber = h.contractNumber;
  n.callOffNumber = h.callOffNumber;
  n.deliveryName = h.deliveryName;
  n.deliveryLine1 = h.deliveryLine1;
  n.deliveryLine2 = h.deliveryLine2;
  n.deliveryLine3 = h.deliveryLine3;
  n.deliveryLine4 = h.deliveryLine4;
  n.deliveryCountry = h.deliveryCountry;
  n.deliveryDate = h.deliveryDate;
  n.deliveryWeek = h.deliveryWeek;
  n.documentText1 = h.documentText1;
  n.documentText2 = h.documentText2;
  n.printed = "N";
  n.contractDelivery = h.contractDelivery;
  n.productionOrderDelivery = h.productionOrderDelivery;
  n.customerDelivery = h.customerDelivery;
  n.certification = h.certification;
  n.truckLoaded = "J";
  n.reference12 = h.reference12;
  n.reference10 = h.reference10;
  n.reference15 = h.reference15;
}

void ShowSpecCustomer(short customerChannel, short extraChannel, QString& country, QString& group, QString& identity,
                      QLabel* name, QLabel* street, QLabel* town, QString& customerName, QString& language,
                      short& status) {
  YAFLKIXP_ReadCustomerAndExtra(customerChannel, extraChannel, country, group, identity, status);
  if (status != 0) {
    status = 1;
    return;
  }
  const CustomerRecord& k = YafKund();
  // Name and language are copied into the caller's strings, so they outlast the next customer
  // read. After a failed read neither they nor the labels are touched.
  customerName = k.name;
  language = k.languageCode;
  name->setText(customerName);
  if (street) street->setText(k.streetAddress);
  if (town) town->setText(k.postalTown);
}

void MakeDeliveryTitle(QWidget* form, const QString& title, QLabel*& heading, QPushButton*& info, QLabel*& company,
                       QLabel*& companyName) {
  using touch::MakeField;
  using touch::MakeLabel;
  heading = MakeLabel(form, "RubText", title, 120, 60, 7200, 450);
  heading->setFont(QFont("Arial", 18, QFont::Bold));
  heading->setAutoFillBackground(true);
  SetForeColor(heading, color::kWhite);
  SetBackColor(heading, kTeal);
  info = touch::MakeButton(form, "CmdInfo", "!", 11100, 60, 600, 450);

  MakeLabel(form, nullptr, QString::fromUtf8("Företag:"), 120, 600, 1000);
  company = MakeField(form, "LblFtgid", 1150, 600, 600);
  companyName = MakeField(form, "LblFnamn", 1800, 600, 4000);
}

void MakeDeliveryCustomerRows(QWidget* form, QLabel*& country, QLabel*& group, QLabel*& identity, QLabel*& name) {
  using touch::MakeField;
  using touch::MakeLabel;
  MakeLabel(form, nullptr, "Landskod:", 120, 1000, 1000);
  country = MakeField(form, "LblKoden", 1150, 1000, 500);
  MakeLabel(form, nullptr, "Kundgrupp:", 1800, 1000, 1300);
  group = MakeField(form, "LblGrupp", 3100, 1000, 600);
  MakeLabel(form, nullptr, "Kund:", 3900, 1000, 700);
  identity = MakeField(form, "LblIdent", 4600, 1000, 2400);
  MakeLabel(form, nullptr, "Namn:", 120, 1400, 1000);
  name = MakeField(form, "LblKnamn", 1150, 1400, 4500);
}

QList<QWidget*> MakeDeliveryAddressRows(QWidget* form, QLabel*& street, QLabel*& town) {
  using touch::MakeField;
  using touch::MakeLabel;
  // The captions go into the list with the fields, so hiding its widgets leaves no stray text. The
  // first row lies at 1850, the same height as the call-off row, so only one of the two bands can
  // be shown at a time without overlap.
  QList<QWidget*> row;
  row << MakeLabel(form, nullptr, "Gata:", 120, 1850, 1000);
  street = MakeField(form, "LblGnamn", 1150, 1850, 4000);
  row << street << MakeLabel(form, nullptr, "Post:", 120, 2250, 1000);
  town = MakeField(form, "LblPnamn", 1150, 2250, 4000);
  row << town;
  return row;
}

QList<QWidget*> MakeDeliveryCallOffRow(QWidget* form, QLabel*& contract, QLabel*& callOff, QLabel*& callOffCode) {
  using touch::MakeField;
  using touch::MakeLabel;
  QList<QWidget*> row;
  row << MakeLabel(form, nullptr, "Kontrakt:", 120, 1850, 1000);
  contract = MakeField(form, "LblKtnmr", 1150, 1850, 900);
  row << contract << MakeLabel(form, nullptr, "Avrop:", 2200, 1850, 800);
  callOff = MakeField(form, "LblArnmr", 3000, 1850, 600);
  row << callOff << MakeLabel(form, nullptr, "Avropskod:", 3750, 1850, 1300);
  callOffCode = MakeField(form, "LblAvrop", 5050, 1850, 350);
  row << callOffCode;
  return row;
}

}  // namespace vek
