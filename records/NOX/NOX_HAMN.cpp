/*
 * Opens the harbour register and cuts its 506-character record from the shared record buffer into
 * the fields of NoxHamn().
 */
#include "records/NOX/NOX_HAMN.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = HarbourRecord;

// Start (counted from 1), length and field; a changed length moves every later start. The first
// three entries make up the 8-character key (3 + 2 + 3), and the last, 499 with 8 characters, ends
// at 506, the record length.
const RecordLayout<R> kLayout(kHarbourRecordLength, {
    {1, 3, &R::companyCode},   {4, 2, &R::countryCode},     {6, 3, &R::placeCode},
    {9, 30, &R::name},         {39, 25, &R::address1},      {64, 25, &R::address2},
    {89, 25, &R::address3},    {114, 20, &R::countryName},  {134, 20, &R::telephone},
    {154, 20, &R::text154},    {174, 44, &R::text174},      {218, 2, &R::code218},
    {220, 8, &R::date220},     {228, 1, &R::flag228},       {229, 250, &R::freeText},
    {479, 16, &R::text479},    {495, 4, &R::userSignature}, {499, 8, &R::changeDate},
});

}  // namespace

HarbourRecord& NoxHamn() { return ProgramRecord<HarbourRecord>(); }

void NOX_HAMN_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\NOX\\NOX-HAMN.BTR", channel, status); }

void NOX_HAMN_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), NoxHamn());
}

}  // namespace vek
