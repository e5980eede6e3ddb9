/*
 * Holds one production-order head and moves it between its fields and the shared record buffer. To
 * change a head, a caller reads it, unpacks, sets the fields, packs and then updates the file. The
 * pack writes the complete record, so skipping the unpack would put an earlier head's values, or
 * blanks, over the one just read.
 */
#include "records/WUT/WUT_POHD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ProductionOrderHeadRecord;

// The entries must stay gapless and in step with the record length: each start is the previous
// start plus its length, and the last ends at 499 + 8 - 1 = 506. The invoice number fills 445 to
// 450 and its date follows at 451. A carried field still needs its entry, since that is how its
// content survives a read and update.
const RecordLayout<R> kLayout(kProductionOrderHeadRecordLength, {
    {1, 3, &R::companyCode}, {4, 1, &R::recordKind}, {5, 6, &R::orderNumber}, {11, 8, &R::carried11},
    {19, 6, &R::carried19}, {25, 1, &R::carried25}, {26, 15, &R::carried26}, {41, 1, &R::carried41},
    {42, 8, &R::carried42}, {50, 3, &R::carried50}, {53, 2, &R::carried53}, {55, 2, &R::carried55},
    {57, 8, &R::date57}, {65, 3, &R::carried65}, {68, 2, &R::carried68}, {70, 2, &R::carried70},
    {72, 8, &R::carried72}, {80, 3, &R::carried80}, {83, 2, &R::carried83}, {85, 2, &R::carried85},
    {87, 8, &R::orderDate}, {95, 3, &R::carried95}, {98, 2, &R::carried98}, {100, 2, &R::carried100},
    {102, 1, &R::carried102}, {103, 1, &R::carried103}, {104, 65, &R::carried104}, {169, 65, &R::carried169},
    {234, 65, &R::carried234}, {299, 8, &R::carried299}, {307, 4, &R::carried307}, {311, 1, &R::carried311},
    {312, 1, &R::carried312}, {313, 1, &R::carried313}, {314, 1, &R::carried314}, {315, 1, &R::carried315},
    {316, 3, &R::carried316}, {319, 8, &R::carried319}, {327, 1, &R::carried327}, {328, 1, &R::carried328},
    {329, 1, &R::carried329}, {330, 8, &R::carried330}, {338, 1, &R::carried338}, {339, 2, &R::carried339},
    {341, 5, &R::carried341}, {346, 5, &R::carried346}, {351, 5, &R::carried351}, {356, 5, &R::carried356},
    {361, 5, &R::carried361}, {366, 2, &R::carried366}, {368, 3, &R::carried368}, {371, 9, &R::carried371},
    {380, 8, &R::carried380}, {388, 3, &R::carried388}, {391, 9, &R::carried391}, {400, 8, &R::carried400},
    {408, 1, &R::carried408}, {409, 1, &R::carried409}, {410, 1, &R::carried410}, {411, 1, &R::carried411},
    {412, 1, &R::carried412}, {413, 12, &R::carried413}, {425, 1, &R::carried425}, {426, 3, &R::carried426},
    {429, 1, &R::carried429}, {430, 2, &R::carried430}, {432, 1, &R::carried432}, {433, 8, &R::carried433},
    {441, 4, &R::carried441}, {445, 6, &R::invoiceNumber}, {451, 8, &R::invoiceDate}, {459, 1, &R::carried459},
    {460, 2, &R::carried460}, {462, 3, &R::carried462}, {465, 15, &R::carried465}, {480, 4, &R::carried480},
    {484, 1, &R::carried484}, {485, 1, &R::carried485}, {486, 1, &R::carried486}, {487, 8, &R::carried487},
    {495, 4, &R::carried495}, {499, 8, &R::carried499},});

}  // namespace

ProductionOrderHeadRecord& WutPohd() { return ProgramRecord<ProductionOrderHeadRecord>(); }

void WUT_POHD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-POHD.BTR", channel, status);
}

void WUT_POHD_Unpack() {
  // The last-read key belongs to the channel of the latest record call, so unpack before making a
  // call on another channel.
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutPohd());
}

void WUT_POHD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(WutPohd())); }

// The key fields are blanked too, so a cleared head no longer names an order.
void WUT_POHD_Clear() { kLayout.Clear(WutPohd()); }

}  // namespace vek
