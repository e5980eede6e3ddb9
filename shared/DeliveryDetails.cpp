#include "shared/DeliveryDetails.h"

#include <QLabel>

#include "frame/BTRSUBIO.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/TESTNEJA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/LANDSFIL.h"

namespace vek {

namespace {
constexpr quint32 kFieldGrey = 0xD3D3D3;  // RGB 211,211,211: locked and empty
}  // namespace

void ShowSpecContract(const QString& company, const QString& contract, const QString& callOff, short contractChannel,
                      short callOffChannel, const SpecContractLabels& labels, short& status) {
  BTRSUBIO_Read(company + "K" + contract, contractChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_KTHD_Unpack();
  const ContractHeadRecord& c = QemKthd();
  labels.reference->setText(c.buyerReference);
  labels.callOffFlag->setText(c.callOffFlag);
  QString flag = c.callOffFlag;
  short ignored = 0;
  TESTNEJA_CheckYesNo(flag, ignored);
  SetForeColor(labels.callOffFlag, Frame().answerForeColor);
  SetBackColor(labels.callOffFlag, Frame().answerBackColor);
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

void CheckCustomerLanguage(const QString& country, const QString& group, const QString& identity,
                           const QString& languageCode) {
  if (languageCode > Languages().highestCodeText.right(1) || languageCode < "0") {
    QString key = country + group + identity;
    key.remove(QChar(' '));
    LANDSFIL_ReportBadLanguageCode(key, "YAF", "KUND", languageCode);
  }
}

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
  customerName = k.name;
  language = k.languageCode;
  name->setText(customerName);
  if (street) street->setText(k.streetAddress);
  if (town) town->setText(k.postalTown);
}

}  // namespace vek
