#pragma once
// The price-per quantity of an article line: how many units its unit price is for. The
// article (196:6, "A") and its price record (328:6 "F", 478:6 "I") each hold one; blank or
// zero stands for the article's own, and an article without one is priced per 1.
#include <QString>

namespace vek {

// Normalises the three price-per quantities of the current ArticleRecord and
// ArticlePriceRecord (read, or cleared, before) to 6 characters with the article's quantity
// decimals, and gives the one the source letter names: "I", "F", "A", or "N" for none (the
// empty text). Another letter gives the "F" one.
void DUQKIFPA_PricePerQuantity(QString& perQuantity, QString& sourceLetter);

}  // namespace vek
