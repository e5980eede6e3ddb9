#include "shared/WUTLATSK.h"

#include <QComboBox>
#include <QSet>

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/READFRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/WUT/WUT_TSKD.h"
#include "shared/CodePickList.h"
#include "shared/TouchForm.h"

namespace vek {
namespace {

const CodePickList kList{
    "WUT-TSKD.BTR", "CboTskd", 2565, 1875, 520, "TRÄSLAG",
    "För VAL av TRÄSLAG finns EJ några REGISTRERADE via WUT-V03 programmet!",
    WUT_TSKD_Unpack, [] { return WutTskd().speciesCode; }, [] { return WUT_TSKD_Name(0); },
};

QString CompanyCode() { return Fit(LinkArea().companyCode, 3); }

void EmptyBox() {
  if (QComboBox* box = MainControl<QComboBox>(kList.boxName)) touch::SetBoxText(box, QString());
}

}  // namespace

void WUTLATSK_FillList(short channel, short displayMode, short& count) {
  count = 0;
  if (!BTRWRARD_CheckChannelFile(channel, kList.file)) return;
  // Digit species only stand for a letter species: they are not offered.
  count = CodePickList_Fill(kList, channel, displayMode, CompanyCode(), Company().speciesCodeLength,
                            [] { return WutTskd().speciesCode >= "A"; }, false);
}

void WUTLATSK_LookUpCode(short channel, short readType, short displayMode, QString& code, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, kList.file)) {
    status = 1;
    return;
  }
  WUTLATSK_SetListWidth(displayMode);
  AUTOMORE_LockFocusTexts();
  const int width = qMax<short>(Company().speciesCodeLength, 0);
  code = Fit(UpperCase(code.left(width)), width);
  // References are followed until a letter, a record naming itself or a blank reference; a
  // code met a second time is a ring and ends the look-up as a missing species.
  QSet<QString> seen;
  for (;;) {
    seen.insert(code);
    CodePickList_LookUp(kList, channel, readType, displayMode, CompanyCode(), code, status);
    if (status != 0) return;
    const QString next = Fit(WutTskd().standsFor, width);
    if (code > "9" || next == code || IsBlank(next)) break;
    if (seen.contains(next)) {
      BTRWRARD_ReportKeyMissing(QString::fromUtf8(kList.keyWord));
      EmptyBox();
      status = 1;
      return;
    }
    code = next;
  }
}

void WUTLATSK_SetListWidth(short displayMode) { CodePickList_SetWidth(kList, displayMode); }

}  // namespace vek
