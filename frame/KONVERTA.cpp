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

}  // namespace vek
