/*
 * Brings the price-per quantities of the shared article and price records to one format and hands
 * back the chosen one. The article's own value is settled first, because it fills an empty value
 * in the price record. The formatted texts stay in both records in memory, and no file is read or
 * written here.
 */
#include "records/DUQ/DUQKIFPA.h"

#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_PRIS.h"

namespace vek {
namespace {

QString WithoutBlanks(const QString& text) {
  QString result;
  int length = 0;
  SPARTBLT_StripBlanks(text, result, length);
  return result;
}

// Right-aligned in 6 characters with the decimals.
void Format(QString& text, int decimals) {
  // The separator takes a place only when there are decimals: 2 decimals leave 6 - 2 - 1 = 3
  // integer digits, 0 decimals leave 6.
  short integerDigits = short(6 - decimals - (decimals > 0 ? 1 : 0));
  short signCode = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, signCode);
}

}  // namespace

void DUQKIFPA_PricePerQuantity(QString& perQuantity, QString& sourceLetter) {
  ArticleRecord& a = DuqAtkl();
  ArticlePriceRecord& p = DuqPris();
  const int decimals = int(Val(a.decimalCode));

  QString own = WithoutBlanks(a.perQuantity);
  if (Val(own) == 0) own = "1";
  Format(own, decimals);
  a.perQuantity = own;

  for (QString* field : {&p.perQuantityI, &p.perQuantityF}) {
    if (Val(WithoutBlanks(*field)) == 0) *field = own;
    QString text = WithoutBlanks(*field);
    Format(text, decimals);
    *field = text;
  }

  if (sourceLetter == "I") perQuantity = p.perQuantityI;
  else if (sourceLetter == "F") perQuantity = p.perQuantityF;
  else if (sourceLetter == "A") perQuantity = a.perQuantity;
  else if (sourceLetter == "N") perQuantity.clear();
  else perQuantity = p.perQuantityF;
}

}  // namespace vek
