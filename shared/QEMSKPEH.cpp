/*
 * Looks up one wood price by its full key and leaves either that record or a cleared one in
 * memory, with a message if prices are required.
 */
#include "shared/QEMSKPEH.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/WUT/WUT_PRIS.h"
#include "shared/YAFPREHK.h"

namespace vek {

void QEMSKPEH_ReadWoodPrice(short channel, const QString& priceList, const QString& species,
                            const QString& execution, const QString& quality, const QString& dimension,
                            const QString& priceType) {
  if (!BTRWRARD_CheckChannelFile(channel, "WUT-PRIS.BTR")) return;
  QString firstText, secondText, firstCode, priceUnit;
  // Only the price-unit code is used here; it becomes part of the key and of the message.
  YAFPREHK_UnitCodes(firstText, secondText, firstCode, priceUnit);

  // The parts have fixed widths, 25 characters in all, and their order must match the file's key.
  const QString key = Fit(LinkArea().companyCode, 3) + Fit(priceList, 2) + Fit(species, 1) + Fit(priceType, 1) +
                      Fit(priceUnit, 1) + Fit(execution, 5) + Fit(quality, 2) + Fit(dimension, 10);
  short result = 1;
  BTRSUBIO_Read(key, channel, 0, 0, result);
  if (result == 0) {
    WUT_PRIS_Unpack();
    return;
  }
  // Cleared even when no message follows, so that the price of an earlier product is not taken for
  // this one.
  WUT_PRIS_Clear();
  if (SysFrtg().priceRequired != QLatin1String("J")) return;
  // Thickness and width are five characters each; with the blanks removed, "   50  150" is shown
  // as "50*150".
  QString shownDimension = Fit(dimension, 10).left(5) + "*" + Fit(dimension, 10).mid(5);
  shownDimension.remove(QChar(' '));
  const QString dot = QString::fromUtf8(" · ");
  const FrameState& f = Frame();
  AUTOMORE_ShowMessage(QString::fromUtf8("Läst RARADE-dimension '") + shownDimension +
                           QString::fromUtf8("' har EJ registrerat ENHETS-pris!") + f.paragraphBreak +
                           QString::fromUtf8("TRÄSLAGS-kod: ") + species + dot + "KVALITETS-kod: " + quality + dot +
                           QString::fromUtf8("UTFÖRANDE-kod: ") + execution + f.paragraphBreak + "PRIS-typ: " +
                           priceType + dot + "PRIS-enhet: " + priceUnit,
                       2);
}

}  // namespace vek
