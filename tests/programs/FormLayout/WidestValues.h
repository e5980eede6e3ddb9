#pragma once
// What the form check fills in.
#include <QMap>
#include <QString>

namespace vek::test {

// The widest value each value field of a form shows, by the field's width in its record;
// fields not named keep the text the form gives them (an empty line edit its length in digits).
QMap<QString, QString> WidestValues(const QString& formName);

}  // namespace vek::test
