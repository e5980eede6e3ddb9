#include "records/DUQ/DUQDLALS.h"

#include <algorithm>
#include <cmath>

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"

namespace vek {
namespace {

QString& WorkText() {
  static QString work;
  return work;
}

// The stock quantity and counter fields of one quantity type, null where the type has none.
struct StockFields {
  QString* quantity;
  QString* counter;
};

StockFields ArticleFields(short type) {
  ArticleRecord& a = DuqAtkl();
  switch (type) {
    case 0: return {nullptr, &a.counter0};
    case 1: return {&a.stockQuantity, nullptr};
    case 2: return {&a.quantity2, &a.counter2};
    case 3: return {&a.quantity3, &a.counter3};
    case 4: return {&a.quantity4, &a.counter4};
    default: return {&a.quantity5, &a.counter5};
  }
}

StockFields IdentityFields(short type) {
  ArticleIdentityRecord& i = DuqAvid();
  switch (type) {
    case 0: return {nullptr, &i.counter0};
    case 1: return {&i.stockQuantity, nullptr};
    case 2: return {&i.quantity2, &i.counter2};
    case 3: return {&i.quantity3, &i.counter3};
    case 4: return {&i.quantity4, &i.counter4};
    default: return {&i.quantity5, &i.counter5};
  }
}

// The field := its value plus or minus the quantity, in 10 characters with the article's
// quantity decimals. False when the new value does not fit the field (the formatter has
// said so): the field keeps its text and the record must not be written.
bool ApplyQuantity(QString* field, QString& work, const QString& quantity, const QString& sign) {
  if (!field || NumericValue(quantity) == 0) return true;
  const double moved = sign == "+" ? NumericValue(quantity) : -NumericValue(quantity);
  const double value = NumericValue(*field) + moved;
  const int decimals = int(Val(DuqAtkl().decimalCode));
  short integerDigits = short(10 - decimals - (decimals > 0 ? 1 : 0));
  short signCode = 4;
  // Sign code 4 gives a negative value's minus one of the integer digits.
  const int room = integerDigits - (value < 0 ? 1 : 0);
  const double scale = std::pow(10.0, decimals);
  const bool fits = room > 0 && std::floor(std::fabs(value) * scale + 0.5) / scale < std::pow(10.0, room);
  work = NumText(value);
  SPARHTDM_FormatNumber(work, integerDigits, decimals, signCode);
  if (!fits) return false;
  *field = work;
  return true;
}

// The counter := its value plus or minus one, kept within 0 to 9999, right-aligned in 4.
void CountMovement(QString* counter, QString& work, const QString& sign) {
  if (!counter) return;
  const double value = std::clamp(NumericValue(*counter) + (sign == "+" ? 1 : -1), 0.0, 9999.0);
  work = QString::number(int(value));
  SPARTBLT_PadLeftBlanks(work, 4);
  *counter = work;
}

void DUQDLALS_NormaliseArticleKey(QString& articleGroup, QString& articleCode) {
  const short groupLength = Company().articleGroupLength;
  articleGroup = groupLength <= 0 ? QString(5, QChar(' ')) : Fit(UpperCase(articleGroup.left(groupLength)), 5);
  articleCode = UpperCase(Fit(articleCode.left(qMax<short>(0, Company().articleIdentityLength)), 20));
}

bool DUQDLALS_ApplyArticleQuantity(QString& work, const QString& quantity, const QString& sign, short type) {
  return ApplyQuantity(ArticleFields(type).quantity, work, quantity, sign);
}
bool DUQDLALS_ApplyIdentityQuantity(QString& work, const QString& quantity, const QString& sign, short type) {
  return ApplyQuantity(IdentityFields(type).quantity, work, quantity, sign);
}
void DUQDLALS_CountArticleMovement(QString& work, const QString& sign, short type) {
  CountMovement(ArticleFields(type).counter, work, sign);
}
void DUQDLALS_CountIdentityMovement(QString& work, const QString& sign, short type) {
  CountMovement(IdentityFields(type).counter, work, sign);
}

// Reads the article with its lock, moves the quantity, writes it back and unpacks what was
// written. Status 0 written; 1 not read, not fitting (the lock released) or not written.
void MoveArticle(const QString& key, const QString& quantity, const QString& sign, short type, short channel,
                 short& status) {
  BTRSUBIO_Read(key, channel, 1, 1, status);
  if (status > 0) return;
  DUQ_ATKL_Unpack();
  if (!DUQDLALS_ApplyArticleQuantity(WorkText(), quantity, sign, type)) {
    short released = 0;
    BTRSUBIO_Unlock(key, channel, released);
    status = 1;
    return;
  }
  DUQDLALS_CountArticleMovement(WorkText(), sign, type);
  DUQ_ATKL_Pack();
  BTRSUBIO_Write(key, channel, 2, 1, status);
  if (status != 1) DUQ_ATKL_Unpack();
}

}  // namespace

void DUQDLALS_UpdateStock(QString& quantity, QString& articleGroup, QString& articleCode, QString& articleIdentity,
                          QString& sign, short& quantityType, short& articleChannel, short& identityChannel,
                          short& status) {
  if (!BTRWRARD_CheckChannelFile(articleChannel, "DUQ-ATKL.BTR") ||
      !BTRWRARD_CheckChannelFile(identityChannel, "DUQ-AVID.BTR")) {
    status = 1;  // the program has been stopped
    return;
  }
  if (quantityType < 0 || quantityType > 5 || (sign != "+" && sign != "-")) {
    const QString& br = Frame().paragraphBreak;
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen DUQDLALS för LAGERANTAL får FELAKTIG parameter!") + br +
                             "Koden: " + sign + br + "Typen:" + Str(quantityType),
                         3);
    status = 1;
    return;
  }
  status = 0;
  if (NumericValue(quantity) == 0) return;

  DUQDLALS_NormaliseArticleKey(articleGroup, articleCode);
  const QString articleKey = Fit(LinkArea().companyCode, 3) + articleGroup + articleCode;
  MoveArticle(articleKey, quantity, sign, quantityType, articleChannel, status);
  if (status != 0) return;

  const int identityLength = int(Val(DuqAtkl().identityLength));
  if (identityLength <= 0) return;
  articleIdentity = Fit(UpperCase(articleIdentity.left(identityLength)), 5);
  const QString identityKey = articleKey + articleIdentity;

  BTRSUBIO_Read(identityKey, identityChannel, 1, 1, status);
  if (status == 0) {
    DUQ_AVID_Unpack();
    if (DUQDLALS_ApplyIdentityQuantity(WorkText(), quantity, sign, quantityType)) {
      DUQDLALS_CountIdentityMovement(WorkText(), sign, quantityType);
      DUQ_AVID_Pack();
      BTRSUBIO_Write(identityKey, identityChannel, 2, 1, status);
      if (status != 1) {
        DUQ_AVID_Unpack();
        return;
      }
    }
    // Not written: its lock goes before the article's is taken again.
    short released = 0;
    BTRSUBIO_Unlock(identityKey, identityChannel, released);
  }

  // The article already carries the movement: take it back the same way it was made, on
  // the record as it stands now, so that the two records agree again.
  short undone = 0;
  MoveArticle(articleKey, quantity, sign == "+" ? "-" : "+", quantityType, articleChannel, undone);
  status = 1;
}

}  // namespace vek
