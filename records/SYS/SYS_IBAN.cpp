#include "records/SYS/SYS_IBAN.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = IbanRecord;

const RecordLayout<R> kLayout(kIbanRecordLength, {
    {1, 3, &R::companyCode},   {4, 2, &R::currencyCountry}, {6, 2, &R::ibanCountry},
    {8, 2, &R::checkDigits},   {10, 29, &R::ibanRest},      {39, 26, &R::carried39},
    {65, 4, &R::carried65},    {69, 8, &R::carried69},
});

}  // namespace

IbanRecord& SysIban() { return ProgramRecord<IbanRecord>(); }

void SYS_IBAN_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\SYS\\SYS-IBAN.BTR", channel, status);
}

void SYS_IBAN_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), SysIban());
}

void SYS_IBAN_Clear() { kLayout.Clear(SysIban()); }

}  // namespace vek
