/*
 * Handles delivery note article lines: the unpack turns the record buffer into the program's
 * shared record, and the pack writes that record back over the buffer. In between, the price entry
 * code can be brought in line with the unit prices. That step changes only the field, so a pack
 * must follow it before the line is written.
 */
#include "records/QEM/QEM_LSAP.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = DeliverySpecArticleRecord;

// The entries cover 1 to 506 without gaps, so a line that is unpacked and packed again keeps the
// columns that no code here interprets. The first six entries form the 18-character key, 3 + 1 + 6
// + 2 + 3 + 3.
const RecordLayout<R> kLayout(kDeliverySpecArticleLength, {
    {1, 3, &R::companyCode}, {4, 1, &R::recordKind}, {5, 6, &R::specNumber}, {11, 2, &R::noteNumber},
    {13, 3, &R::lineNumber1}, {16, 3, &R::lineNumber2}, {19, 5, &R::articleGroup}, {24, 20, &R::articleCode},
    {44, 5, &R::articleIdentity}, {49, 30, &R::articleName}, {79, 50, &R::text1}, {129, 50, &R::text2},
    {179, 1, &R::carried179}, {180, 1, &R::carried180}, {181, 1, &R::carried181}, {182, 5, &R::percentage},
    {187, 1, &R::carried187}, {188, 9, &R::quantity}, {197, 2, &R::quantityUnit}, {199, 6, &R::priceQuantity},
    {205, 14, &R::unitPrice}, {219, 2, &R::carried219}, {221, 7, &R::carried221}, {228, 3, &R::carried228},
    {231, 14, &R::unitPriceOwn}, {245, 5, &R::discount}, {250, 14, &R::netAmount},
    {264, 14, &R::netAmountOwn}, {278, 14, &R::amount278}, {292, 14, &R::amount292}, {306, 14, &R::amount306},
    {320, 14, &R::amount320}, {334, 14, &R::amount334}, {348, 1, &R::carried348}, {349, 1, &R::carried349},
    {350, 1, &R::carried350}, {351, 1, &R::carried351}, {352, 1, &R::carried352}, {353, 1, &R::carried353},
    {354, 1, &R::articleCode354}, {355, 1, &R::articleCode355}, {356, 8, &R::carried356},
    {364, 1, &R::carried364}, {365, 2, &R::carried365}, {367, 1, &R::carried367}, {368, 8, &R::carried368},
    {376, 9, &R::carried376}, {385, 1, &R::carried385}, {386, 1, &R::carried386}, {387, 1, &R::carried387},
    {388, 1, &R::carried388}, {389, 1, &R::carried389}, {390, 4, &R::carried390}, {394, 5, &R::carried394},
    {399, 1, &R::carried399}, {400, 3, &R::carried400}, {403, 1, &R::carried403}, {404, 8, &R::carried404},
    {412, 3, &R::carried412}, {415, 9, &R::carried415}, {424, 1, &R::carried424}, {425, 8, &R::carried425},
    {433, 1, &R::carried433}, {434, 8, &R::carried434}, {442, 9, &R::carried442}, {451, 4, &R::carried451},
    {455, 14, &R::carried455}, {469, 1, &R::carried469}, {470, 1, &R::carried470}, {471, 5, &R::carried471},
    {476, 1, &R::carried476}, {477, 1, &R::carried477}, {478, 1, &R::priceEntryCode},
    {479, 5, &R::carried479}, {484, 5, &R::carried484}, {489, 3, &R::carried489}, {492, 1, &R::carried492},
    {493, 1, &R::priceCode}, {494, 1, &R::carried494}, {495, 4, &R::carried495}, {499, 8, &R::carried499}
});

}  // namespace

DeliverySpecArticleRecord& QemLsap() { return ProgramRecord<DeliverySpecArticleRecord>(); }

void QEM_LSAP_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-LSAP.BTR", channel, status); }

// Run this for each line after its read, because the one shared record holds a single line at a
// time.
void QEM_LSAP_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemLsap());
}

// Replaces the whole line in the buffer, so the fields must come from an unpack of that same line.
void QEM_LSAP_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemLsap())); }

void QEM_LSAP_SetPriceEntryCode() {
  DeliverySpecArticleRecord& r = QemLsap();
  // Compares numeric values rather than text, so a price written as zeros counts as none. One
  // non-zero price in either currency is enough: 0 and 12.50 take this branch.
  if (Val(r.unitPrice) != 0 || Val(r.unitPriceOwn) != 0) {
    // An existing "U" survives because the prices alone do not tell which currency was entered. A
    // line still marked "N" that has since been priced becomes "E".
    if (!OneOf(r.priceEntryCode, {"E", "U"})) r.priceEntryCode = "E";
  } else {
    // Overrides even "E" or "U", so a line whose prices were removed does not keep its old code.
    r.priceEntryCode = "N";
  }
}

}  // namespace vek
