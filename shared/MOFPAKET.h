#pragma once
// The package-type and packaging pick lists of the packaging step: the main form's CboPtyp
// (package types "PT"), CboEtyp (package packaging "PE") and CboBtyp (bundle packaging "BE")
// filled with the shipping codes of the customer's language, each after an optional entry of
// code "0", and a chosen code checked there.
#include <QString>

namespace vek {

// Channel holds MOF-DATA.BTR. Fills the three boxes in that order; a box's text is kept. A kind
// without codes is reported at level 2 and lists its optional entry only. count = the entries
// of the bundle-packaging list.
void MOFPAKET_FillLists(short channel, const QString& language, short& count);
// The code upper-cased to one character (it comes back so) is read as code type + language +
// code. Found: the box shows code and name, status 0. Missing: the shipping codes' message,
// the box emptied, status 1. The box is left disabled and light yellow.
void MOFPAKET_CheckPackageType(short channel, const QString& language, QString& code, short& status);
void MOFPAKET_CheckPackagePackaging(short channel, const QString& language, QString& code, short& status);
void MOFPAKET_CheckBundlePackaging(short channel, const QString& language, QString& code, short& status);

}  // namespace vek
