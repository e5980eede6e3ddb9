#pragma once
// An address line made tidy: doubled blanks collapsed and, for a domestic address, title case.
#include <QString>

namespace vek {

// Every pair of blanks becomes one, in one pass (three blanks give two). Unless it is only
// blanks or shorter than 2, a text for country code "SE" or blank gets its first letter and
// every letter after a blank in upper case, all others in lower case. The caller pads.
void SPARNAMN_PadNameField(const QString& text, const QString& countryCode, QString& result);

}  // namespace vek
