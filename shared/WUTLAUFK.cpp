/*
 * Fills and searches the execution-code box for one species, with the shared CodePickList routines
 * doing the register work. Species, code and filters are normalised first, since they go into the
 * key or are compared with the remembered fill. A fill passes each candidate through two filters
 * and then records what it listed, so that an identical request can keep the box.
 */
#include "shared/WUTLAUFK.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/CodePickList.h"

namespace vek {
namespace {

const CodePickList kList{
    "WUT-UFKD.BTR", "CboUfkd", 6750, 5020, 1495, "UTFÖRANDE",
    "För VAL av UTFÖRANDE finns EJ några REGISTRERADE via WUT-V06 programmet!",
    WUT_UFKD_Unpack, [] { return WutUfkd().executionCode; }, [] { return Cut(WutUfkd().names, 1, 25); },
};

// What the last fill that read the register listed. The list in the box is kept only for a
// call that asks for the same list: one program switches between stores whose lists differ
// by their filters.
struct LastFill {
  QString species;
  QString filter1;
  QString filter2;
  short displayMode = -1;
  short count = 0;
};
// The memory describes the fill, not the look-up, which neither consults nor changes it.
LastFill& Last() { return ProgramRecord<LastFill>(); }

QString NormalFilter(const QString& filter) { return IsBlank(filter) ? QString("*") : filter; }

// Judges the record currently unpacked in WutUfkd(), so it must run after the unpacking. "*" meets
// none of the tests and keeps the record. With "J" and "P", kind "X" with price flag "J" passes,
// while kind "N" is dropped whatever its price flag.
bool Keep(const QString& filter1, const QString& filter2) {
  const ExecutionCodeRecord& r = WutUfkd();
  if (filter1 == "N" && r.processingKind != "N") return false;
  if (filter1 == "J" && r.processingKind == "N") return false;
  if (filter2 == "P" && r.customerPriceFlag != "J") return false;
  return true;
}

}  // namespace

void WUTLAUFK_NormaliseKey(QString& species, QString& code, QString& filter) {
  const CompanySettings& c = Company();
  const int speciesWidth = qMax<short>(c.speciesCodeLength, 0);
  species = Fit(UpperCase(species.left(speciesWidth)), speciesWidth);
  const int codeWidth = qMax<short>(c.executionCodeLength, 0);
  // The cut comes before the blanks are removed: with a width of 3, "1 23" becomes "1 2", then
  // "12" and finally "012".
  code = UpperCase(code.left(codeWidth).remove(QChar(' ')));
  SPARTBLT_PadLeftZeros(code, codeWidth);
  filter = NormalFilter(filter);
}

void WUTLAUFK_FillList(short channel, short displayMode, QString& species, QString& filter1, QString& filter2,
                       short& count) {
  count = 0;
  if (!BTRWRARD_CheckChannelFile(channel, kList.file)) return;
  QString unusedCode;
  // The empty code is filled with zeros and dropped; the species and filter 1 are what is wanted
  // here.
  WUTLAUFK_NormaliseKey(species, unusedCode, filter1);
  // The key routine takes one filter, so the second is normalised here, before the comparison with
  // the normalised values in the memory.
  filter2 = NormalFilter(filter2);
  LastFill& last = Last();
  if (last.count > 0 && species == last.species && filter1 == last.filter1 && filter2 == last.filter2 &&
      displayMode == last.displayMode) {
    // The kept list still gets its width set, as the box may have been resized since.
    WUTLAUFK_SetListWidth(displayMode);
    count = last.count;
    return;
  }
  // The lambda below refers to these local copies, so it must not be kept beyond this call.
  const QString f1 = filter1;
  const QString f2 = filter2;
  count = CodePickList_Fill(kList, channel, displayMode, Fit(LinkArea().companyCode, 3) + species,
                            Company().executionCodeLength, [&] { return Keep(f1, f2); }, false);
  // Stored even when nothing was listed; the count of 0 then forces a new reading.
  last = {species, filter1, filter2, displayMode, count};
}

void WUTLAUFK_LookUpCode(short channel, short readType, short displayMode, QString& species, QString& code,
                         short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, kList.file)) {
    status = 1;
    return;
  }
  QString unusedFilter;
  WUTLAUFK_NormaliseKey(species, code, unusedFilter);
  AUTOMORE_LockFocusTexts();
  WUTLAUFK_SetListWidth(displayMode);
  CodePickList_LookUp(kList, channel, readType, displayMode, Fit(LinkArea().companyCode, 3) + species, code,
                      status);
}

void WUTLAUFK_SetListWidth(short displayMode) { CodePickList_SetWidth(kList, displayMode); }

}  // namespace vek
