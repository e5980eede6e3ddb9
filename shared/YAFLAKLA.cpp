/*
 * Fills the address combo box by walking the address file from a customer's key prefix until the
 * prefix no longer matches, and reads one chosen address by its full key. Both paths check the
 * channel's file first and normalise the key parts before building a key. The last filled customer
 * and its count are remembered, which lets a repeated fill return without reading.
 */
#include "shared/YAFLAKLA.h"

#include <QComboBox>
#include <QLabel>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/READFRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_ADRS.h"

namespace vek {
namespace {

constexpr quint32 kLightRed = 12632319;

struct LastFill {
  QString country, group, identity;
  int count = 0;
};
// Kept between calls; a count of 0 means there is nothing to reuse.
LastFill& Last() { return ProgramRecord<LastFill>(); }

void SetListText(QComboBox* list, const QString& text) {
  if (list) list->setEditText(text);
}

}  // namespace

void YAFLAKLA_NormaliseCustomerKey(QString& country, QString& group, QString& identity) {
  YAFLKIXP_NormaliseCustomerKey(country, group, identity);
}

void YAFLAKLA_FillAddressList(short channel, QString& country, QString& group, QString& identity, int& count) {
  if (!BTRWRARD_CheckChannelFile(channel, "YAF-ADRS.BTR")) return;
  const CompanySettings& company = Company();
  LastFill& last = Last();
  // A fill that found nothing is not reused, so an address registered since then turns up at the
  // next call.
  if (last.count > 0) {
    QString c = country, g = group, i = identity;
    YAFLAKLA_NormaliseCustomerKey(c, g, i);
    // The stored key is in normalised form, hence the comparison with normalised copies. A key
    // part the company does not use is left out and cannot force a new read.
    const bool same = (company.countryCodeSwitch != "J" || c == last.country) &&
                      (company.customerGroupLength <= 0 || g == last.group) &&
                      (company.customerIdentityLength <= 0 || i == last.identity);
    if (same) {
      count = last.count;
      return;
    }
  }
  QComboBox* list = MainControl<QComboBox>("CboLadr");
  QLabel* index = MainControl<QLabel>("LblIndex");
  if (index) index->clear();
  count = 0;
  if (list) list->clear();
  YAFLAKLA_NormaliseCustomerKey(country, group, identity);
  const QString prefix = Fit(LinkArea().companyCode, 3) + country + group + identity;
  // Nine blanks sort ahead of letters and digits, so the first read lands on the customer's lowest
  // address number. Each found key then becomes the start of the next read.
  QString key = prefix + QString(9, QChar(' '));
  for (;;) {
    short status = 0;
    BTRSUBIO_ReadNext(key, channel, 1, status);
    if (status != 0) break;
    const QString found = CallBlock().key;
    // The file goes on with other customers; the first foreign prefix ends the walk.
    if (!found.startsWith(prefix)) break;
    YAF_ADRS_Unpack();
    if (list) list->addItem(YafAdrs().addressNumber);
    ++count;
    key = found;
  }
  if (index) index->setText(QString::number(count));
  last = {country, group, identity, count};
  if (!list) return;
  if (count == 0) {
    list->setEnabled(false);
    SetBackColor(list, kLightRed);
    AUTOMORE_ShowMessage(
        QString::fromUtf8("För VAL av ADRESSER finns EJ några REGISTRERADE via YAF-V02-LA programmet!"), 2);
  } else {
    list->setEnabled(true);
    SetBackColor(list, color::kWhite);
  }
}

void YAFLAKLA_ReadAddress(short channel, short readType, QString& country, QString& group, QString& identity,
                          const QString& addressNumber, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "YAF-ADRS.BTR")) {
    status = 1;
    return;
  }
  YAFLAKLA_NormaliseCustomerKey(country, group, identity);
  AUTOMORE_LockFocusTexts();
  QComboBox* list = MainControl<QComboBox>("CboLadr");
  SetListText(list, UpperCase(QString(addressNumber).remove(QChar(' '))));
  // The key keeps the blanks of the number, unlike the text just shown in the list.
  const QString key = Fit(LinkArea().companyCode, 3) + country + group + identity + UpperCase(addressNumber);
  BTRSUBIO_Read(key, channel, readType, 0, status);
  if (status > 0) {
    if (status == 1) BTRWRARD_ReportKeyMissing("ADRESS");
    SetListText(list, QString());
    return;
  }
  YAF_ADRS_Unpack();
  // The typed text gives way to the number as the record stores it.
  SetListText(list, YafAdrs().addressNumber);
}

}  // namespace vek
