/*
 * Picks a package quantity by store and unit and formats it to a fixed width with the unit's
 * decimals. The unit table is consulted first, both to reject unknown units and to supply the
 * decimals. First and second quantity share one routine and differ in the fields they take.
 */
#include "shared/WUTTEHAT.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARHTDM.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"

namespace vek {
namespace {

void ReportParameter(const QString& label, const QString& value) {
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen WUTTEHAT för ENHETEN får FELAKTIG parameter!") +
                           Frame().paragraphBreak + label + value,
                       3);
}

// The pointer refers to the store's shared record, so the caller sees its current contents and
// must not delete it. Null stands for an unknown store.
const PackageRecord* StoreRecord(const QString& store) {
  if (store == "M") return &WutPsml();
  if (store == "F") return &WutPsfl();
  if (store == "H") return &WutPshl();
  return nullptr;
}

// The quantity in the width with the unit's decimals; an unknown unit leaves it as it is.
void FormatInWidth(const QString& unit, QString& quantity, short width) {
  short decimals = 0;
  short status = 0;
  WUTTEHAT_UnitDecimals(unit, decimals, status);
  if (status != 0) return;
  // One place goes to the decimal point: width 8 with 3 decimals leaves 4 integer digits, while no
  // decimals leaves all 8.
  short integerDigits = decimals > 0 ? short(width - decimals - 1) : width;
  short signCode = 0;
  const int places = decimals;
  SPARHTDM_FormatNumber(quantity, integerDigits, places, signCode);
  AUTOMORE_DoEvents();
}

// The two quantities differ only in the value of PK and in the fields they take.
void Quantity(const QString& store, const QString& unit, QString& quantity, bool second) {
  quantity.clear();
  short decimals = 0;
  short status = 0;
  WUTTEHAT_UnitDecimals(unit, decimals, status);
  // Returning before the formatting keeps an unknown unit from being reported twice; the quantity
  // stays empty.
  if (status != 0) return;
  // Tested ahead of the store, so a package unit gives its fixed value without needing a valid
  // store.
  if (unit == "PK") {
    quantity = second ? "0" : "1";
  } else if (const PackageRecord* p = StoreRecord(store)) {
    // The last branch takes the volume for whatever unit remains, which is M3 with the present
    // table.
    if (unit == "ST") quantity = second ? p->shortPieces : p->pieces;
    else if (unit == "LM") quantity = second ? p->shortMetres : p->runningMetres;
    else if (unit == "M2") quantity = second ? p->actualArea : p->nominalArea;
    else quantity = second ? p->actualVolume : p->nominalVolume;
  } else {
    ReportParameter("Lager: ", store);
  }
  WUTTEHAT_FormatQuantity(unit, quantity);
  AUTOMORE_DoEvents();
}

}  // namespace

void WUTTEHAT_PackageQuantity(const QString& store, const QString& unit, QString& quantity) {
  Quantity(store, unit, quantity, false);
}

void WUTTEHAT_PackageSecondQuantity(const QString& store, const QString& unit, QString& quantity) {
  Quantity(store, unit, quantity, true);
}

void WUTTEHAT_FormatQuantity(const QString& unit, QString& quantity) { FormatInWidth(unit, quantity, 8); }

void WUTTEHAT_FormatQuantity9(const QString& unit, QString& quantity) { FormatInWidth(unit, quantity, 9); }

void WUTTEHAT_UnitDecimals(const QString& unit, short& decimals, short& status) {
  struct Unit {
    const char* code;
    short decimals;
  };
  // A unit added here also needs its own branch in Quantity, or it would get the volume. The match
  // is exact, so "st" is not "ST".
  static constexpr Unit kUnits[] = {{"ST", 0}, {"LM", 2}, {"M2", 2}, {"M3", 3}, {"PK", 0}};
  for (const Unit& u : kUnits) {
    if (unit == QLatin1String(u.code)) {
      decimals = u.decimals;
      status = 0;
      return;
    }
  }
  // The caller's decimals are left untouched, so the status must be tested before they are used.
  ReportParameter("Enhet: ", unit);
  status = 1;
}

}  // namespace vek
