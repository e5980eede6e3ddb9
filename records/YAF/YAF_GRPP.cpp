/*
 * Moves customer groups between the frame's record buffer and named fields. YAF_GRPP_Unpack
 * follows a successful read, while YAF_GRPP_Pack prepares the buffer for a write. Both use one
 * layout table and the record behind YafGrpp(), so reading and writing agree on every position.
 */
#include "records/YAF/YAF_GRPP.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CustomerGroupRecord;

// The first three fields form the key, 3 + 2 + 3 = 8 characters, and the group name follows at 9.
// The last field covers 83 to 90, the record length.
const RecordLayout<R> kLayout(kCustomerGroupRecordLength, {
    {1, 3, &R::companyCode},  {4, 2, &R::countryCode},   {6, 3, &R::groupCode},    {9, 15, &R::groupName},
    {24, 5, &R::carried024},  {29, 5, &R::carried029},   {34, 5, &R::carried034},  {39, 2, &R::carried039},
    {41, 1, &R::carried041},  {42, 7, &R::carried042},   {49, 2, &R::carried049},  {51, 1, &R::carried051},
    {52, 1, &R::carried052},  {53, 1, &R::carried053},   {54, 1, &R::carried054},  {55, 1, &R::carried055},
    {56, 1, &R::carried056},  {57, 1, &R::carried057},   {58, 1, &R::carried058},  {59, 1, &R::carried059},
    {60, 1, &R::carried060},  {61, 1, &R::carried061},   {62, 4, &R::carried062},  {66, 2, &R::carried066},
    {68, 5, &R::carried068},  {73, 1, &R::carried073},   {74, 1, &R::carried074},  {75, 2, &R::carried075},
    {77, 1, &R::carried077},  {78, 1, &R::carried078},   {79, 4, &R::userSignature}, {83, 8, &R::changeDate},
});

}  // namespace

CustomerGroupRecord& YafGrpp() { return ProgramRecord<CustomerGroupRecord>(); }

void YAF_GRPP_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\YAF\\YAF-GRPP.BTR", channel, status); }

void YAF_GRPP_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), YafGrpp());
}

void YAF_GRPP_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(YafGrpp())); }

// Clears the program's record itself, so callers holding a reference from YafGrpp() see the blanks
// too.
void YAF_GRPP_Clear() { kLayout.Clear(YafGrpp()); }

}  // namespace vek
