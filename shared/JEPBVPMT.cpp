/*
 * Moves the totals of a length count between the text boxes of the main form and the shared sums
 * that WUTATLFA_LengthCountSums() returns. The first function derives the sums from one fixed
 * length and has WUTATLFA_VolumesOfSums work out the rest from the four size boxes. The second
 * writes the sums back as formatted text and stops with status 1 at the volume limit. Both hold
 * the focus-text lock while they write to the boxes.
 */
#include "shared/JEPBVPMT.h"

#include <QLineEdit>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"
#include "shared/NumericValue.h"
#include "shared/TESTMAXV.h"
#include "shared/WUTATLFA.h"

namespace vek {
namespace {

// A box the main form lacks reads as empty text, and SetField passes over it in the same way.
QString FieldText(const char* name) {
  QLineEdit* t = MainControl<QLineEdit>(name);
  return t ? t->text() : QString();
}

void SetField(const char* name, const QString& text) {
  if (QLineEdit* t = MainControl<QLineEdit>(name)) t->setText(text);
}

QString Formatted(double value, short integerDigits, int decimals) {
  QString text = NumText(value);
  short sign = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, sign);
  return text;
}

// The focus-text lock on for the time of a fill, as it was afterwards.
class FocusTextsLocked {
 public:
  FocusTextsLocked() : was_(Frame().focusTextLock) { Frame().focusTextLock = 1; }
  // Putting back the saved value instead of 0 keeps the lock on for a caller that already held it,
  // and the early return in JEPBVPMT_ShowTotals restores it too.
  ~FocusTextsLocked() { Frame().focusTextLock = was_; }

 private:
  short was_;
};

}  // namespace

void JEPBVPMT_ComputeFixedLengthTotals(QString& splitCode) {
  const FocusTextsLocked locked;
  LengthCountSums& sums = WUTATLFA_LengthCountSums();
  sums.pieceSum = FieldText("TxtTotal").trimmed();
  const double fixedLength = NumericValue(FieldText("TxtFlngd"));
  if (fixedLength > 0) {
    // 120 pieces of 4500 mm give 540000 mm, shown as 540 metres in TxtTlngd.
    const double millimetres = NumericValue(sums.pieceSum) * fixedLength;
    sums.millimetreSum = NumText(millimetres);
    SetField("TxtTlngd", Formatted(millimetres / 1000, 5, 2));
    sums.shortPieceSum.clear();
    sums.shortMillimetreSum.clear();
  }
  WUTATLFA_VolumesOfSums(FieldText("TxtNtjk"), FieldText("TxtNbrd"), FieldText("TxtAtjk"), FieldText("TxtAbrd"),
                         splitCode);
}

void JEPBVPMT_ShowTotals(short& status) {
  status = 0;
  {
    const FocusTextsLocked locked;
    LengthCountSums& sums = WUTATLFA_LengthCountSums();
    if (NumericValue(sums.pieceSum) != 0) {
      // The padding changes the shared sums themselves, not just the text shown.
      SPARTBLT_PadLeftBlanks(sums.pieceSum, 6);
      SPARTBLT_PadLeftBlanks(sums.shortPieceSum, 6);
      SetField("TxtTotal", sums.pieceSum);
      SetField("TxtKorta", sums.shortPieceSum);
      SetField("TxtTlngd", Formatted(NumericValue(sums.millimetreSum) / 1000, 5, 2));
      SetField("TxtKlngd", Formatted(NumericValue(sums.shortMillimetreSum) / 1000, 5, 2));
      short checked = 0;
      TESTMAXV_CheckMaximum(sums.nominalVolume, "9.9", "N", checked);
      if (checked == 0) {
        // Written before the actual volume is checked, so when that check fails TxtNvol is new
        // while TxtAvol and both areas keep their old text.
        SetField("TxtNvol", Formatted(NumericValue(sums.nominalVolume), 2, 3));
        TESTMAXV_CheckMaximum(sums.actualVolume, "9.9", "N", checked);
      }
      if (checked != 0) {
        AUTOMORE_ShowMessage(QString::fromUtf8("Gör JUSTERING av FÄLTEN för LÄNGDER till VIRKES-paketet!") +
                                 Frame().paragraphBreak +
                                 QString::fromUtf8("Notera LÄNGDERNAS angivna ANTALS-uppgifter!"),
                             2);
        status = 1;
        return;
      }
      SetField("TxtAvol", Formatted(NumericValue(sums.actualVolume), 2, 3));
      SetField("TxtNyta", Formatted(NumericValue(sums.nominalArea), 3, 2));
      SetField("TxtAyta", Formatted(NumericValue(sums.actualArea), 3, 2));
    }
  }
  // Runs after the block has ended, so pending events find the focus-text lock as the caller left
  // it.
  AUTOMORE_DoEvents();
}

}  // namespace vek
