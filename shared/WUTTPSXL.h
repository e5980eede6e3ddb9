#pragma once
// The canonical form of a package before it is written, shown or printed, one procedure per
// store: codes and flags into their sets, link fields cleared when their flag is off, number
// fields padded, dimensions formatted by store, and volume and area recomputed from the
// running metres. Works on the store's record in memory, without messages of its own; the
// figures end in WUTATLFA_PackageFigures() until the next normalisation.
#include <QString>

#include "records/WUT/PackageRecord.h"

namespace vek {

// mode (in and out, also left in 487): store M keeps "F", "T" or "E" and makes anything
// else "E"; stores F and H always give "E". Dimensions: store M writes the nominal sizes
// as whole millimetres and two blanks (" 22  ") and the actual sizes equal to them; store F
// writes " 22.0" for both; store H formats the nominal sizes " 22.0", takes the nominal one
// for an actual size of 0 or one larger than the nominal, and formats the actual sizes the
// same way. The area uses the width allowance of the execution code in memory (WutUfkd()).
void WUTTPSXL_NormaliseMlPackage(QString& mode);
void WUTTPSXL_NormaliseFlPackage(QString& mode);
void WUTTPSXL_NormaliseHlPackage(QString& mode);
// The one of the three for the store.
void NormalisePackage(PackageStore store, QString& mode);

}  // namespace vek
