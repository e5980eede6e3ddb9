#pragma once
// What the form check fills in and what it still lets pass.
#include <QMap>
#include <QString>
#include <QStringList>

namespace vek::test {

// The widest value each value field of a form shows, by the field's width in its record;
// fields not named keep the text the form gives them (an empty line edit its length in digits).
QMap<QString, QString> WidestValues(const QString& formName);

// Findings known and not yet mended, as patterns of whole finding lines; each one is a place
// to mend, and the list only shrinks.
QStringList StillToMend(const QStringList& findings);

}  // namespace vek::test
