/*
 * Moves the company record between the shared record buffer and one record in memory, in two
 * stages. Unpacking cuts the buffer into the fields of the layout and then the composites into
 * sub-fields; packing runs the same stages backwards. Packing changes the buffer only, so writing
 * it to the file is a separate step for the caller.
 */
#include "frame/SYS_FRTG.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "frame/SYS_FPFK.h"
#include "platform/FixedText.h"

namespace vek {
namespace {

using R = CompanyRecord;

// The whole record, position after position; the composites are fields here and are cut
// further by SYS_FPFK.
const RecordLayout<R> kLayout(kCompanyRecordLength, {
    {1, 3, &R::companyCode},          {4, 25, &R::companyName},         {29, 2, &R::isoCountry},
    {31, 6, &R::orgNumber1},          {37, 4, &R::orgNumber2},          {41, 2, &R::vatSuffix},
    {43, 1, &R::fTaxSwitch},          {44, 25, &R::address1},           {69, 25, &R::postalTown},
    {94, 20, &R::countryName},        {114, 20, &R::contactPerson},     {134, 30, &R::email},
    {164, 8, &R::carried164},         {172, 3, &R::carried172},         {175, 1, &R::certification},
    {176, 1, &R::specificationPrint}, {177, 1, &R::linkingStore},       {178, 1, &R::planedDimension},
    {179, 1, &R::productNumberChoice},{180, 1, &R::digit180},           {181, 2, &R::carried181},
    {183, 15, &R::telephone},         {198, 15, &R::mobile},            {213, 10, &R::switchBlock},
    {223, 24, &R::block223},          {247, 31, &R::numberingBlock},    {278, 20, &R::block278},
    {298, 1, &R::carried298},         {299, 4, &R::bankCode},           {303, 41, &R::articleBlock},
    {344, 22, &R::specificationBlock},{366, 1, &R::carried366},         {367, 1, &R::yesNo367},
    {368, 1, &R::yesNo368},           {369, 1, &R::yesNo369},           {370, 1, &R::yesNo370},
    {371, 1, &R::invoicingUsed},      {372, 2, &R::currencyCountry},    {374, 1, &R::yesNo374},
    {375, 1, &R::carried375},         {376, 1, &R::yesNo376},           {377, 1, &R::yesNo377},
    {378, 8, &R::carried378},         {386, 1, &R::carried386},         {387, 1, &R::carried387},
    {388, 9, &R::bankgiro},           {397, 4, &R::carried397},         {401, 9, &R::plusgiro},
    {410, 5, &R::carried410},         {415, 1, &R::carried415},         {416, 1, &R::countryCodeSwitch},
    {417, 1, &R::yesNo417},           {418, 4, &R::carried418},         {422, 3, &R::carried422},
    {425, 1, &R::yesNo425},           {426, 1, &R::digit426},           {427, 1, &R::digit427},
    {428, 1, &R::productDigits},      {429, 1, &R::priceRequired},      {430, 1, &R::yesNo430},
    {431, 8, &R::carried431},         {439, 2, &R::carried439},         {441, 1, &R::carried441},
    {442, 1, &R::carried442},         {443, 1, &R::carried443},         {444, 1, &R::carried444},
    {445, 1, &R::yesNo445},           {446, 8, &R::carried446},         {454, 8, &R::carried454},
    {462, 1, &R::yesNo462},           {463, 1, &R::yesNo463},           {464, 1, &R::yesNo464},
    {465, 1, &R::lengthSplit},        {466, 1, &R::yesNo466},           {467, 1, &R::yesNo467},
    {468, 1, &R::carried468},         {469, 1, &R::yesNo469},           {470, 1, &R::kind470},
    {471, 1, &R::customerDigitsSwitch},{472, 1, &R::productCodeSwitch}, {473, 18, &R::webAddress},
    {491, 1, &R::yesNo491},           {492, 1, &R::printFormSwitch},    {493, 1, &R::carried493},
    {494, 1, &R::carried494},         {495, 4, &R::carried495},         {499, 8, &R::carried499},
});

}  // namespace

CompanyRecord& SysFrtg() {
  // Created on first use and shared by all callers, so a reference taken earlier shows the new
  // company after the next unpack.
  static CompanyRecord record;
  return record;
}

void SYS_FRTG_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\SYS\\SYS-FRTG.BTR", channel, status);
}

// Overwrites changes not yet packed. Values arrive as stored, so a blank switch stays blank until
// SYSTFRTG_NormaliseCompany has run.
void SYS_FRTG_Unpack() {
  BTRWRARD_KeepLastReadKey();  // the writing programs update on this channel
  kLayout.Unpack(RecordBuffer(), SysFrtg());
  // Has to follow the layout's cut: it reads the composites, which before that still hold the
  // previous record.
  SYS_FPFK_Unpack();
}

void SYS_FRTG_Pack() {
  // Goes first because the layout packs the composites, not their sub-fields: a new 354 must enter
  // specificationBlock at character 354 - 344 + 1 = 11 before that block is copied to position
  // 344.
  SYS_FPFK_Pack();
  // Replaces the record's own length from position 1 and leaves the rest of the buffer to others.
  Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(SysFrtg()));
}

void SYS_FRTG_Clear() {
  kLayout.Clear(SysFrtg());
  // Cutting the blanked composites blanks the sub-fields; without it the old values would stay and
  // return with the next pack.
  SYS_FPFK_Unpack();
}

}  // namespace vek
