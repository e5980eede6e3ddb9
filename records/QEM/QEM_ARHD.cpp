/*
 * Moves call-off heads between the shared record buffer and one program-wide record of text
 * fields. A single position table drives both directions, so unpacking and packing cannot disagree
 * about where a field lies. Callers open the file on a channel, read into the buffer, unpack,
 * change fields, and pack again before writing.
 */
#include "records/QEM/QEM_ARHD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CallOffHeadRecord;

// Each entry is start position (counted from 1), width and member. The entries join without gap or
// overlap: 50 with width 3 is followed by 53, and the last, 755 with width 8, ends at 762. A
// changed width therefore shifts every later start and the record length. The first four entries
// form the 13-character key.
const RecordLayout<R> kLayout(kCallOffHeadRecordLength, {
    {1, 3, &R::companyCode},          {4, 1, &R::recordKind},           {5, 6, &R::contractNumber},
    {11, 3, &R::callOffNumber},       {14, 2, &R::customerCountry},     {16, 3, &R::customerGroup},
    {19, 15, &R::customerIdentity},   {34, 8, &R::callOffDate},         {42, 8, &R::date42},
    {50, 3, &R::callOffValue},        {53, 30, &R::value53},            {83, 30, &R::value83},
    {113, 25, &R::value113},          {138, 25, &R::value138},          {163, 25, &R::value163},
    {188, 25, &R::value188},          {213, 20, &R::value213},          {233, 30, &R::value233},
    {263, 25, &R::value263},          {288, 25, &R::value288},          {313, 25, &R::value313},
    {338, 25, &R::value338},          {363, 20, &R::value363},          {383, 1, &R::value383},
    {384, 41, &R::value384},          {425, 1, &R::value425},           {426, 2, &R::value426},
    {428, 47, &R::paymentTermsText},  {475, 3, &R::paymentTermsDays},   {478, 1, &R::certificationCode},
    {479, 2, &R::code479},            {481, 1, &R::value481},           {482, 5, &R::value482},
    {487, 2, &R::currencyCode},       {489, 7, &R::exchangeRate},       {496, 3, &R::value496},
    {499, 50, &R::value499},          {549, 50, &R::value549},          {599, 50, &R::value599},
    {649, 8, &R::value649},           {657, 3, &R::positionCount},      {660, 1, &R::value660},
    {661, 1, &R::flag661},            {662, 1, &R::value662},           {663, 1, &R::flag663},
    {664, 8, &R::value664},           {672, 6, &R::value672},           {678, 1, &R::flag678},
    {679, 8, &R::value679},           {687, 1, &R::flag687},            {688, 1, &R::value688},
    {689, 6, &R::latestInvoiceNumber}, {695, 8, &R::latestInvoiceDate}, {703, 2, &R::code703},
    {705, 12, &R::value705},          {717, 10, &R::value717},          {727, 15, &R::value727},
    {742, 1, &R::flag742},            {743, 1, &R::invoicingFlag},      {744, 1, &R::flag744},
    {745, 1, &R::certificationClaim}, {746, 1, &R::deliveryStatus},     {747, 1, &R::value747},
    {748, 1, &R::value748},           {749, 2, &R::value749},           {751, 4, &R::userSignature},
    {755, 8, &R::changeDate},
});

}  // namespace

// Returns a reference to the shared record, so the next unpack replaces what it shows; copy values
// of an earlier head that are still needed.
CallOffHeadRecord& QemArhd() { return ProgramRecord<CallOffHeadRecord>(); }

void QEM_ARHD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-ARHD.BTR", channel, status);
}

// Values arrive as stored: unknown codes and flags stay until QEMTARHD_NormaliseCallOffHead is
// called.
void QEM_ARHD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemArhd());
}

// Writes the whole head, key included, not just changed fields, so the record must be completely
// filled beforehand; fields left from a previously unpacked head would be packed as well.
void QEM_ARHD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemArhd())); }

}  // namespace vek
