#pragma once
// The goods value of the current invoice head (889:14).
#include <QString>

namespace vek {

// Called after the spec-sum lines, before the article lines, so that the net total it reads
// is that of the timber goods: the own-currency net for an invoice in the company's
// currency, else the invoice-currency net. With the company's goods-value switch "N" the
// goods value becomes that total; otherwise only a goods value of zero or above the total
// does. Always written back as 10 integer digits and 2 decimals.
void QEMBVVBP_LimitGoodsValue();

}  // namespace vek
