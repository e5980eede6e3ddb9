#include "records/SYS/SYS_BANK.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = BankAccountRecord;

const RecordLayout<R> kLayout(kBankAccountRecordLength, {
    {1, 3, &R::companyCode},     {4, 4, &R::bankCode},       {8, 1, &R::checkChar},
    {9, 8, &R::swiftCode},       {17, 30, &R::bankName},     {47, 25, &R::carried47},
    {72, 25, &R::carried72},     {97, 25, &R::carried97},    {122, 12, &R::accountNumber},
    {134, 8, &R::carried134},    {142, 12, &R::carried142},  {154, 12, &R::carried154},
    {166, 35, &R::carried166},   {201, 9, &R::carried201},   {210, 9, &R::carried210},
    {219, 12, &R::carried219},   {231, 1, &R::carried231},   {232, 9, &R::carried232},
    {241, 4, &R::carried241},    {245, 8, &R::carried245},
});

}  // namespace

BankAccountRecord& SysBank() { return ProgramRecord<BankAccountRecord>(); }

void SYS_BANK_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\SYS\\SYS-BANK.BTR", channel, status);
}

void SYS_BANK_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), SysBank());
}

void SYS_BANK_Clear() { kLayout.Clear(SysBank()); }

}  // namespace vek
