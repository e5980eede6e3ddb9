/*
 * Keeps the program's one print-code record and fills it from the record buffer through a table of
 * positions; a record has to be in the buffer before unpacking.
 */
#include "frame/SYS_DATA.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"

namespace vek {
namespace {

using R = PrintCodeRecord;

// Positions count from 1 and leave no gap: 65 with width 4 leads to 69, and 69 with width 8 ends
// at 76, the record length.
const RecordLayout<R> kLayout(kPrintCodeRecordLength, {
    {1, 3, &R::companyCode},           {4, 2, &R::printCode},
    {6, 48, &R::formText},             {54, 1, &R::codeSwitch1},
    {55, 1, &R::codeSwitch2},          {56, 1, &R::codeRelation},
    {57, 1, &R::companyNameSwitch},    {58, 1, &R::ruCode},
    {59, 1, &R::deliveryAddressSwitch},{60, 1, &R::companyDetailsSwitch},
    {61, 1, &R::copies},               {62, 1, &R::reduce},
    {63, 1, &R::digit63},              {64, 1, &R::switch64},
    {65, 4, &R::carried65},            {69, 8, &R::carried69},
});

}  // namespace

PrintCodeRecord& SysData() {
  // One object for every caller: the next unpack overwrites it.
  static PrintCodeRecord record;
  return record;
}

void SYS_DATA_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", channel, status);
}

void SYS_DATA_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), SysData());
}

void SYS_DATA_Clear() { kLayout.Clear(SysData()); }

}  // namespace vek
