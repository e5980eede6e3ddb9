#pragma once
// Focus hints shared by the main forms: each fills the saved status text
// with its hint and shows it through GOTFOCUS_ApplyHint. A GotFocus handler calls them
// only while the focus-text lock is clear; the hint operations themselves do not look.
#include <QString>

namespace vek {

// "Ange " + word + " som FRÅN och MED för INTER-vallet!"
void GOTFOCUS_ShowFromHint(const QString& word);
// "Ange " + word + " som TILL och MED för INTER-vallet!"
void GOTFOCUS_ShowToHint(const QString& word);
// "Tryck [" + buttonWord + "] för START av INITIERAD utskrift!"
void GOTFOCUS_ShowStartPrintHint(const QString& buttonWord);
// "Tryck [AVBRYT] för AVSLUTA pågående " + word + "-funktion!"
void GOTFOCUS_ShowAbortHint(const QString& word);
// "Tryck [ ! ] för VISA avsedda HJÄLP-text!"
void GOTFOCUS_ShowHelpHint();
// "Tryck [ÅTER] för ANROP av " + word + "-programmet!"
void GOTFOCUS_ShowReturnHint(const QString& word);
// "Tryck [STÄNG] för AVSLUTA programmet!" (the leave button of a menu or query program)
void GOTFOCUS_ShowCloseHint();
// "Tryck [MENYN] för ANROP av " + word + "-menyn!" (a button that goes back to the menu)
void GOTFOCUS_ShowMenuHint(const QString& word);
// "Välj " + word + " med [UPP]/[NER] och [ENTER] accepterar!" (lists stepped with the arrows)
void GOTFOCUS_ShowChooseHint(const QString& word);
// "Ange " + item + " eller [ENTER] för EJ ändring!" (a field whose old value Enter keeps)
void GOTFOCUS_ShowKeepHint(const QString& item);
// "Tryck [TABORT] för BORTTAG aktuell " + word + "-post!" (the delete button)
void GOTFOCUS_ShowDeleteHint(const QString& word);

// The common end of every hint: wait mode 1 becomes 0 (nothing else of wait mode is
// undone: the leave button stays disabled, the caption stays marked), then
// AUTOMORE_RestoreStatusLine shows the saved status text in navy on light yellow.
void GOTFOCUS_ApplyHint();

}  // namespace vek
