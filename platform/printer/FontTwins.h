#pragma once
// The faces the suite draws its fonts in. Forms and documents name the fonts of the platform
// they were written for (Courier, Courier New, Arial, MS Sans Serif, Times New Roman,
// Calibri); each stands for its metric twin installed with the suite (Liberation Mono, Sans and
// Serif, Carlito), so texts and columns land where the layouts put them on every machine.
#include <QString>

namespace vek {

// The twin of a font name (any case, blanks around it ignored); any other name as given.
QString FontTwin(const QString& name);

// Makes every QFont of the application that names one of these fonts draw in its twin, ahead
// of the substitutes the machine's font configuration offers. Once; before the first text is
// measured (a face once chosen stays in the font cache).
void UseFontTwins();

}  // namespace vek
