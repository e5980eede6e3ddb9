#include "frame/KONVERTA.h"

#include "platform/CodePage.h"

namespace vek {

void KONVERTA_ToAnsiLetters(QString& text) {
  struct Letter {
    char16_t letter;
    unsigned char code;
  };
  static constexpr Letter kLetters[] = {
      {u'Å', 197}, {u'å', 229}, {u'Ä', 196}, {u'ä', 228}, {u'Ö', 214}, {u'ö', 246},
  };
  for (const Letter& l : kLetters) text.replace(QChar(l.letter), FromCp1252Char(l.code));
}

void KONVERTA_ToUtf8Pairs(QString& text) {
  // Each UTF-8 byte read back as a code-page character: the file writer turns it into that
  // very byte again (all 256 bytes survive the round trip, ASCII maps to itself).
  text = FromCp1252(text.toUtf8());
}

}  // namespace vek
