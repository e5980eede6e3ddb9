/*
 * Connects the quality-code register and its combo box to the shared CodePickList routines through
 * one constant description. Filling and looking up both depend on the channel check and put the
 * company code in front of the key. The look-up also sets the box width and locks the focus texts
 * before it reads.
 */
#include "shared/WUTLAKTK.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "platform/FixedText.h"
#include "records/WUT/WUT_KTKD.h"
#include "shared/CodePickList.h"

namespace vek {
namespace {

const CodePickList kList{
    "WUT-KTKD.BTR", "CboKtkd", 3420, 2620, 850, "KVALITETS",
    "För VAL av KVALITETSKODER finns EJ några REGISTRERADE via WUT-V05 programmet!",
    WUT_KTKD_Unpack, [] { return WutKtkd().qualityCode; }, [] { return Cut(WutKtkd().names, 1, 12); },
};

}  // namespace

void WUTLAKTK_FillList(short channel, short displayMode, short& count) {
  // Cleared before the check, so a refused channel gives 0 and not the caller's old count.
  count = 0;
  if (!BTRWRARD_CheckChannelFile(channel, kList.file)) return;
  count = CodePickList_Fill(kList, channel, displayMode, Fit(LinkArea().companyCode, 3),
                            Company().qualityCodeLength, {}, false);
}

void WUTLAKTK_LookUpCode(short channel, short readType, short displayMode, QString& code, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, kList.file)) {
    status = 1;
    return;
  }
  WUTLAKTK_SetListWidth(displayMode);
  AUTOMORE_LockFocusTexts();
  const short width = Company().qualityCodeLength;
  // Cut or "0"-filled on the left; a blank the user typed stays where it is.
  code = code.left(qMax<short>(width, 0));
  // A width of 4 turns "12" into "0012"; a zero or negative width leaves the code empty.
  code.prepend(QString(qMax<qsizetype>(width - code.size(), 0), QChar('0')));
  CodePickList_LookUp(kList, channel, readType, displayMode, Fit(LinkArea().companyCode, 3), code, status);
}

void WUTLAKTK_SetListWidth(short displayMode) { CodePickList_SetWidth(kList, displayMode); }

}  // namespace vek
