#pragma once
// The calendar week and the weekday of a date: the week fields of the delivery heads, the
// call-off position numbers of the contract positions.
#include <QString>

namespace vek {

// What the last call kept.
struct WeekDaysValues {
  QString dateWithWeek;  // 10: the date's eight digits + the two-digit week
  QString yearWithWeek;  // 6: the year + the week; the year raised by 1 for a December date in week 01
  short dayOfYear = 0;   // 1-366, of the last date given to WEEKDAYS_WeekdayOfDate
};

WeekDaysValues& WeekDays();

// The week of a date (YYYYMMDD or YYYY-MM-DD): weeks begin on Monday and week 1 is the first
// with four days in the new year, as the workstation's regional settings (Swedish) have it.
// week := two digits, status 0. A date with a blank, of another length or of 10 characters
// without a dash: the level-3 parameter message, week "00", status 1, nothing kept. A date
// that is no calendar date: a runtime report, week "00", status 1. An early-January date
// in week 52 or 53 keeps its own year in yearWithWeek.
void WEEKDAYS_WeekOfDate(const QString& dateText, QString& week, short& status);

// The weekday of a date (YYYYMMDD or YYYY-MM-DD), Monday the first: number 1-7 and its name
// "MÅNDAG" ... "SÖNDAG", status 0; the day of the year kept in WEEKDAYS_DayOfYear(). A date of
// blanks only: name empty, status 0, nothing else. A date with a blank, of another length or
// of 10 characters without a dash: the level-3 parameter message, name empty, status 1. A
// date that is no calendar date: a runtime report, name empty, status 1.
void WEEKDAYS_WeekdayOfDate(const QString& dateText, QString& weekdayName, short& weekdayNumber, short& status);
// The day of the year (1-366) of the last date WEEKDAYS_WeekdayOfDate took.
short& WEEKDAYS_DayOfYear();

}  // namespace vek
