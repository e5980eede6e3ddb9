/*
 * Cuts a seller contact record that has just been read into the program's one SellerContactRecord.
 * Control runs one way, from Open through the caller's read to Unpack; there is no Pack, so a
 * changed field stays in memory.
 */
#include "records/ZIL/ZIL_SFSH.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = SellerContactRecord;

// The table covers the whole record although the name is the main use: the entries join up from 1
// to 506 (499 + 8 - 1), and a wrong width would show as shifted text.
const RecordLayout<R> kLayout(kSellerContactRecordLength, {
    {1, 3, &R::companyCode},     {4, 4, &R::contactCode},     {8, 25, &R::contactName},
    {33, 5, &R::carried33},      {38, 5, &R::carried38},      {43, 5, &R::carried43},
    {48, 15, &R::carried48},     {63, 25, &R::carried63},     {88, 25, &R::carried88},
    {113, 20, &R::carried113},   {133, 50, &R::carried133},   {183, 20, &R::carried183},
    {203, 20, &R::carried203},   {223, 11, &R::carried223},   {234, 11, &R::carried234},
    {245, 5, &R::carried245},    {250, 8, &R::carried250},    {258, 8, &R::carried258},
    {266, 160, &R::carried266},  {426, 30, &R::carried426},   {456, 1, &R::carried456},
    {457, 24, &R::carried457},   {481, 8, &R::carried481},    {489, 1, &R::carried489},
    {490, 1, &R::carried490},    {491, 1, &R::carried491},    {492, 3, &R::carried492},
    {495, 4, &R::userSignature}, {499, 8, &R::changeDate},
});

}  // namespace

SellerContactRecord& ZilSfsh() { return ProgramRecord<SellerContactRecord>(); }

void ZIL_SFSH_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\ZIL\\ZIL-SFSH.BTR", channel, status);
}

// Belongs directly after a successful read, since the kept key and the fields both come from what
// that read left behind.
void ZIL_SFSH_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), ZilSfsh());
}

void ZIL_SFSH_Clear() { kLayout.Clear(ZilSfsh()); }

}  // namespace vek
