/*
 * Shows the customer's country, group, identity and name, narrowing and greying the key parts the
 * company does not use. Company settings decide this part by part, while the name is shown
 * regardless.
 */
#include "shared/YAFVLGID.h"

#include <QLabel>

#include "frame/Colors.h"
#include "frame/MainForm.h"
#include "frame/READFRTG.h"
#include "records/ProgramRecord.h"
#include "shared/SPARDFTB.h"

namespace vek {
namespace {

constexpr quint32 kShown = 0xC0C0FF;
constexpr quint32 kUnused = 0xD3D3D3;
// In twips, 1/24 inch: an unused part shrinks to a narrow grey stub.
constexpr int kUnusedWidth = 60;

struct IdentityWidth {
  short width = 0;
};

void SetWidthTwips(QLabel* label, int twips) {
  if (label) label->resize(Px(twips), label->height());
}

// One part: shown n characters wide in light red, or its caption dimmed and the value grey.
void ShowPart(const char* caption, const char* value, const QString& text, short count) {
  QLabel* led = MainControl<QLabel>(caption);
  QLabel* label = MainControl<QLabel>(value);
  if (!label) return;
  if (count != 0) {
    label->setText(text.left(count));
    // The width travels through the shared variable, so a refused count leaves the label with the
    // width of the part shown before it.
    SPARDFTB_WidthFromCount(count, YAFVLGID_Width());
    SetWidthTwips(label, YAFVLGID_Width());
    SetBackColor(label, kShown);
  } else {
    if (led) led->setEnabled(false);
    SetBackColor(label, kUnused);
    SetWidthTwips(label, kUnusedWidth);
  }
}

}  // namespace

short& YAFVLGID_Width() { return ProgramRecord<IdentityWidth>().width; }

void YAFVLGID_ClearCustomerIdentity() {
  for (const char* name : {"LblLdkod", "LblKgrpp", "LblKnrid", "LblKnamn"}) SetMainLabel(name, QString());
}

void YAFVLGID_ShowCustomerIdentity(const QString& country, const QString& group, const QString& identity,
                                   const QString& name) {
  // Needed because an unused part gets no new text below; without this its label would still hold
  // the previous customer's value.
  YAFVLGID_ClearCustomerIdentity();
  const CompanySettings& c = Company();
  QLabel* countryLabel = MainControl<QLabel>("LblLdkod");
  // Any switch other than "N" shows the country.
  if (c.countryCodeSwitch != "N") {
    // The country label keeps the width the form gave it.
    SetMainLabel("LblLdkod", country.left(2));
    if (countryLabel) SetBackColor(countryLabel, kShown);
  } else {
    if (QLabel* led = MainControl<QLabel>("LedLdkod")) led->setEnabled(false);
    if (countryLabel) {
      SetBackColor(countryLabel, kUnused);
      SetWidthTwips(countryLabel, kUnusedWidth);
    }
  }
  ShowPart("LedKgrpp", "LblKgrpp", group, c.customerGroupLength);
  ShowPart("LedKnrid", "LblKnrid", identity, c.customerIdentityLength);
  SetMainLabel("LblKnamn", name);
}

}  // namespace vek
