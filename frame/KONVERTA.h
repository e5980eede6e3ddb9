#pragma once
// Swedish letters fixed to their single-byte ANSI codes, for texts the
// program writes to files (the packing-specification XML).
#include <QString>

namespace vek {

// Replaces every Å å Ä ä Ö ö by the character of code 197, 229, 196, 228, 214, 246 of
// the workstation's code page (1252), in that order. In code page 1252 these are the same
// letters, so the text comes back unchanged.
void KONVERTA_ToAnsiLetters(QString& text);

}  // namespace vek
