/*
 * Builds one Swedish status-line hint for each kind of control from fixed text and the caller's
 * word, which goes in as given. Every hint overwrites savedStatusText in the shared frame state
 * and then runs the one common apply step. The latest hint is therefore also the text that a later
 * restore of the status line brings back.
 */
#include "frame/GOTFOCUS.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"

namespace vek {
namespace {

// The text must be stored before the apply step, which takes no argument and relies on the frame
// state alone.
void ShowHint(const QString& hint) {
  Frame().savedStatusText = hint;
  GOTFOCUS_ApplyHint();
}

}  // namespace

void GOTFOCUS_ShowFromHint(const QString& word) {
  ShowHint("Ange " + word + QString::fromUtf8(" som FRÅN och MED för INTER-vallet!"));
}

void GOTFOCUS_ShowToHint(const QString& word) {
  ShowHint("Ange " + word + QString::fromUtf8(" som TILL och MED för INTER-vallet!"));
}

void GOTFOCUS_ShowStartPrintHint(const QString& buttonWord) {
  ShowHint("Tryck [" + buttonWord + QString::fromUtf8("] för START av INITIERAD utskrift!"));
}

void GOTFOCUS_ShowAbortHint(const QString& word) {
  ShowHint(QString::fromUtf8("Tryck [AVBRYT] för AVSLUTA pågående ") + word + "-funktion!");
}

void GOTFOCUS_ShowHelpHint() { ShowHint(QString::fromUtf8("Tryck [ ! ] för VISA avsedda HJÄLP-text!")); }

void GOTFOCUS_ShowReturnHint(const QString& word) {
  ShowHint(QString::fromUtf8("Tryck [ÅTER] för ANROP av ") + word + "-programmet!");
}

void GOTFOCUS_ShowCloseHint() { ShowHint(QString::fromUtf8("Tryck [STÄNG] för AVSLUTA programmet!")); }

void GOTFOCUS_ShowMenuHint(const QString& word) {
  ShowHint(QString::fromUtf8("Tryck [MENYN] för ANROP av ") + word + "-menyn!");
}

void GOTFOCUS_ShowChooseHint(const QString& word) {
  ShowHint(QString::fromUtf8("Välj ") + word + " med [UPP]/[NER] och [ENTER] accepterar!");
}

void GOTFOCUS_ShowKeepHint(const QString& item) {
  ShowHint("Ange " + item + QString::fromUtf8(" eller [ENTER] för EJ ändring!"));
}

void GOTFOCUS_ShowDeleteHint(const QString& word) {
  ShowHint(QString::fromUtf8("Tryck [TABORT] för BORTTAG aktuell ") + word + "-post!");
}

void GOTFOCUS_ApplyHint() {
  FrameState& f = Frame();
  // Only the value 1 is reset; another nonzero wait mode outlives the hint.
  if (f.waitMode == 1) f.waitMode = 0;
  AUTOMORE_RestoreStatusLine();
}

}  // namespace vek
