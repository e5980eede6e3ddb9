#pragma once
// The product part of an invoice line's key: the line a specification position's package is
// added into.
#include <QString>

namespace vek {

// key := the 26-character product part of the current specification position (QemLspd()):
// species, nominal thickness and width, quality, execution, moisture, price unit and the
// length part of the specification sums (SpecSumLengthPart, which may set the position's
// slot in memory). Dimensions come before quality, so invoice lines sort by dimension.
void QEMNFTSP_BuildSpecSumKey(QString& key);

}  // namespace vek
