#include "shared/DIFFDATE.h"

#include <QDate>
#include <cmath>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/Numbers.h"

namespace vek {
namespace {

void ReportParameter(const QString& date, short kind) {
  const QString& br = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen DIFFDATE för ADDERA får FELAKTIG parameter!") + br +
                           "ItString: " + date + br + "Typkod:" + Str(kind),
                       3);
}

void ReportFailure(short kind, int errorNumber, const QString& description) {
  static const char* const kIntervals[] = {"YYYY", "M", "D"};
  FrameState& f = Frame();
  f.pendingError = {errorNumber, f.programName.trimmed(), description};
  AUTOMORE_ReportRuntimeError(QString::fromUtf8("Modulen DIFFDATE med PARAMETER-kod [") + kIntervals[kind - 1] +
                              QString::fromUtf8("] via DATEADD kan EJ utföras!"));
}

}  // namespace

void DIFFDATE_AddToDate(QString& date, const QString& amount, short kind, short& status) {
  status = 1;
  if (kind < 1 || kind > 3) {
    ReportParameter(date, kind);
    return;
  }
  const double units = std::nearbyint(NumericValue(amount));  // to nearest, halves to even
  if (units < -32768 || units > 32767) {
    ReportFailure(kind, 6, "Overflow");
    return;
  }
  const bool tenWithDash = date.size() == 10 && date.contains(QChar('-'));
  if (date.contains(QChar(' ')) || (date.size() != 8 && !tenWithDash)) {
    ReportParameter(date, kind);
    return;
  }
  QString isoDate = date;
  if (date.size() == 8) AUTOMORE_FormatDate(date, isoDate);

  const QDate start = QDate::fromString(isoDate, "yyyy-MM-dd");
  if (!start.isValid() || start.year() < 100 || start.year() > 9999) {
    ReportFailure(kind, 13, "Type mismatch");
    return;
  }
  // Qt's month and year steps already end on the month's last day when the day is missing.
  const int n = int(units);
  const QDate result = kind == 1 ? start.addYears(n) : kind == 2 ? start.addMonths(n) : start.addDays(n);
  if (!result.isValid() || result.year() < 100 || result.year() > 9999) {
    ReportFailure(kind, 5, "Invalid procedure call or argument");
    return;
  }
  date = result.toString("yyyyMMdd");
  status = 0;
  AUTOMORE_DoEvents();
}

}  // namespace vek
