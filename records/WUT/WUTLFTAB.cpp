/*
 * Loads the company's length table and spreads it over the 45 length slots that package code works
 * with. Reading clears the slots, fetches the record, puts its rule fields into range, fills the
 * slots and then finds the slots of the two bound lengths. A failed read leaves the slots at
 * "0000" and a blank table identity, which marks the table as not loaded.
 */
#include "records/WUT/WUTLFTAB.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PROGSTOP.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUT_LFID.h"

namespace vek {
namespace {

bool OneOf(const QString& value, std::initializer_list<const char*> allowed) {
  for (const char* a : allowed)
    if (value == QLatin1String(a)) return true;
  return false;
}

// A number field outside low..high (by value; blank is 0) takes the default.
void Range(QString& field, int low, int high, const char* fallback) {
  const double v = Val(field);
  if (v < low || v > high) field = QString::fromLatin1(fallback);
}

void NormaliseRules(LengthTableRecord& t) {
  if (!OneOf(t.code191, {"N", "L", "G", "F", "B"})) t.code191 = "N";
  if (!OneOf(t.columnCount, {"3", "1"})) t.columnCount = "3";
  if (!OneOf(t.flag192, {"J", "N"})) t.flag192 = "N";
  Range(t.number220, 5, 150, "  5");
  Range(t.number226, 9, 300, "  9");
  // The default need not be the nearest bound: a value of 5 here lies below 10 and becomes 150.
  Range(t.number223, 10, 150, "150");
  Range(t.number229, 20, 300, "300");
  if (t.digit190 < QLatin1String("0") || t.digit190 > QLatin1String("4")) t.digit190 = "3";
  // Derived from columnCount, so it has to follow the correction of that field above.
  t.threeColumns = t.columnCount == "1" ? "N" : "J";
}

// The highest slot whose length (above 0) equals the bound; 0 when none does.
short SlotOfLength(const QString& bound) {
  // Slots of length 0 are skipped, so a zero bound gives 0. The loop runs on after a match: with
  // 3000 in slots 4 and 9 the result is 9.
  const double wanted = Val(bound);
  short found = 0;
  for (int k = 1; k <= kLengthSlotCount; ++k) {
    const double length = Val(LengthSlots().Slot(k).length);
    if (length > 0 && length == wanted) found = short(k);
  }
  return found;
}

}  // namespace

LengthSlotTable& LengthSlots() { return ProgramRecord<LengthSlotTable>(); }

void WUTLFTAB_ReadLengthTable(short channel, QString& tableIdentity, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "WUT-LFID.BTR")) return;
  WUTLFTAB_ClearLengthSlots();
  // Whatever identity the caller passed is overwritten; table "0" is the one read and handed back.
  tableIdentity = "0";
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + tableIdentity, channel, 0, 0, status);
  if (status != 0) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Gällande LÄNGD-FÖRDELNINGS-tabell '") + tableIdentity +
                             "' finns EJ registrerad!" + Frame().paragraphBreak +
                             "Skall REGISTRERAS via WUT-V01 programmet!",
                         2);
    // Not loaded any more: package code must stop rather than count on "0000" lengths.
    WutLfid().tableIdentity = " ";
    status = 1;
    return;
  }
  WUT_LFID_Unpack();
  NormaliseRules(WutLfid());
  WUTLFTAB_BuildLengthSlots();
  // Both bounds are looked up in the slots, so this must follow the build; before it the slots
  // still hold "0000" and no bound would match.
  LengthSlots().lowerBoundSlot = SlotOfLength(WutLfid().lowerBoundLength);
  LengthSlots().upperBoundSlot = SlotOfLength(WutLfid().upperBoundLength);
  status = 0;
}

void WUTLFTAB_BuildLengthSlots() {
  const LengthTableRecord& t = WutLfid();
  const QString* columns[3] = {&t.column1Lengths, &t.column2Lengths, &t.column3Lengths};
  // Slots run across the rows: row r, column c is slot 3(r-1)+c. Row 2 of column 3 is slot 6, cut
  // from characters 5 to 8; row 15 of that column is slot 45, from characters 57 to 60.
  for (int r = 1; r <= 15; ++r)
    for (int c = 1; c <= 3; ++c) LengthSlots().Slot(3 * (r - 1) + c).length = Cut(*columns[c - 1], 4 * (r - 1) + 1, 4);
  AUTOMORE_DoEvents();
}

void WUTLFTAB_ClearLengthSlots() {
  LengthSlotTable& table = LengthSlots();
  // "0000" has the value 0, which the bound search passes over, so a cleared table matches no
  // bound.
  for (LengthSlot& slot : table.entries) slot.length = "0000";
  table.lowerBoundSlot = 0;
  table.upperBoundSlot = 0;
  AUTOMORE_DoEvents();
}

void WUTLFTAB_StopWithoutLengthTable() {
  AUTOMORE_ReportError(QString::fromUtf8("För KONTROLL av PAKET finns EJ läst LÄNGD-tabell!"));
  PROGSTOP_StopProgram();
}

}  // namespace vek
