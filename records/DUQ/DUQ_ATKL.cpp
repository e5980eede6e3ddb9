/*
 * Moves the 506-character article record between the shared record buffer and the program's one
 * ArticleRecord, and computes weights and volumes from field texts. A reader fills the buffer over
 * a channel, unpacks it and works on the fields; a writer packs them back before its write. The
 * other registers use the same buffer, so unpacking belongs directly after the read that filled
 * it.
 */
#include "records/DUQ/DUQ_ATKL.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ArticleRecord;

// Each entry gives a 1-based position, a length and the field it belongs to. The entries follow
// one another without gaps or overlaps up to 499 + 8 - 1 = 506, so changing one length shifts
// every later position.
const RecordLayout<R> kLayout(kArticleRecordLength, {
    {1, 3, &R::companyCode}, {4, 5, &R::articleGroup}, {9, 20, &R::articleCode}, {29, 30, &R::name},
    {59, 1, &R::identityLength}, {60, 4, &R::carried060}, {64, 3, &R::carried064}, {67, 3, &R::carried067},
    {70, 4, &R::productNumberV}, {74, 5, &R::itemReference}, {79, 1, &R::itemReferenceExtra},
    {80, 5, &R::carried080}, {85, 7, &R::productNumberA}, {92, 1, &R::yesNo092}, {93, 1, &R::carried093},
    {94, 8, &R::carried094}, {102, 5, &R::carried102}, {107, 5, &R::carried107}, {112, 5, &R::carried112},
    {117, 5, &R::carried117}, {122, 5, &R::carried122}, {127, 5, &R::carried127}, {132, 5, &R::carried132},
    {137, 5, &R::carried137}, {142, 5, &R::carried142}, {147, 5, &R::carried147}, {152, 5, &R::carried152},
    {157, 5, &R::carried157}, {162, 5, &R::carried162}, {167, 5, &R::carried167}, {172, 5, &R::carried172},
    {177, 1, &R::articleType}, {178, 3, &R::carried178}, {181, 2, &R::unitCode}, {183, 5, &R::value183},
    {188, 5, &R::value188}, {193, 3, &R::value193}, {196, 6, &R::perQuantity}, {202, 1, &R::decimalCode},
    {203, 5, &R::weightKg}, {208, 3, &R::weightGrams}, {211, 4, &R::volumeFactor1},
    {215, 4, &R::volumeFactor2}, {219, 2, &R::carried219}, {221, 1, &R::vatCode}, {222, 1, &R::carried222},
    {223, 30, &R::text}, {253, 2, &R::carried253}, {255, 3, &R::carried255}, {258, 15, &R::carried258},
    {273, 3, &R::carried273}, {276, 5, &R::carried276}, {281, 2, &R::value281}, {283, 6, &R::carried283},
    {289, 10, &R::carried289}, {299, 8, &R::carried299}, {307, 10, &R::carried307},
    {317, 10, &R::stockQuantity}, {327, 2, &R::carried327}, {329, 10, &R::carried329},
    {339, 10, &R::quantity2}, {349, 10, &R::quantity3}, {359, 10, &R::quantity4}, {369, 10, &R::quantity5},
    {379, 4, &R::counter2}, {383, 4, &R::counter3}, {387, 4, &R::counter4}, {391, 4, &R::counter5},
    {395, 1, &R::value395}, {396, 1, &R::carried396}, {397, 15, &R::carried397}, {412, 5, &R::carried412},
    {417, 8, &R::carried417}, {425, 6, &R::carried425}, {431, 6, &R::carried431}, {437, 1, &R::carried437},
    {438, 1, &R::quantityFlag}, {439, 1, &R::value439}, {440, 1, &R::value440}, {441, 4, &R::counter0},
    {445, 1, &R::carried445}, {446, 1, &R::carried446}, {447, 1, &R::carried447}, {448, 24, &R::carried448},
    {472, 1, &R::runningMetreFlag}, {473, 1, &R::carried473}, {474, 1, &R::carried474},
    {475, 1, &R::carried475}, {476, 5, &R::carried476}, {481, 5, &R::carried481}, {486, 5, &R::carried486},
    {491, 1, &R::carried491}, {492, 3, &R::carried492}, {495, 4, &R::userSignature}, {499, 8, &R::changeDate}
});

}  // namespace

// The reference leads to one record shared by the whole program, so a later unpack or clear also
// changes what earlier holders of it see.
ArticleRecord& DuqAtkl() { return ProgramRecord<ArticleRecord>(); }

void DUQ_ATKL_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\DUQ\\DUQ-ATKL.BTR", channel, status); }

// The call block must still describe the read that filled the buffer, because the key is kept for
// that block's channel.
void DUQ_ATKL_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), DuqAtkl());
}

// This changes the buffer alone; the file changes only with a separate write.
void DUQ_ATKL_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(DuqAtkl())); }

void DUQ_ATKL_Clear() { kLayout.Clear(DuqAtkl()); }

// The texts "2" and "350" give 1000 x 2 + 350 = 2350.
double DUQ_ATKL_UnitWeightGrams(const QString& kilograms, const QString& grams) {
  return 1000 * Val(kilograms) + Val(grams);
}

// Four units of 2350 grams give 4 x 2350 / 1000 = 9.4. Nothing is rounded, and a negative quantity
// gives a negative weight.
double DUQ_ATKL_LineWeightKg(const QString& kilograms, const QString& grams, double quantity) {
  return quantity * DUQ_ATKL_UnitWeightGrams(kilograms, grams) / 1000;
}

// Factors 120 and 80 with quantity 3 give 28800 / 1000000 = 0.0288; a zero factor makes the volume
// zero.
double DUQ_ATKL_LineVolume(const QString& factor1, const QString& factor2, double quantity) {
  return Val(factor1) * Val(factor2) * quantity / 1000000;
}

}  // namespace vek
