/*
 * Adds years, months or days to a date, and counts the days between two dates. Both procedures
 * check the form of their input first, bring it to YYYY-MM-DD and leave the calendar to QDate.
 * Faulty parameters go to a message, failed calculations to a runtime report, and the caller's
 * value is replaced only on success.
 */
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
  // The kind indexes the table from 1, so it must be 1 to 3; DIFFDATE_AddToDate refuses other
  // kinds before it can get here.
  AUTOMORE_ReportRuntimeError(QString::fromUtf8("Modulen DIFFDATE med PARAMETER-kod [") + kIntervals[kind - 1] +
                              QString::fromUtf8("] via DATEADD kan EJ utföras!"));
}

void ReportDifferenceParameter(const QString& date1, const QString& date2) {
  const QString& br = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen DIFFDATE för DIFFERENS får FELAKTIG parameter!") + br +
                           "DatumNr1: " + date1 + br + "DatumNr2: " + date2,
                       3);
}

void ReportDifferenceFailure(int errorNumber, const QString& description) {
  FrameState& f = Frame();
  f.pendingError = {errorNumber, f.programName.trimmed(), description};
  AUTOMORE_ReportRuntimeError(QString::fromUtf8("Modulen DIFFDATE med PARAMETER-kod [D] via DATEDIFF kan EJ utföras!"));
}

// A date of either form as YYYY-MM-DD; false for a blank in it or another form.
bool IsoForm(const QString& date, QString& iso) {
  if (date.contains(QChar(' '))) return false;
  if (date.size() == 10) {
    // Only the presence of a dash is tested; whether the text is a date is left to QDate in the
    // caller.
    if (!date.contains(QChar('-'))) return false;
    iso = date;
    return true;
  }
  if (date.size() != 8) return false;
  AUTOMORE_FormatDate(date, iso);
  return true;
}

}  // namespace

void DIFFDATE_DaysBetween(const QString& date1, const QString& date2, QString& days, short& status) {
  status = 1;
  QString iso1;
  QString iso2;
  if (!IsoForm(date1, iso1) || !IsoForm(date2, iso2)) {
    ReportDifferenceParameter(date1, date2);
    return;
  }
  const QDate from = QDate::fromString(iso1, "yyyy-MM-dd");
  const QDate to = QDate::fromString(iso2, "yyyy-MM-dd");
  if (!from.isValid() || !to.isValid()) {
    ReportDifferenceFailure(13, "Type mismatch");
    return;
  }
  const qint64 difference = from.daysTo(to);
  // The 16-bit range is checked before the cut to four digits: 12000 days give "9999" with a
  // message, 40000 days give the overflow report and leave days alone.
  if (difference < -32768 || difference > 32767) {
    ReportDifferenceFailure(6, "Overflow");
    return;
  }
  status = 0;
  if (difference >= -9999 && difference <= 9999) {
    days = QString::number(difference);
    return;
  }
  days = difference < 0 ? "-9999" : "9999";
  const QString& br = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("Utförd DATUM-differens '") + iso1 + "' och '" + iso2 +
                           QString::fromUtf8("' avrundas!") + br + QString::fromUtf8("Uträknat antal dagar:") +
                           Str(double(difference)) + br + "Avrundas till: " + days,
                       3);
}

void DIFFDATE_AddToDate(QString& date, const QString& amount, short kind, short& status) {
  status = 1;
  if (kind < 1 || kind > 3) {
    ReportParameter(date, kind);
    return;
  }
  // 2.5 becomes 2 and 3.5 becomes 4. The range is checked on the rounded number, so 32767.4 still
  // passes.
  const double units = std::nearbyint(NumericValue(amount));  // to nearest, halves to even
  if (units < -32768 || units > 32767) {
    ReportFailure(kind, 6, "Overflow");
    return;
  }
  // The order of the checks decides the report: kind, then amount, then the form of the date, then
  // the calendar. An amount out of range is reported even if the date is faulty too.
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
  // 2024-01-31 plus one month gives 20240229, and 2024-02-29 plus one year gives 20250228.
  const QDate result = kind == 1 ? start.addYears(n) : kind == 2 ? start.addMonths(n) : start.addDays(n);
  // The year limits hold for the result as well as for the start, which keeps the text below at
  // eight digits.
  if (!result.isValid() || result.year() < 100 || result.year() > 9999) {
    ReportFailure(kind, 5, "Invalid procedure call or argument");
    return;
  }
  date = result.toString("yyyyMMdd");
  status = 0;
  AUTOMORE_DoEvents();
}

}  // namespace vek
