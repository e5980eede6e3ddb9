#pragma once
// The value checks of the record normalisers (the ...T... checks and the readers). Values
// are compared by character code, as the stored records were always checked: a blank lies
// before "0", and an empty text before everything.
#include <QLatin1String>
#include <QString>
#include <initializer_list>

#include "platform/CodePage.h"  // UpperCase, the upper-casing of every key and field

namespace vek {

inline bool IsYesNo(const QString& v) { return v == QLatin1String("J") || v == QLatin1String("N"); }

inline bool OneOf(const QString& v, std::initializer_list<const char*> allowed) {
  for (const char* a : allowed)
    if (v == QLatin1String(a)) return true;
  return false;
}

// low <= v <= high, e.g. Between(v, "0", "9") for a digit field.
inline bool Between(const QString& v, const char* low, const char* high) {
  return v >= QLatin1String(low) && v <= QLatin1String(high);
}

// Every field that is neither "J" nor "N" becomes the fallback.
inline void YesNoOr(const char* fallback, std::initializer_list<QString*> fields) {
  for (QString* f : fields)
    if (!IsYesNo(*f)) *f = QLatin1String(fallback);
}

inline void SetAll(const char* value, std::initializer_list<QString*> fields) {
  for (QString* f : fields) *f = QLatin1String(value);
}

}  // namespace vek
