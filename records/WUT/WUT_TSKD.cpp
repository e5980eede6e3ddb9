/*
 * Opens the wood species file and cuts the record in the shared buffer into one program-wide
 * record, from which names are then taken by language. Unpack takes whatever the buffer holds, so
 * it belongs after a successful read.
 */
#include "records/WUT/WUT_TSKD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = SpeciesCodeRecord;

// Each entry gives a start counted from 1, a length and the target field. The entries leave no
// gap: names covers 5 to 84, nameSwitch follows at 85, and changeDate ends at 167.
const RecordLayout<R> kLayout(kSpeciesCodeRecordLength, {
    {1, 3, &R::companyCode},    {4, 1, &R::speciesCode},    {5, 80, &R::names},         {85, 1, &R::nameSwitch},
    {86, 9, &R::carried86},     {95, 10, &R::carried95},    {105, 10, &R::carried105},  {115, 4, &R::carried115},
    {119, 3, &R::carried119},   {122, 3, &R::carried122},   {125, 1, &R::standsFor},    {126, 1, &R::flag126},
    {127, 1, &R::variantSwitch}, {128, 1, &R::modeSwitch},  {129, 1, &R::modeLetter},   {130, 1, &R::stuageSwitch},
    {131, 5, &R::number131},    {136, 5, &R::number136},    {141, 5, &R::number141},    {146, 5, &R::number146},
    {151, 5, &R::number151},    {156, 4, &R::userSignature}, {160, 8, &R::changeDate},
});

}  // namespace

SpeciesCodeRecord& WutTskd() { return ProgramRecord<SpeciesCodeRecord>(); }

void WUT_TSKD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-TSKD.BTR", channel, status);
}

void WUT_TSKD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutTskd());
}

QString WUT_TSKD_Name(short language) {
  if (language < 0 || language > 9) language = 0;
  // Language 3 starts at 8 * 3 + 1 = 25 in names, which is record position 29.
  return Cut(WutTskd().names, 8 * language + 1, 8);
}

}  // namespace vek
