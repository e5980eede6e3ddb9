/*
 * Checks an amount while it is typed and can take it formatted into its field.
 * TESTHTDM_CheckNumberText tests parameters, signs and points, characters and lastly lengths, and
 * stops at the first broken rule. TESTHTDM_TakeKeyedNumber runs that check on copies and then
 * formats, so the caller's text changes only on success.
 */
#include "shared/TESTHTDM.h"

#include "frame/AUTOMORE.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/SPARHTDM.h"
#include "platform/Numbers.h"

namespace vek {
namespace {

// Returns void so that the check can show the box, set the status and leave in one return
// statement.
void Refuse(const QString& line1, const QString& line2, short& status) {
  MessageBox(line1 + Frame().paragraphBreak + line2, "Felmeddelande", BoxIcon::Warning, BoxButtons::Ok,
             dialogs::kOk);
  status = 1;
}

QString Utf(const char* text) { return QString::fromUtf8(text); }

}  // namespace

void TESTHTDM_CheckNumberText(QString& text, short& integerDigits, const short& decimals, short& signCode,
                              short& status) {
  if (integerDigits < 1 || signCode < 0 || signCode > 4 || decimals < 0) {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(Utf("Modulen TESTHTDM för KONTROLL får FELAKTIG parameter!") + f.paragraphBreak +
                             "TdString: " + text + f.lineBreak + "HelTal:" + Str(integerDigits) +
                             Utf("  (0 är ej tillåtet)") + f.lineBreak + "DecTal:" + Str(decimals) + f.lineBreak +
                             "Tecken:" + Str(signCode) + Utf("  (2/3 för minus)"),
                         3);
    status = 1;
    return;
  }
  status = 0;
  // Leaves before sign code 4 is resolved, so for an empty text the digits and the sign code come
  // back unchanged.
  if (text.isEmpty()) return;

  if (signCode == 4) {
    // A text that begins with a minus is negative while it is typed too: "-0" on the way to
    // "-0.5" must not turn the minus away.
    if (Val(QString(text).replace(',', '.')) < 0 || text.trimmed().startsWith('-')) {
      // The minus takes one integer place: with 5 digits, "-1234" gives 4 digits and code 2, and
      // the limit further down is 4 + 1 = 5 characters. Both arguments are references, so a caller
      // that checks again must set them anew.
      integerDigits = short(integerDigits - 1);
      signCode = 2;
    } else {
      signCode = 0;
    }
  }

  // Done in the caller's text, which keeps the point even if a later rule refuses it. Counting
  // points now covers commas too: "1,2.3" has two.
  text.replace(',', '.');
  const qsizetype plus = text.count('+');
  const qsizetype point = text.count('.');
  const qsizetype minus = text.count('-');

  // Code 4 has become 0 or 2 by now, so the sign rules need to handle only 0 to 3.
  if (plus > 0 && (signCode == 0 || signCode == 2))
    return Refuse(Utf("Angivet PLUS-tecken EJ tillåtet!"), Utf("Avser POSITIVA tal!"), status);
  if (minus > 0 && (signCode == 0 || signCode == 1))
    return Refuse(Utf("Angivet MINUS-tecken EJ tillåtet!"), Utf("Avser NEGATIVA tal!"), status);
  if (signCode == 2 && minus == 0)
    return Refuse(Utf("Endast NEGATIVT angivet TAL accepteras!"), Utf("Felaktigt POSITIVT tal!"), status);
  if (point > 0 && decimals == 0)
    return Refuse(Utf("Angiven DECIMAL är EJ tillåten!"), Utf("Avser DECIMAL-position!"), status);
  // Comes after the rules on what is permitted, so "1.2.3" in a field without decimals gets the
  // decimal message, not the one about doubles.
  for (const auto& [count, sign] : {std::pair{plus, '+'}, std::pair{point, '.'}, std::pair{minus, '-'}})
    if (count > 1)
      return Refuse(Utf("Angiven SPECIAL-tecken [ ") + QChar(sign) + Utf(" ] är EJ tillåtet!"),
                    Utf("Inga DUBLETTER tillåts!"), status);
  if (text == QLatin1String("+") || text == QLatin1String("-")) return;

  // The number without the blanks around it: a right-aligned amount as the number
  // formatting writes it passes, and the blanks count as no digits.
  qsizetype first = 0;
  while (first < text.size() && text[first] == ' ') ++first;
  qsizetype end = text.size();
  while (end > first && text[end - 1] == ' ') --end;
  const QString number = text.mid(first, end - first);

  // The first character of the text may be a digit, a blank or a sign; in the number every
  // later character must be a digit or the point, a sign only in front.
  auto refuseCharacter = [&](QChar c) {
    Refuse(Utf("Angivet TECKEN-värde [ ") + c + Utf(" ] är EJ tillåtet!"), Utf("Endast NUMERISK tillåts!"), status);
  };
  // Tests the untrimmed text, which cannot be empty here. A point may not open it: ".5" is
  // refused, "0.5" is not.
  const QChar c0 = text[0];
  if (!(c0.unicode() >= '0' && c0.unicode() <= '9') && c0 != ' ' && c0 != '+' && c0 != '-') return refuseCharacter(c0);
  for (qsizetype i = 0; i < number.size(); ++i) {
    const QChar c = number[i];
    const bool digit = c.unicode() >= '0' && c.unicode() <= '9';
    const bool sign = i == 0 && (c == '+' || c == '-');
    if (!digit && !sign && c != '.') return refuseCharacter(c);
  }

  // At most one point is left after the check for doubles, so the decimal part holds digits only.
  const qsizetype at = number.indexOf('.');
  const QString integerPart = at < 0 ? number : number.left(at);
  const QString decimalPart = at < 0 ? QString() : number.mid(at + 1);
  // The integer part includes its sign. With 3 digits and sign code 3, "-123" may have 3 + 1 = 4
  // characters, but "+123" is refused, as a plus gets no extra place.
  const int allowed = integerDigits + (minus > 0 && signCode > 0 ? 1 : 0);
  if (integerPart.size() > allowed)
    return Refuse(Utf("Angivet HELTAL har FLER än ") + QString::number(integerDigits) + Utf(" siffor!"),
                  Utf("Felaktiga HELTALS-siffror!"), status);
  if (decimals > 0 && decimalPart.size() > decimals)
    return Refuse(Utf("Angivna DECIMALER har FLER än ") + QString::number(decimals) + Utf(" siffor!"),
                  Utf("Felaktiga DECIMAL-siffror!"), status);
}

bool TESTHTDM_TakeKeyedNumber(QString& text, short integerDigits, int decimals, short signCode) {
  QString checked = text;
  short digits = integerDigits;
  // Code 2 is checked as 3, so a positive number is also accepted for a field that keeps a place
  // for the minus.
  short sign = (signCode == 2 || signCode == 3) ? short(3) : short(4);
  short status = 0;
  TESTHTDM_CheckNumberText(checked, digits, short(decimals), sign, status);
  if (status != 0) return false;
  QString formatted = checked;
  // The check may have lowered the digits and replaced the sign code, so the formatting gets the
  // field's own values again.
  digits = integerDigits;
  sign = signCode;
  SPARHTDM_FormatNumber(formatted, digits, decimals, sign);
  // With 5 integer digits, 2 decimals and sign code 2 the width is 5 + 3 + 1 = 9. A formatted text
  // of another length is refused, and the caller's text stays as keyed.
  const int width = integerDigits + (decimals > 0 ? 1 + decimals : 0) + (signCode == 2 || signCode == 3 ? 1 : 0);
  if (formatted.size() != width) return false;
  text = formatted;
  return true;
}

}  // namespace vek
