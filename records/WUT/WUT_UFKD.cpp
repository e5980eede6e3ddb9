/*
 * Reads execution codes into one program-wide record and hands out their names by language. The
 * caller opens the file, reads a record through the channel layer and unpacks it; a name then
 * comes from the record unpacked last, so the next unpack changes what the name call returns.
 */
#include "records/WUT/WUT_UFKD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ExecutionCodeRecord;

// Starts count from 1 and each field begins where the one before it ends, so a changed length
// moves all later starts: executionCode is 5 long from 5, carried10 follows at 10, and names at 10
// + 75 = 85. The last entry ends at 499 + 8 - 1 = 506, the record length. Repeated groups such as
// names stay one string that the reader cuts.
const RecordLayout<R> kLayout(kExecutionCodeRecordLength, {
    {1, 3, &R::companyCode},          {4, 1, &R::speciesCode},         {5, 5, &R::executionCode},
    {10, 75, &R::carried10},          {85, 250, &R::names},            {335, 1, &R::processingKind},
    {336, 1, &R::code336},            {337, 1, &R::flag337},           {338, 1, &R::flag338},
    {339, 2, &R::unit},               {341, 1, &R::sizeKind},          {342, 4, &R::weightPerCubicMetre},
    {346, 1, &R::widthAllowance},     {347, 1, &R::flag347},           {348, 1, &R::flag348},
    {349, 1, &R::flag349},            {350, 3, &R::number350},         {353, 1, &R::code353},
    {354, 1, &R::code354},            {355, 1, &R::flag355},           {356, 1, &R::stuageHeading},
    {357, 25, &R::text357},           {382, 23, &R::text382},          {405, 12, &R::text405},
    {417, 3, &R::number417},          {420, 4, &R::value420},          {424, 1, &R::digit424},
    {425, 4, &R::carried425},         {429, 1, &R::digit429},          {430, 4, &R::carried430},
    {434, 1, &R::digit434},           {435, 1, &R::flag435},           {436, 1, &R::digit436},
    {437, 5, &R::number437},          {442, 1, &R::flag442},           {443, 1, &R::code443},
    {444, 1, &R::digit444},           {445, 1, &R::flag445},           {446, 1, &R::digit446},
    {447, 1, &R::flag447},            {448, 1, &R::code448},           {449, 1, &R::digit449},
    {450, 1, &R::variantFlag},        {451, 1, &R::customerPriceFlag}, {452, 25, &R::carried452},
    {477, 1, &R::headingOnce},        {478, 1, &R::digit478},          {479, 1, &R::unitNumber},
    {480, 1, &R::flag480},            {481, 1, &R::code481},           {482, 1, &R::flag482},
    {483, 2, &R::number483},          {485, 1, &R::flag485},           {486, 1, &R::customerPriceDigit},
    {487, 1, &R::digit487},           {488, 1, &R::flag488},           {489, 1, &R::flag489},
    {490, 1, &R::flag490},            {491, 1, &R::flag491},           {492, 1, &R::flag492},
    {493, 1, &R::flag493},            {494, 1, &R::flag494},           {495, 4, &R::userSignature},
    {499, 8, &R::changeDate},
});

}  // namespace

ExecutionCodeRecord& WutUfkd() { return ProgramRecord<ExecutionCodeRecord>(); }

void WUT_UFKD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-UFKD.BTR", channel, status);
}

void WUT_UFKD_Unpack() {
  // Works on the channel of the last record call, so no other record call may come between the
  // read and this.
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutUfkd());
}

QString WUT_UFKD_Name(short language) {
  if (language < 0 || language > 9) language = 0;
  // Language 9 starts at 25 * 9 + 1 = 226 and ends at 250, the end of names; language 10 would
  // start past it, hence the check above.
  return Cut(WutUfkd().names, 25 * language + 1, 25);
}

}  // namespace vek
