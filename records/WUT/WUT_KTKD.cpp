/*
 * Fills the program's one quality code from the record buffer and picks a name out of it by
 * language. Names come from the code unpacked last, so a read and unpack must precede the lookup.
 */
#include "records/WUT/WUT_KTKD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = QualityCodeRecord;

const RecordLayout<R> kLayout(kQualityCodeRecordLength, {
    {1, 3, &R::companyCode},    {4, 2, &R::qualityCode},      {6, 120, &R::names},
    {126, 1, &R::digit126},     {127, 1, &R::digit127},       {128, 1, &R::machineGraded},
    {129, 2, &R::digits129},    {131, 2, &R::contractCode},   {133, 1, &R::showOnInvoice},
    {134, 1, &R::flag134},      {135, 21, &R::carried135},    {156, 4, &R::userSignature},
    {160, 8, &R::changeDate},
});

}  // namespace

QualityCodeRecord& WutKtkd() { return ProgramRecord<QualityCodeRecord>(); }

void WUT_KTKD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-KTKD.BTR", channel, status);
}

void WUT_KTKD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutKtkd());
}

QString WUT_KTKD_Name(short language) {
  // Keeps the cut inside the ten names: language 3 starts at 12 * 3 + 1 = 37 and language 9 at
  // 109, ending at 120.
  if (language < 0 || language > 9) language = 0;
  return Cut(WutKtkd().names, 12 * language + 1, 12);
}

}  // namespace vek
