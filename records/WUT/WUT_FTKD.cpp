/*
 * Cuts a moisture code from the record buffer into fields and puts its percent range into words.
 */
#include "records/WUT/WUT_FTKD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = MoistureCodeRecord;

// The rows join without a gap from 1 to 54, so a changed length shifts every start after it.
const RecordLayout<R> kLayout(kMoistureCodeRecordLength, {
    {1, 3, &R::companyCode},      {4, 2, &R::moistureCode},      {6, 5, &R::lowerPercent},
    {11, 5, &R::upperPercent},    {16, 5, &R::contentPercent},   {21, 13, &R::name},
    {34, 2, &R::weightDeduction}, {36, 1, &R::showCode},         {37, 1, &R::showRange},
    {38, 5, &R::carried38},       {43, 4, &R::userSignature},    {47, 8, &R::changeDate},
});

}  // namespace

MoistureCodeRecord& WutFtkd() { return ProgramRecord<MoistureCodeRecord>(); }

void WUT_FTKD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-FTKD.BTR", channel, status);
}

void WUT_FTKD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutFtkd());
}

// Limits "12.00" and "18.00" give "12-18%", two equal limits "18.00" give "18%", and "12.50" keeps
// its decimals because only ".00" is removed.
QString WUT_FTKD_RangeText() {
  const MoistureCodeRecord& r = WutFtkd();
  QString text = r.lowerPercent != r.upperPercent ? r.lowerPercent + "-" + r.upperPercent : r.lowerPercent;
  text.remove(' ');
  text.remove(".00");
  return text + "%";
}

}  // namespace vek
