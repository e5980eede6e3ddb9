#pragma once
// Swedish letters fixed to their single-byte ANSI codes, for texts the
// program writes to files (the packing-specification XML).
#include <QString>

namespace vek {

// Replaces every Å å Ä ä Ö ö by the character of code 197, 229, 196, 228, 214, 246 of
// the workstation's code page (1252), in that order. In code page 1252 these are the same
// letters, so the text comes back unchanged.
void KONVERTA_ToAnsiLetters(QString& text);

// For a file declared UTF-8 but written one code-page byte per character (the e-invoice
// XML): every character above ASCII becomes the characters whose code-page 1252 bytes are
// its UTF-8 encoding (Å becomes the two characters of bytes 195, 133). ASCII stays as it is,
// so the written file is valid UTF-8 whatever letters the text holds.
void KONVERTA_ToUtf8Pairs(QString& text);

}  // namespace vek
