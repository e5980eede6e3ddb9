/*
 * Supplies the texts for printed delivery documents by cutting a buffered record into fields.
 * QEM_DATA_Unpack must follow a read on the opened channel.
 */
#include "records/QEM/QEM_DATA.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = MarkingTextRecord;

const RecordLayout<R> kLayout(kMarkingTextRecordLength, {
    {1, 3, &R::companyCode},    {4, 1, &R::languageCode},  {5, 50, &R::documentText},
    {55, 8, &R::firstCode},     {63, 9, &R::secondCode},   {72, 60, &R::claimPYes},
    {132, 60, &R::claimPNo},    {192, 20, &R::heading192}, {212, 60, &R::claimFYes},
    {272, 60, &R::claimFNo},    {332, 20, &R::headingYes}, {352, 18, &R::text352},
    {370, 55, &R::infoLine1},   {425, 55, &R::infoLine2},  {480, 20, &R::headingNo},
    {500, 7, &R::carried500},
});

}  // namespace

MarkingTextRecord& QemData() { return ProgramRecord<MarkingTextRecord>(); }

void QEM_DATA_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-DATA.BTR", channel, status);
}

void QEM_DATA_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemData());
}

// Blanks the fields only; the record buffer is untouched, so a later QEM_DATA_Unpack fills them
// again from whatever it holds. Useful where a company and language have no record and older texts
// must not be printed.
void QEM_DATA_Clear() { kLayout.Clear(QemData()); }

}  // namespace vek
