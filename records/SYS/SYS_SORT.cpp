/*
 * Copies print sort records between the shared record buffer and the program's one
 * PrintSortRecord. A single layout table drives unpacking, packing and clearing, so the three
 * cannot disagree on a position. After a read, unpack must run before SysSort() is used; before a
 * write, pack must run, since changed fields reach the buffer only there.
 */
#include "records/SYS/SYS_SORT.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = PrintSortRecord;

// Start (counted from 1), length and member; the ranges follow on without gaps, so 330:8 ends at
// 337, the record length.
const RecordLayout<R> kLayout(kPrintSortRecordLength, {
    {1, 3, &R::companyCode},   {4, 4, &R::userSignature}, {8, 8, &R::programName},
    {16, 65, &R::sortKey},     {81, 60, &R::recordKey},   {141, 5, &R::sequence},
    {146, 1, &R::spare146},    {147, 2, &R::spare147},    {149, 6, &R::spare149},
    {155, 6, &R::spare155},    {161, 6, &R::spare161},    {167, 6, &R::spare167},
    {173, 6, &R::spare173},    {179, 6, &R::spare179},    {185, 16, &R::spare185},
    {201, 16, &R::spare201},   {217, 16, &R::spare217},   {233, 16, &R::spare233},
    {249, 16, &R::spare249},   {265, 16, &R::spare265},   {281, 15, &R::groupText},
    {296, 2, &R::spare296},    {298, 7, &R::spare298},    {305, 25, &R::orderingText},
    {330, 8, &R::spare330},
});

}  // namespace

PrintSortRecord& SysSort() { return ProgramRecord<PrintSortRecord>(); }

void SYS_SORT_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\SYS\\SYS-SORT.BTR", channel, status);
}

void SYS_SORT_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), SysSort());
}

void SYS_SORT_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(SysSort())); }

void SYS_SORT_Clear() { kLayout.Clear(SysSort()); }

}  // namespace vek
