#include "records/SYS/SYS_EDIH.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = EdiSettingsRecord;

const RecordLayout<R> kLayout(kEdiSettingsRecordLength, {
    {1, 3, &R::companyCode}, {4, 2, &R::gs1Prefix1}, {6, 5, &R::gs1Prefix2}, {11, 5, &R::carried011},
    {16, 1, &R::carried016}, {17, 5, &R::carried017}, {22, 5, &R::carried022}, {27, 1, &R::carried027},
    {28, 25, &R::carried028}, {53, 40, &R::carried053}, {93, 25, &R::carried093}, {118, 40, &R::carried118},
    {158, 1, &R::lengthInArticleNumber}, {159, 1, &R::carried159}, {160, 11, &R::carried160},
    {171, 1, &R::carried171}, {172, 13, &R::carried172}, {185, 20, &R::carried185}, {205, 9, &R::carried205},
    {214, 9, &R::carried214}, {223, 12, &R::carried223}, {235, 1, &R::carried235}, {236, 1, &R::carried236},
    {237, 1, &R::carried237}, {238, 9, &R::carried238}, {247, 20, &R::ftpServer}, {267, 5, &R::ftpPort},
    {272, 23, &R::ftpUser}, {295, 30, &R::ftpPassword}, {325, 1, &R::carried325}, {326, 8, &R::carried326},
    {334, 8, &R::carried334}, {342, 8, &R::carried342}, {350, 8, &R::carried350}, {358, 8, &R::carried358},
    {366, 8, &R::carried366}, {374, 8, &R::carried374}, {382, 8, &R::carried382}, {390, 8, &R::carried390},
    {398, 8, &R::carried398}, {406, 89, &R::carried406}, {495, 4, &R::userSignature}, {499, 8, &R::stampDate}
});

}  // namespace

EdiSettingsRecord& SysEdih() { return ProgramRecord<EdiSettingsRecord>(); }

int& EdiArticleLengthWidth() { return ProgramRecord<int, 1>(); }

void SYS_EDIH_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\SYS\\SYS-EDIH.BTR", channel, status); }

void SYS_EDIH_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), SysEdih());
}

void SYS_EDIH_Clear() { kLayout.Clear(SysEdih()); }

void SYS_EDIH_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(SysEdih())); }

}  // namespace vek
