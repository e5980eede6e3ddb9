#include "records/QEM/QEM_TEXT.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = FormTextRecord;

const RecordLayout<R> kLayout(kFormTextRecordLength, {
    {1, 3, &R::companyCode}, {4, 1, &R::languageCode}, {5, 1, &R::textType},
    {6, 66, &R::line1},      {72, 66, &R::line2},      {138, 66, &R::line3},
    {204, 66, &R::line4},    {270, 66, &R::line5},     {336, 2, &R::carried336},
});

}  // namespace

FormTextRecord& QemText() { return ProgramRecord<FormTextRecord>(); }

void QEM_TEXT_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-TEXT.BTR", channel, status);
}

void QEM_TEXT_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemText());
}

void QEM_TEXT_Clear() { kLayout.Clear(QemText()); }

}  // namespace vek
