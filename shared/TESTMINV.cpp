/*
 * Decides whether a value lies on the permitted side of a limit, for the minimum test here and for
 * the maximum test in TESTMAXV alike. The type is checked first, then the comparison is reduced to
 * a sign, and the upper flag decides which sign is refused.
 */
#include "shared/TESTMINV.h"

#include "frame/AUTOMORE.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "platform/Numbers.h"
#include "shared/LimitCheck.h"

namespace vek {

void LimitCheck(const QString& value, const QString& limit, const QString& type, bool upper, short& status) {
  const FrameState& f = Frame();
  status = 0;
  if (type != "A" && type != "N") {
    AUTOMORE_ShowMessage(QString::fromUtf8(upper ? "Modulen TESTMAXV för MAXVÄRDE får FELAKTIG parameter!"
                                                 : "Modulen TESTMINV för MINVÄRDE får FELAKTIG parameter!") +
                             f.paragraphBreak + "Typen: " + type,
                         3);
    status = 1;
    return;
  }
  int order = 0;  // below 0: the value lies below the limit
  if (type == "A") {
    // Character order counts here, not size: "10" sorts below "9", and blanks take part in the
    // comparison, unlike under "N".
    order = QString::compare(value, limit, Qt::CaseSensitive);
  } else {
    QString v = value;
    QString l = limit;
    v.remove(' ');
    l.remove(' ');
    const double a = Val(v);
    const double b = Val(l);
    order = a < b ? -1 : a > b ? 1 : 0;
  }
  // Equality gives order 0 and passes in both directions: against a limit of 100, the value 100
  // always passes, 101 is refused only as upper and 99 only as lower.
  if (upper ? order <= 0 : order >= 0) return;
  QString shown = value;
  shown.remove(' ');
  MessageBox(QString::fromUtf8("Värdet '") + shown + QString::fromUtf8(upper ? "' är STÖRRE än '" : "' är MINDRE än '") +
                 limit + QString::fromUtf8(upper ? "' som MAX-värde!" : "' som MIN-värde!") + f.paragraphBreak +
                 "Typ: " + type,
             "Felmeddelande", BoxIcon::Warning, BoxButtons::Ok, dialogs::kOk);
  status = 1;
}

void TESTMINV_CheckMinimum(const QString& value, const QString& minimum, const QString& type, short& status) {
  LimitCheck(value, minimum, type, false, status);
}

}  // namespace vek
