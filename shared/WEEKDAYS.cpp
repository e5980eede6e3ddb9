/*
 * Derives week, weekday and day of the year from a date text. Both functions first test the shape
 * of the text, bring an eight-character date to the dashed form and let QDate judge whether the
 * day exists. Results go back through the parameters, while by-products stay in one shared
 * WeekDaysValues record that later calls overwrite, so they should be read right after the call
 * that made them.
 */
#include "shared/WEEKDAYS.h"

#include <QDate>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "records/ProgramRecord.h"
#include "shared/ADDANMMR.h"

namespace vek {

WeekDaysValues& WeekDays() { return ProgramRecord<WeekDaysValues>(); }

void WEEKDAYS_WeekOfDate(const QString& dateText, QString& week, short& status) {
  FrameState& f = Frame();
  // Tests the shape only: ten characters need at least one dash, and letters or impossible days
  // are left to the parsing below.
  if (dateText.contains(QChar(' ')) || (dateText.size() != 10 && dateText.size() != 8) ||
      (dateText.size() == 10 && !dateText.contains(QChar('-')))) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen WEEKDAYS för VECKAN får FELAKTIG parameter!") +
                             f.paragraphBreak + "IdString: " + dateText,
                         3);
    week = "00";
    status = 1;
    return;
  }
  QString isoDate = dateText;
  if (dateText.size() == 8) AUTOMORE_FormatDate(dateText, isoDate);

  // Stays 0 for an impossible date, which does not return early: 20240231 gives week "00" and
  // still writes the kept fields, as "2024023100" and "202400".
  int weekNumber = 0;
  const QDate date = QDate::fromString(isoDate, "yyyy-MM-dd");
  if (!date.isValid()) {
    f.pendingError = {13, f.programName.trimmed(), "Type mismatch"};
    AUTOMORE_ReportRuntimeError(
        QString::fromUtf8("Modulen WEEKDAYS med PARAMETER-kod [WW] via DATEPART kan EJ utföras!"));
    status = 1;
  } else {
    weekNumber = date.weekNumber();
    status = 0;
  }
  week = QString("%1").arg(weekNumber, 2, 10, QChar('0'));

  const QString digits = QString(dateText).remove(QChar('-'));
  QString year = digits.left(4);
  // The last days of December can belong to week 1 of the next year: 2024-12-30 lies in week 01,
  // so yearWithWeek becomes "202501" while dateWithWeek keeps its own year, "2024123001".
  if (digits.mid(4, 2) == "12" && weekNumber == 1) ADDANMMR_AddToNumberString(year, 4, 1);
  WeekDaysValues& kept = WeekDays();
  kept.dateWithWeek = digits + week;
  kept.yearWithWeek = year + week;
}

short& WEEKDAYS_DayOfYear() { return WeekDays().dayOfYear; }

void WEEKDAYS_WeekdayOfDate(const QString& dateText, QString& weekdayName, short& weekdayNumber, short& status) {
  FrameState& f = Frame();
  // Cleared first so that every early return leaves the name empty; the weekday number and the
  // kept day of the year are not touched on those paths.
  weekdayName.clear();
  // Must precede the shape test, which would refuse a blank date with a message.
  if (QString(dateText).remove(QChar(' ')).isEmpty()) {
    status = 0;
    return;
  }
  if (dateText.contains(QChar(' ')) || (dateText.size() != 10 && dateText.size() != 8) ||
      (dateText.size() == 10 && !dateText.contains(QChar('-')))) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen WEEKDAYS för VECKODAGEN får FELAKTIG parameter!") +
                             f.paragraphBreak + "IdString: " + dateText,
                         3);
    status = 1;
    return;
  }
  QString isoDate = dateText;
  if (dateText.size() == 8) AUTOMORE_FormatDate(dateText, isoDate);
  const QDate date = QDate::fromString(isoDate, "yyyy-MM-dd");
  if (!date.isValid()) {
    f.pendingError = {13, f.programName.trimmed(), "Type mismatch"};
    AUTOMORE_ReportRuntimeError(QString::fromUtf8("Modulen WEEKDAYS för '") + dateText +
                                QString::fromUtf8("' via WEEKDAY kan EJ utföras!"));
    status = 1;
    return;
  }
  static const char* const kNames[] = {"MÅNDAG", "TISDAG", "ONSDAG", "TORSDAG", "FREDAG", "LÖRDAG", "SÖNDAG"};
  weekdayNumber = short(date.dayOfWeek());
  // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the - 1; it would be 0 for an invalid
  // date, which has already returned above.
  weekdayName = QString::fromUtf8(kNames[weekdayNumber - 1]);
  WeekDays().dayOfYear = short(date.dayOfYear());
  status = 0;
}

}  // namespace vek
