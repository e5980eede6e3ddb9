/*
 * Holds one variant code for the program, filled from the record buffer or blanked, and gives its
 * name by language. Names come from that record alone, so unpack or clear it first.
 */
#include "records/WUT/WUT_VAKD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = VariantCodeRecord;

const RecordLayout<R> kLayout(kVariantCodeRecordLength, {
    {1, 3, &R::companyCode},    {4, 2, &R::variantCode},      {6, 120, &R::names},
    {126, 30, &R::carried126},  {156, 4, &R::userSignature},  {160, 8, &R::changeDate},
});

}  // namespace

VariantCodeRecord& WutVakd() { return ProgramRecord<VariantCodeRecord>(); }

void WUT_VAKD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-VAKD.BTR", channel, status);
}

void WUT_VAKD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutVakd());
}

// Blanking also empties the names, so a name asked for afterwards is blank and not the previous
// variant's.
void WUT_VAKD_Clear() { kLayout.Clear(WutVakd()); }

QString WUT_VAKD_Name(short language) {
  if (language < 0 || language > 9) language = 0;
  // Language 2 starts at 25 in names, record position 30.
  return Cut(WutVakd().names, 12 * language + 1, 12);
}

}  // namespace vek
