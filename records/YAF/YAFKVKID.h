#pragma once
// The display form of a customer identity, as documents print it.
#include <QString>

namespace vek {

// The 20-character identity (country 2, group 3, identity 15) becomes its non-empty parts,
// each without trailing blanks, joined by middle dots: "SE·100·4711", "100·4711". A text of
// another length is reported at level 3 and comes back unchanged.
void YAFKVKID_FormatCustomerId(QString& idText);

}  // namespace vek
