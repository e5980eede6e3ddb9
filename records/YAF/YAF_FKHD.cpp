/*
 * Opens the ledger's invoice heads and turns a head that has been read into named fields. The
 * caller opens the file on a channel, reads by key through the frame and then calls
 * YAF_FKHD_Unpack, which fills the record behind YafFkhd(). There is no packing function, in
 * keeping with the file being read only.
 */
#include "records/YAF/YAF_FKHD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = LedgerInvoiceHeadRecord;

// Starts are 1-based and the fields leave no gaps: number covers 5 to 10, carried845 covers 845 to
// 985, and date ends at 999, the record length. Changing one width therefore means moving every
// later start. The customer fields at 15, 17 and 20 lie outside the ten-character key, so a head
// is found by its number, not by its customer.
const RecordLayout<R> kLayout(kLedgerInvoiceHeadRecordLength, {
    {1, 3, &R::companyCode}, {4, 1, &R::kind}, {5, 6, &R::number}, {11, 4, &R::carried11},
    {15, 2, &R::countryCode}, {17, 3, &R::customerGroup}, {20, 15, &R::customerIdentity}, {35, 8, &R::carried35},
    {43, 15, &R::carried43}, {58, 30, &R::carried58}, {88, 30, &R::carried88}, {118, 30, &R::carried118},
    {148, 30, &R::carried148}, {178, 30, &R::carried178}, {208, 25, &R::carried208}, {233, 25, &R::carried233},
    {258, 25, &R::carried258}, {283, 25, &R::carried283}, {308, 20, &R::carried308}, {328, 30, &R::carried328},
    {358, 25, &R::carried358}, {383, 25, &R::carried383}, {408, 25, &R::carried408}, {433, 25, &R::carried433},
    {458, 20, &R::carried458}, {478, 1, &R::carried478}, {479, 40, &R::carried479}, {519, 7, &R::carried519},
    {526, 3, &R::carried526}, {529, 1, &R::carried529}, {530, 20, &R::carried530}, {550, 1, &R::carried550},
    {551, 20, &R::carried551}, {571, 1, &R::carried571}, {572, 2, &R::carried572}, {574, 1, &R::carried574},
    {575, 5, &R::carried575}, {580, 2, &R::carried580}, {582, 7, &R::carried582}, {589, 3, &R::carried589},
    {592, 1, &R::carried592}, {593, 1, &R::carried593}, {594, 1, &R::carried594}, {595, 1, &R::carried595},
    {596, 1, &R::carried596}, {597, 1, &R::carried597}, {598, 50, &R::carried598}, {648, 8, &R::carried648},
    {656, 8, &R::carried656}, {664, 14, &R::carried664}, {678, 14, &R::carried678}, {692, 14, &R::carried692},
    {706, 14, &R::carried706}, {720, 14, &R::carried720}, {734, 14, &R::carried734}, {748, 14, &R::carried748},
    {762, 6, &R::carried762}, {768, 6, &R::carried768}, {774, 14, &R::carried774}, {788, 14, &R::carried788},
    {802, 2, &R::carried802}, {804, 8, &R::carried804}, {812, 1, &R::carried812}, {813, 1, &R::carried813},
    {814, 1, &R::carried814}, {815, 8, &R::carried815}, {823, 1, &R::carried823}, {824, 8, &R::carried824},
    {832, 1, &R::carried832}, {833, 8, &R::carried833}, {841, 1, &R::carried841}, {842, 2, &R::carried842},
    {844, 1, &R::carried844}, {845, 141, &R::carried845}, {986, 1, &R::carried986}, {987, 1, &R::carried987},
    {988, 4, &R::userSignature}, {992, 8, &R::date},
});

}  // namespace

// Hands out a reference to the program's record, so the next unpack replaces the values a caller
// sees through it; copy what must outlive another read.
LedgerInvoiceHeadRecord& YafFkhd() { return ProgramRecord<LedgerInvoiceHeadRecord>(); }

void YAF_FKHD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\YAF\\YAF-FKHD.BTR", channel, status);
}

void YAF_FKHD_Unpack() {
  // The key belongs to the channel of the latest call, so this must run before any further read.
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), YafFkhd());
}

}  // namespace vek
