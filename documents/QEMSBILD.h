#pragma once
// The certification logo of a delivery document: PEFC, FSC or both, as the specification
// head (750:1) certifies it and the company's setting (175:1) allows.
#include <QString>

namespace vek {

// Loads the logo into PrinterBild; kind "0" none, "1" one scheme's logo, "2" the combined
// one. A document certified "N" or blank, or one whose logo the company's setting leaves
// out, loads nothing with status 0. Status 1: another certification, or a failed load.
void QEMSBILD_LoadCertificationLogo(QString& kind, short& status);
// Prints the logo in the document head, orientation "S" (portrait) or "L" (landscape).
// Company setting "N": nothing, status 0.
void QEMSBILD_PrintCertificationLogo(const QString& orientation, short& status);

}  // namespace vek
