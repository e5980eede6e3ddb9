#pragma once
// Postal code and town out of a 25-character postal line ("123 45 STAD").
#include <QString>

namespace vek {

// Status 0 split; 1 failed: no five digits first (postal code empty, town the whole line as
// given). A line of four characters or fewer: empty code, the line as town, status 0.
void SPARPOST_SplitPostalLine(const QString& postalLine, QString& postalCode, QString& town, short& status);

}  // namespace vek
