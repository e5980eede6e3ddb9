/*
 * Gives access to payment terms: the file is opened on a channel, and after a read by key the
 * frame's record buffer is cut into the record behind YafBtvk().
 */
#include "records/YAF/YAF_BTVK.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = PaymentTermsRecord;

const RecordLayout<R> kLayout(kPaymentTermsRecordLength, {
    {1, 3, &R::companyCode},  {4, 1, &R::languageCode}, {5, 2, &R::termsCode},
    {7, 3, &R::creditDays},   {10, 47, &R::termsText},  {57, 8, &R::carried57},
    {65, 4, &R::userSignature}, {69, 8, &R::date},
});

}  // namespace

PaymentTermsRecord& YafBtvk() { return ProgramRecord<PaymentTermsRecord>(); }

void YAF_BTVK_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\YAF\\YAF-BTVK.BTR", channel, status);
}

void YAF_BTVK_Unpack() {
  // Works on the call block's current channel, so unpack before another read changes channel or
  // buffer.
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), YafBtvk());
}

}  // namespace vek
