#pragma once
// Date arithmetic: years, months or days added to a date (the due date of an invoice is its
// date plus the customer's credit days), and the days between two dates (the age of a list entry).
#include <QString>

namespace vek {

// date: YYYYMMDD or YYYY-MM-DD; on success the result as YYYYMMDD, status 0. amount: the
// number of units (the numeric value of the text, to the nearest whole number, halves to
// the even one; negative goes back). kind: 1 years, 2 months, 3 days. Years and months
// keep the day of the month, or take the month's last day when it has no such day.
// A kind outside 1-3, a blank in the date, another length or 10 characters without a dash:
// the level-3 parameter message. A date that is no calendar date, a result outside the
// years 100-9999 or an amount outside -32768..32767: a runtime report. Both give status 1
// and leave the date as it came.
void DIFFDATE_AddToDate(QString& date, const QString& amount, short kind, short& status);

// Calendar days from date1 to date2 (YYYYMMDD or YYYY-MM-DD) into days, signed, without
// blanks; status 0. Beyond 9999 either way the days are 9999 with the sign and a level-3
// message says so (status still 0). A blank in a date, another length or 10 characters
// without a dash: the level-3 parameter message with both dates. No calendar date, or a
// difference outside 16 bits: a runtime report. Both give status 1 and leave days as it was.
void DIFFDATE_DaysBetween(const QString& date1, const QString& date2, QString& days, short& status);

}  // namespace vek
