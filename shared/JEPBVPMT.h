#pragma once
// The totals of a length count on the main form: its total fields TxtTotal, TxtTlngd,
// TxtKorta, TxtKlngd, TxtNvol, TxtNyta, TxtAvol, TxtAyta filled from the sums of
// WUTATLFA_LengthCountSums(), with the 9.9 m3 limit of a package's volume.
#include <QString>

namespace vek {

// A package of one fixed length: pieces := TxtTotal; with a fixed length (TxtFlngd) above
// 0 the millimetres := pieces x length, TxtTlngd := the running metres, no short pieces;
// then volumes and areas on the sizes of TxtNtjk, TxtNbrd, TxtAtjk and TxtAbrd.
void JEPBVPMT_ComputeFixedLengthTotals(QString& splitCode);
// Shows the sums in the total fields; nothing when the piece sum is 0. A nominal or actual
// volume above 9.9: the limit's box, the level-2 adjustment message and status 1, the
// fields not yet filled keeping their values.
void JEPBVPMT_ShowTotals(short& status);

}  // namespace vek
