#include "records/SYS/SYS_SIGN.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = UserSignatureRecord;

const RecordLayout<R> kLayout(kUserSignatureRecordLength, {
    {1, 4, &R::signature},      {5, 30, &R::carried5},      {35, 8, &R::carried35},
    {43, 1, &R::carried43},     {44, 1, &R::carried44},     {45, 1, &R::carried45},
    {46, 3, &R::carried46},     {49, 3, &R::carried49},     {52, 3, &R::carried52},
    {55, 3, &R::carried55},     {58, 3, &R::carried58},     {61, 3, &R::carried61},
    {64, 3, &R::carried64},     {67, 3, &R::carried67},     {70, 3, &R::carried70},
    {73, 3, &R::carried73},     {76, 1, &R::carried76},     {77, 1, &R::carried77},
    {78, 1, &R::carried78},     {79, 1, &R::carried79},     {80, 1, &R::carried80},
    {81, 1, &R::carried81},     {82, 1, &R::carried82},     {83, 1, &R::carried83},
    {84, 1, &R::carried84},     {85, 1, &R::carried85},     {86, 3, &R::carried86},
    {89, 1, &R::yesNo89},       {90, 26, &R::carried90},    {116, 1, &R::carried116},
    {117, 3, &R::carried117},   {120, 1, &R::carried120},   {121, 8, &R::carried121},
    {129, 1, &R::yesNo129},     {130, 1, &R::yesNo130},     {131, 1, &R::yesNo131},
    {132, 1, &R::yesNo132},     {133, 1, &R::yesNo133},     {134, 5, &R::carried134},
    {139, 3, &R::carried139},   {142, 1, &R::helpTextSwitch}, {143, 8, &R::carried143},
    {151, 4, &R::carried151},   {155, 8, &R::carried155},   {163, 4, &R::carried163},
    {167, 3, &R::carried167},   {170, 25, &R::carried170},  {195, 1, &R::yesNo195},
    {196, 3, &R::carried196},   {199, 1, &R::yesNo199},     {200, 1, &R::yesNo200},
    {201, 1, &R::yesNo201},     {202, 1, &R::yesNo202},     {203, 1, &R::yesNo203},
    {204, 9, &R::carried204},   {213, 1, &R::yesNo213},     {214, 1, &R::yesNo214},
    {215, 1, &R::yesNo215},     {216, 1, &R::yesNo216},     {217, 24, &R::carried217},
    {241, 4, &R::carried241},   {245, 8, &R::carried245},
});

}  // namespace

UserSignatureRecord& SysSign() { return ProgramRecord<UserSignatureRecord>(); }

void SYS_SIGN_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\SYS\\SYS-SIGN.BTR", channel, status);
}

void SYS_SIGN_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), SysSign());
}

void SYS_SIGN_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(SysSign())); }

void SYS_SIGN_Clear() { kLayout.Clear(SysSign()); }

}  // namespace vek
