/*
 * Walks the dimension register in key order and puts the distinct thicknesses or widths of one key
 * group into a combo box, or reads a single dimension by its full key. Both list builders share
 * one routine, which differs by a flag, and one memory that can spare the reading. Key parts must
 * be normalised before they are joined, because the key is made of fixed-width pieces.
 */
#include "shared/WUTLATLB.h"

#include <QComboBox>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/SPARTBLT.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUT_DSNA.h"

namespace vek {
namespace {

constexpr const char* kFile = "WUT-DSNA.BTR";
constexpr quint32 kLightRed = 0xC0C0FF;

// One memory for both lists: what the last build of either used and found.
struct ListMemory {
  QString species;
  QString quality;
  QString execution;
  // 0 means there is nothing to reuse, so a build that found no entries reads the register again
  // next time.
  short count = 0;
};
ListMemory& Memory() { return ProgramRecord<ListMemory>(); }

void Build(short channel, const char* boxName, QString& species, QString& quality, QString& execution,
           const QString& thickness, bool widths, short& count) {
  count = 0;
  if (!BTRWRARD_CheckChannelFile(channel, kFile)) return;
  ListMemory& memory = Memory();
  // The memory is compared with the parts as passed: a caller keeps its own normalised values.
  if (species == memory.species && quality == memory.quality && execution == memory.execution && memory.count > 0) {
    count = memory.count;
    return;
  }
  // The early returns stand above this line, so a caption marked busy is restored at the end.
  AUTOMORE_MarkCaptionBusy();
  // Without the box the register is still read and the values counted.
  QComboBox* box = MainControl<QComboBox>(boxName);
  if (box) box->clear();
  QString previous;
  QString unusedDimension;
  WUTLATLB_NormaliseDimensionKey(species, quality, execution, unusedDimension);
  QString prefix = Fit(LinkArea().companyCode, 3) + species + quality + execution;
  if (widths) prefix += thickness;
  // The blanks fill the open part of the key: all 10 dimension characters, or the last 5 once a
  // thickness is given. Blanks sort ahead of digits and letters, so reading starts at the front of
  // the group.
  QString key = prefix + QString(widths ? 5 : 10, QChar(' '));
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, channel, 1, result);
    // Keys arrive in order, so the first one outside the prefix ends the group.
    if (result != 0 || !CallBlock().key.startsWith(prefix)) break;
    // The key just found is where the next read goes on from; without this step the loop would not
    // advance.
    key = CallBlock().key.left(kDimensionKeyLength);
    WUT_DSNA_Unpack();
    const QString value = widths ? WutDsna().width : WutDsna().thickness;
    // Comparing with the previous value is enough because equal values are neighbours in key
    // order. Thickness and width pairs 50/100, 50/125 and 63/100 give the thicknesses 50 and 63,
    // count 2.
    if (value == previous) continue;
    previous = value;
    if (box) box->addItem(value);
    ++count;
  }
  if (count == 0) {
    if (box) {
      box->setEnabled(false);
      SetBackColor(box, kLightRed);
    }
    AUTOMORE_ShowMessage(widths ? QString::fromUtf8("För VAL av BREDD finns EJ några REGISTRERADE via WUT-V09 programmet!")
                                : QString::fromUtf8("För VAL av TJOCKLEK finns EJ några REGISTRERADE via WUT-V09 programmet!"),
                         2);
  }
  // The parts are normalised by now, so a later call passing "g" does not match a remembered "G".
  memory = {species, quality, execution, count};
  AUTOMORE_RestoreCaption();
}

}  // namespace

void WUTLATLB_BuildThicknessList(short channel, QString& species, QString& quality, QString& execution, short& count) {
  Build(channel, "CboTjck", species, quality, execution, QString(), false, count);
}

void WUTLATLB_BuildWidthList(short channel, QString& species, QString& quality, QString& execution,
                             const QString& thickness, short& count) {
  Build(channel, "CboBrdd", species, quality, execution, thickness, true, count);
}

void WUTLATLB_ReadDimension(short channel, short readType, QString& species, QString& quality, QString& execution,
                            QString& dimension, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, kFile)) {
    status = 1;
    return;
  }
  WUTLATLB_NormaliseDimensionKey(species, quality, execution, dimension);
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + species + quality + execution + dimension, channel, readType, 0,
                status);
  // Status 2 passes without a report, and WutDsna() is refreshed only on status 0.
  if (status == 1) BTRWRARD_ReportKeyMissing("DIMENSIONEN");
  if (status == 0) WUT_DSNA_Unpack();
}

void WUTLATLB_NormaliseDimensionKey(QString& species, QString& quality, QString& execution, QString& dimension) {
  species = Fit(UpperCase(species.left(1)), 1);
  quality = quality.left(2);
  SPARTBLT_PadLeftZeros(quality, 2);
  execution = Fit(UpperCase(execution.left(5)), 5);
  dimension = Fit(UpperCase(dimension.left(10)), 10);
}

// The count of 0 alone defeats the reuse test, even for a call with empty key parts.
void WUTLATLB_ForgetLists() { Memory() = ListMemory(); }

}  // namespace vek
