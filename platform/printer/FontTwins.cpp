#include "platform/printer/FontTwins.h"

#include <QFont>
#include <QStringList>

namespace vek {

namespace {

struct Twin {
  const char* name;
  const char* twin;
};

const Twin kTwins[] = {
    {"Courier", "Liberation Mono"},
    {"Courier New", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Calibri", "Carlito"},
};

}  // namespace

QString FontTwin(const QString& name) {
  const QString key = name.trimmed();
  for (const Twin& t : kTwins)
    if (key.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return QString::fromLatin1(t.twin);
  return name;
}

void UseFontTwins() {
  static const bool done = [] {
    // A font name the machine has no face of goes to its substitutes before the font
    // configuration's own aliases (which may pick another maker's face of other widths).
    for (const Twin& t : kTwins) {
      QStringList substitutes = QFont::substitutes(QLatin1String(t.name));
      substitutes.removeAll(QLatin1String(t.twin));
      substitutes.prepend(QLatin1String(t.twin));
      QFont::removeSubstitutions(QLatin1String(t.name));
      QFont::insertSubstitutions(QLatin1String(t.name), substitutes);
    }
    return true;
  }();
  Q_UNUSED(done);
}

}  // namespace vek
