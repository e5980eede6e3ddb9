/*
 * Holds the head of a delivery note as named text fields and moves it to and from the shared
 * record buffer. To change a head, read it, call QEM_FSHD_Unpack, alter the fields in QemFshd(),
 * call QEM_FSHD_Pack and then write; for a new one, QEM_FSHD_Clear takes the place of the first
 * two steps.
 */
#include "records/QEM/QEM_FSHD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = DeliveryNoteHeadRecord;

// The entries join without gaps from 1 to 506. The four address lines, for example, start at 52,
// 77, 102 and 127, and deliveryCountry follows at 152. The carried fields belong to the table too,
// so their content survives an unpack and a later pack.
const RecordLayout<R> kLayout(kDeliveryNoteHeadLength, {
    {1, 3, &R::companyCode}, {4, 1, &R::recordKind}, {5, 6, &R::specNumber}, {11, 2, &R::noteNumber},
    {13, 6, &R::contractNumber}, {19, 3, &R::callOffNumber}, {22, 30, &R::deliveryName},
    {52, 25, &R::deliveryLine1}, {77, 25, &R::deliveryLine2}, {102, 25, &R::deliveryLine3},
    {127, 25, &R::deliveryLine4}, {152, 20, &R::deliveryCountry}, {172, 8, &R::deliveryDate},
    {180, 2, &R::deliveryWeek}, {182, 1, &R::goodsRequirementCode}, {183, 41, &R::goodsRequirementText},
    {224, 50, &R::documentText1}, {274, 50, &R::documentText2}, {324, 3, &R::count}, {327, 1, &R::printed},
    {328, 8, &R::printDate}, {336, 25, &R::deliveryIdentity}, {361, 1, &R::contractDelivery},
    {362, 1, &R::productionOrderDelivery}, {363, 6, &R::carried363}, {369, 1, &R::customerDelivery},
    {370, 1, &R::certification}, {371, 1, &R::deliveryTermsCode}, {372, 20, &R::deliveryTermsText},
    {392, 1, &R::deliveryModeCode}, {393, 20, &R::deliveryModeText}, {413, 1, &R::incotermsCode},
    {414, 3, &R::incotermsTerm}, {417, 1, &R::truckLoaded}, {418, 1, &R::certificationActive},
    {419, 12, &R::reference12}, {431, 10, &R::reference10}, {441, 15, &R::reference15},
    {456, 1, &R::packingExport}, {457, 8, &R::carried457}, {465, 8, &R::carried465}, {473, 1, &R::logoCode},
    {474, 13, &R::carried474}, {487, 8, &R::registrationDate}, {495, 4, &R::userSignature},
    {499, 8, &R::changeDate}
});

}  // namespace

DeliveryNoteHeadRecord& QemFshd() { return ProgramRecord<DeliveryNoteHeadRecord>(); }

void QEM_FSHD_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-FSHD.BTR", channel, status); }

void QEM_FSHD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemFshd());
}

// Writes the whole image, not just altered fields, so fields left over from another note would be
// stored as well.
void QEM_FSHD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemFshd())); }

void QEM_FSHD_Clear() { kLayout.Clear(QemFshd()); }

}  // namespace vek
