#pragma once
// The calendar week of a date, for the week fields of the delivery heads.
#include <QString>

namespace vek {

// What the last call kept.
struct WeekDaysValues {
  QString dateWithWeek;  // 10: the date's eight digits + the two-digit week
  QString yearWithWeek;  // 6: the year + the week; the year raised by 1 for a December date in week 01
};

WeekDaysValues& WeekDays();

// The week of a date (YYYYMMDD or YYYY-MM-DD): weeks begin on Monday and week 1 is the first
// with four days in the new year, as the workstation's regional settings (Swedish) have it.
// week := two digits, status 0. A date with a blank, of another length or of 10 characters
// without a dash: the level-3 parameter message, week "00", status 1, nothing kept. A date
// that is no calendar date: a runtime report, week "00", status 1. An early-January date
// in week 52 or 53 keeps its own year in yearWithWeek.
void WEEKDAYS_WeekOfDate(const QString& dateText, QString& week, short& status);

}  // namespace vek
