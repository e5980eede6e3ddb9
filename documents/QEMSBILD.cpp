/*
 * Compares the certification in the specification head with the company's setting, loads the
 * picture the two agree on and paints it at a place fixed by orientation and kind. Printing goes
 * through the load first, because that leaves the picture in the shared PrinterBild and returns
 * the kind that selects the place.
 */
#include "documents/QEMSBILD.h"

#include "documents/PRINTPIC.h"
#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SYS_FRTG.h"
#include "records/QEM/QEM_LSHD.h"

namespace vek {
namespace {

// The kind changes only after a successful load, so a failed one leaves the "0" the caller has
// set.
void LoadAs(const QString& name, const QString& loadedKind, QString& kind, short& status) {
  PRINTPIC_LoadPicture(name, status);
  if (status == 0) kind = loadedKind;
}

}  // namespace

void QEMSBILD_LoadCertificationLogo(QString& kind, short& status) {
  kind = "0";
  const QString document = QemLshd().certification;
  const QString company = SysFrtg().certification;
  status = 0;
  if (document == "P") {
    if (company != "F") LoadAs("PEFC", "1", kind, status);
  } else if (document == "F") {
    if (company != "P") LoadAs("FSC", "1", kind, status);
  } else if (document == "B") {
    if (company == "B") LoadAs("BOTH", "2", kind, status);
  } else if (document.trimmed().isEmpty() || document == "N") {
    // An uncertified document has nothing to print; it must not stop the document head.
  } else {
    status = 1;
  }
}

void QEMSBILD_PrintCertificationLogo(const QString& orientation, short& status) {
  // Tested before the load, so with "N" even an unknown document certification ends with status 0.
  if (SysFrtg().certification == "N") {
    status = 0;
    return;
  }
  QString kind;
  QEMSBILD_LoadCertificationLogo(kind, status);
  if (status == 1) return;

  struct Place {
    const char* orientation;
    const char* kind;
    int x, y, width, height;
  };
  static const Place kPlaces[] = {{"S", "1", 4800, 2350, 950, 1150},
                                  {"S", "2", 4000, 2350, 1800, 1150},
                                  {"L", "1", 8900, 100, 800, 995},
                                  {"L", "2", 8000, 100, 1600, 995}};
  if (orientation != "S" && orientation != "L") {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen QEMSBILD för UTSKRIFT av LOGGA får FELAKTIG parameter!") +
                             Frame().paragraphBreak + "Blankett: " + orientation,
                         3);
    status = 1;
    return;
  }
  // Kind "0" matches no row: nothing is painted and the load's status 0 stands.
  for (const Place& place : kPlaces) {
    if (orientation != place.orientation || kind != place.kind) continue;
    // Copies, so the static table stays as it is whatever the paint call does with the sizes.
    int width = place.width;
    int height = place.height;
    PRINTPIC_PaintPicture(PrinterBild(), place.x, place.y, width, height, status);
    if (status == 1) return;
  }
  AUTOMORE_DoEvents();
}

}  // namespace vek
