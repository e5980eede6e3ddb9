#pragma once
// The product sort part of a specification sums key: the group a position's package falls
// into.
#include <QString>

namespace vek {

// key := the 26-character sort part of the current position (QemLspd()): species, quality,
// nominal thickness and width, execution, moisture, unit and a length part. The length part
// is blank unless both the current customer (YafKund(), 457) and the company (SysFrtg(),
// 465) sort by length; then a length above 45 is the length itself, else the length slot as
// "00" + slot. A length of 1 to 45 with no slot is a slot number: it becomes the position's
// slot in memory (the caller writes the position back only if it wants that kept).
void QEMNLSSP_BuildSortKey(QString& key);

struct DeliverySpecPositionRecord;
// The 4-character length part alone, by the rule above, for the position given; the invoice
// lines (QEMNFTSP) use the same rule in their own product order.
QString SpecSumLengthPart(DeliverySpecPositionRecord& position);
// The same rule for any length field (4) and its slot field (2), the slot set in place.
QString SpecSumLengthPart(const QString& length, QString& lengthSlot);

}  // namespace vek
