/*
 * Translates between wide text fields of the company record and the smaller fields inside them,
 * driven by one table that serves both directions. Unpacking reads the composites, which must have
 * been cut from the record buffer before; packing rewrites them from the sub-fields. Between the
 * two the same characters exist twice, and the sub-fields are the copy that counts.
 */
#include "frame/SYS_FPFK.h"

#include <vector>

#include "frame/RecordLayout.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"

namespace vek {
namespace {

using R = CompanyRecord;

// A composite field and its sub-fields, all at their positions in the record.
struct Composite {
  // Counted from 1 at the start of the whole record, as are the positions of the parts.
  int pos;
  int width;
  QString R::*member;
  std::vector<FieldDef<R>> parts;
};

// The parts fill their composite without gap or overlap: 213 to 217 and then 218 with width 5
// reach 222. Keep it so, or packing would leave old characters in a gap or let one part overwrite
// another.
const std::vector<Composite>& Composites() {
  static const std::vector<Composite> composites = {
      {213, 10, &R::switchBlock,
       {{213, 1, &R::barcodeTruck}, {214, 1, &R::barcodeWork}, {215, 1, &R::logoCode},
        {216, 1, &R::associatedCustomers}, {217, 1, &R::goodsValueSwitch}, {218, 5, &R::carried218}}},
      {223, 24, &R::block223,
       {{223, 1, &R::digit223}, {224, 1, &R::digit224}, {225, 2, &R::carried225}, {227, 2, &R::carried227},
        {229, 6, &R::carried229}, {235, 6, &R::carried235}, {241, 4, &R::carried241},
        {245, 2, &R::carried245}}},
      {247, 31, &R::numberingBlock,
       {{247, 1, &R::groupLengthDigit}, {248, 2, &R::identityLengthDigits}, {250, 2, &R::carried250},
        {252, 1, &R::yesNo252}, {253, 6, &R::lastInvoiceNumber}, {259, 6, &R::carried259},
        {265, 6, &R::carried265}, {271, 1, &R::yesNo271}, {272, 6, &R::carried272}}},
      {278, 20, &R::block278,
       {{278, 1, &R::digit278}, {279, 2, &R::digits279}, {281, 2, &R::carried281}, {283, 1, &R::yesNo283},
        {284, 6, &R::carried284}, {290, 6, &R::carried290}, {296, 1, &R::yesNo296},
        {297, 1, &R::yesNo297}}},
      {303, 41, &R::articleBlock,
       {{303, 1, &R::articleGroupLengthDigit}, {304, 2, &R::articleIdentityLengthDigits},
        {306, 2, &R::carried306}, {308, 6, &R::carried308}, {314, 6, &R::carried314},
        {320, 6, &R::carried320}, {326, 6, &R::carried326}, {332, 6, &R::carried332},
        {338, 2, &R::carried338}, {340, 2, &R::carried340}, {342, 2, &R::carried342}}},
      {344, 22, &R::specificationBlock,
       {{344, 1, &R::moistureKeyed}, {345, 1, &R::goodsValueAccounts}, {346, 1, &R::switch346},
        {347, 1, &R::yesNo347}, {348, 6, &R::carried348}, {354, 6, &R::lastSpecNumber},
        {360, 6, &R::carried360}}},
  };
  return composites;
}

// Position of a sub-field inside its composite.
int Inside(const Composite& c, const FieldDef<R>& part) { return part.pos - c.pos + 1; }

}  // namespace

// For example, 253 lies in the composite at 247, so it is cut from character 253 - 247 + 1 = 7 of
// that text.
void SYS_FPFK_Unpack() {
  CompanyRecord& r = SysFrtg();
  for (const Composite& c : Composites())
    for (const auto& part : c.parts) r.*(part.member) = Cut(r.*(c.member), Inside(c, part), part.width);
}

void SYS_FPFK_Pack() {
  CompanyRecord& r = SysFrtg();
  for (const Composite& c : Composites()) {
    QString text = Fit(r.*(c.member), c.width);
    // A value set directly in a composite is lost here, because the sub-fields are laid over it.
    for (const auto& part : c.parts) Put(text, Inside(c, part), part.width, r.*(part.member));
    r.*(c.member) = text;
  }
}

}  // namespace vek
