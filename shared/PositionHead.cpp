/*
 * Fills and lays out the head block that the contract position forms share.
 * ShowPositionContractHead reads the contract first, because its customer key and call-off flag
 * steer the reads that follow, and copies each unpacked record into the labels.
 * ShowPositionDimension does the same for one dimension record. The two Make functions create the
 * labels and hand back their pointers, ready to be passed in through PositionHeadLabels.
 */
#include "shared/PositionHead.h"

#include <QLabel>

#include "frame/BTRSUBIO.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/TESTNEJA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/TouchForm.h"
#include "shared/WUTLATLB.h"

namespace vek {

namespace {
constexpr quint32 kFieldGrey = 0xD3D3D3;  // RGB 211,211,211: locked and empty
}  // namespace

// Labels are set as each read succeeds, so on status 1 the ones already filled keep the new
// contract's values. callOffCode is left as it came when the contract read itself fails.
void ShowPositionContractHead(const QString& company, const QString& contract, const QString& callOff,
                              const PositionHeadChannels& channels, const PositionHeadLabels& labels,
                              QString& callOffCode, short& status) {
  // company goes into the key unfitted, so it must already have its key width.
  BTRSUBIO_Read(company + "K" + Fit(contract, 6), channels.contract, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_KTHD_Unpack();
  const ContractHeadRecord& h = QemKthd();
  QString country = h.customerCountry;
  QString group = h.customerGroup;
  QString identity = h.customerIdentity;
  labels.country->setText(country);
  labels.group->setText(group);
  labels.identity->setText(identity);
  if (labels.reference) labels.reference->setText(h.buyerReference);
  if (labels.date) labels.date->setText(h.contractDate);
  // The label gets the flag as read, before it is normalised; callOffCode gets the normalised one.
  QString code = h.callOffFlag;
  labels.callOffFlag->setText(code);
  short checked = 0;
  TESTNEJA_CheckYesNo(code, checked);
  SetForeColor(labels.callOffFlag, Frame().answerForeColor);
  SetBackColor(labels.callOffFlag, Frame().answerBackColor);
  QEMTKTHD_NormaliseCallOffFlag();
  callOffCode = QemKthd().callOffFlag;
  if (callOffCode != "J") {
    SetBackColor(labels.callOffNumber, kFieldGrey);
  } else {
    // Contract 123456 with call-off 001 gives the key company + "A123456001".
    BTRSUBIO_Read(company + "A" + Fit(contract, 6) + Fit(callOff, 3), channels.callOff, 0, 1, status);
    if (status != 0) {
      status = 1;
      return;
    }
    QEM_ARHD_Unpack();
  }
  YAFLKIXP_ReadCustomerAndExtra(channels.customer, channels.extra, country, group, identity, status);
  if (status != 0) {
    status = 1;
    return;
  }
  labels.customerName->setText(YafKund().name);
}

void ShowPositionDimension(short channel, const QString& species, const QString& quality, const QString& execution,
                           const QString& dimension, const std::array<QLabel*, 3>& thickness,
                           const std::array<QLabel*, 3>& width, short& status) {
  // The lookup works on copies, so dimension still holds the caller's text when the nominal sizes
  // are cut from it.
  QString s = species, q = quality, e = execution, d = dimension;
  WUTLATLB_ReadDimension(channel, 0, s, q, e, d, status);
  if (status != 0) {
    status = 1;
    return;
  }
  thickness[1]->setText(WutDsna().actualThickness);
  width[1]->setText(WutDsna().actualWidth);
  // "0320000150" gives thickness 03200 and width 00150. A text shorter than 10 characters would
  // make the two slices overlap.
  thickness[2]->setText(dimension.left(5));
  width[2]->setText(dimension.right(5));
}

// Split from the customer rows so that a form can create its own controls in between, as Qt's
// default tab order follows creation.
void MakePositionCompanyRows(QWidget* form, QLabel*& company, QLabel*& companyName, QLabel*& contract) {
  using touch::MakeCaption;
  using touch::MakeValue;
  MakeCaption(form, nullptr, QString::fromUtf8("Företag:"), 120, 620, 1300);
  company = MakeValue(form, "LblFtgid", 1500, 620, 700);
  companyName = MakeValue(form, "LblFnamn", 2300, 620, 4800);
  MakeCaption(form, nullptr, "Kontrakt:", 120, 1060, 1300);
  contract = MakeValue(form, "LblKtnmr", 1500, 1060, 1000);
}

// Continues the same grid, 440 units per row: 1500 for the customer key and 1940 for the name.
void MakePositionCustomerRows(QWidget* form, QLabel*& country, QLabel*& group, QLabel*& identity,
                              QLabel*& customerName) {
  using touch::MakeCaption;
  using touch::MakeValue;
  MakeCaption(form, nullptr, "Kund:", 120, 1500, 1300);
  country = MakeValue(form, "LblKoden", 1500, 1500, 500);
  group = MakeValue(form, "LblGrupp", 2100, 1500, 700);
  identity = MakeValue(form, "LblIdent", 2900, 1500, 3200);
  customerName = MakeValue(form, "LblKnamn", 1500, 1940, 4600);
}

}  // namespace vek
