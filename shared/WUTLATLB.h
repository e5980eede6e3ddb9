#pragma once
// The thickness and width pick lists from the dimension register \WUT\WUT-DSNA.BTR: the
// main form's CboTjck gets the thicknesses registered for a species, quality and execution,
// CboBrdd the widths of one thickness; and one dimension read by its full key. The last
// list built is remembered for the rest of the run, so stepping back to a list does not read
// the register again.
#include <QString>

namespace vek {

// Channel holds WUT-DSNA.BTR. Each thickness once, in key order; count = entries. The same
// species, quality and execution as the last build that found entries keeps the box as it is.
// None: the box disabled and light red and "För VAL av TJOCKLEK finns EJ ..." at level 2.
// The key parts come back normalised.
void WUTLATLB_BuildThicknessList(short channel, QString& species, QString& quality, QString& execution, short& count);
// As the thickness list, for the widths of the thickness given (taken as it stands); the
// memory is the same one and the thickness takes no part in it.
void WUTLATLB_BuildWidthList(short channel, QString& species, QString& quality, QString& execution,
                             const QString& thickness, short& count);
// Reads company + species + quality + execution + dimension (thickness 5 + width 5) with the
// read type (0, 1 with lock, 2 with [AvBryt] in the lock wait). Status 0 found and unpacked
// into WutDsna(), 1 missing ("Angiven DIMENSIONEN-nyckel SAKNAS ..."), 2 given up.
void WUTLATLB_ReadDimension(short channel, short readType, QString& species, QString& quality, QString& execution,
                            QString& dimension, short& status);
// Species 1 upper case, quality 2 "0"-filled on the left, execution 5 upper case, dimension 10
// upper case; each cut to its width and blank-filled on the right.
void WUTLATLB_NormaliseDimensionKey(QString& species, QString& quality, QString& execution, QString& dimension);
// The next build of either list reads the register.
void WUTLATLB_ForgetLists();

}  // namespace vek
