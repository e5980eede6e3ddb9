#include "records/SYS/BORTSORT.h"

#include <QLabel>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "platform/FixedText.h"
#include "records/SYS/SYS_SORT.h"

namespace vek {
namespace {

constexpr int kPrefixLength = 15;
constexpr short kEndOfFile = 9;

void ShowCount(int counter) { SetMainLabel("LblAntal", QString::number(counter)); }

}  // namespace

QString BORTSORT_SortPrefix() {
  const LinkAreaRecord& l = LinkArea();
  return Fit(l.companyCode, 3) + Fit(l.userSignature, 4) + Fit(Frame().programName, 8);
}

void BORTSORT_StartKey(QString& key) {
  Frame().abortFlag = 0;
  key = Fit(BORTSORT_SortPrefix(), kPrintSortKeyLength);
}

void BORTSORT_DeleteSortRecords(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "SYS-SORT.BTR")) {
    status = 1;
    return;
  }
  FrameState& f = Frame();
  // Kept here, not in the saved status text: a lock message on the way would replace that.
  const QString keptStatus = StatusText();
  int counter = 0;
  QString key;
  BORTSORT_StartKey(key);
  const QString prefix = key.left(kPrefixLength);
  AUTOMORE_MarkCaptionBusy();

  status = 0;
  for (;;) {
    short result = 0;
    BTRSUBIO_ReadNext(key, channel, 1, result);
    if (f.abortFlag == 1) {  // [AvBryt]
      f.abortFlag = 0;
      status = 1;
      break;
    }
    if (result != 0) {
      // The end of the file is the normal end; a read that failed leaves records of the
      // prefix behind, which the next run would print as its own.
      status = CallBlock().operation == kEndOfFile ? 0 : 1;
      break;
    }
    key = CallBlock().key;
    if (key.left(kPrefixLength) != prefix) break;  // the next program's or user's records

    SYS_SORT_Unpack();
    ++counter;
    ShowCount(counter);
    SetStatusLine(QString::fromUtf8("Läst SORTERINGS-nyckel '") + SysSort().sequence + "' makuleras!",
                  color::kWhite, color::kDarkRed);
    AUTOMORE_DoEvents();
    if (f.abortFlag == 1) {  // [AvBryt] while the record was shown: it stays
      f.abortFlag = 0;
      status = 1;
      break;
    }

    BTRSUBIO_Delete(key, channel, 1, result);
    if (result != 0) {
      f.abortFlag = 1;
      status = 1;
      break;
    }
  }

  AUTOMORE_RestoreCaption();
  f.savedStatusText = keptStatus;
  AUTOMORE_RestoreStatusLine();
}

}  // namespace vek
