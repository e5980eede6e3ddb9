/*
 * Fills three pick lists, for package type, package packaging and bundle packaging, and checks a
 * chosen code against the same register. A Kind constant holds what sets one list apart, and Fill
 * and Check take it as a parameter, so the public functions only choose the Kind. The register
 * type is the Kind's letters plus one language character. The text shown for a code comes from
 * MofData(), so it must be built before the next read.
 */
#include "shared/MOFPAKET.h"

#include <QComboBox>

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"

namespace vek {
namespace {

constexpr const char* kFile = "MOF-DATA.BTR";

// One pick list: the letters its register type begins with, the object name of its box on the main
// form, and the message for a register without its codes. The texts are UTF-8 and must go through
// QString::fromUtf8.
struct Kind {
  const char* typeLetters;
  const char* boxName;
  const char* noCodeText;
};
const Kind kPackageType{"PT", "CboPtyp", "Inga TYPER för PAKET finns REGISTRERADE via MOF-S02 programmet"};
const Kind kPackagePackaging{"PE", "CboEtyp", "Inga KODER för PAKETEMBALLAGE finns REGISTRERADE via MOF-S03 programmet"};
const Kind kBundlePackaging{"BE", "CboBtyp", "Inga KODER för BUNTEMBALLAGE finns REGISTRERADE via MOF-S04 programmet"};

// Gives one character even for an empty language, which at(0) in OptionalEntry relies on.
QString Language(const QString& language) { return Fit(language, 1); }

// The optional entry: the package types name it in the customer's language.
QString OptionalEntry(const Kind& kind, const QString& language) {
  QString word = "VALFRITT";
  // Compares addresses, so this holds for the kPackageType object itself and not for a copy. Kinds
  // must therefore be passed on by reference.
  if (&kind == &kPackageType) {
    const QChar digit = Language(language).at(0);
    // A language that is no digit counts as 0 and keeps VALFRITT, as "0" itself does. 2 and 3 have
    // words of their own; 1 and 4 to 9 give OPTIONALLY.
    const int value = digit.isDigit() ? digit.digitValue() : 0;
    if (value == 2) word = "OPTIONAL";
    else if (value == 3) word = "FACULTATIVEMENT";
    else if (value != 0) word = "OPTIONALLY";
  }
  // 2 + 15 + 5 = 22 characters, as wide as a code, a blank and a 20-character name. The longest
  // word, FACULTATIVEMENT, just fills its 15.
  return "0 " + Fit(word, 15) + QString(5, QChar(' '));
}

short Fill(const Kind& kind, short channel, const QString& language) {
  QComboBox* box = MainControl<QComboBox>(kind.boxName);
  const QString kept = box ? box->currentText() : QString();
  if (box) box->clear();
  if (box) box->addItem(OptionalEntry(kind, language));
  // The optional entry is counted from the start: three register codes give 4, and 1 means that
  // none was found.
  short count = 1;
  const QString type = kind.typeLetters + Language(language);
  QString code = "0";
  for (;;) {
    short status = 1;
    READMOFS_ReadNextCode(channel, type, code, status);
    if (status != 0) break;
    if (box) box->addItem(Fit(code, 1) + " " + Fit(MofData().name, 20));
    ++count;
  }
  if (count == 1)
    AUTOMORE_ShowMessage(QString::fromUtf8(kind.noCodeText) + Frame().paragraphBreak + QString::fromUtf8("Språkkod: ") +
                             language,
                         2);
  // Adding entries leaves the text alone: a blank one stays empty, any other comes back.
  if (box) {
    const QString text = IsBlank(kept) ? QString() : kept;
    // On a box that is not editable, setCurrentText can only select an entry that has this very
    // text.
    if (box->isEditable()) box->setEditText(text);
    else box->setCurrentText(text);
  }
  return count;
}

void Check(const Kind& kind, short channel, const QString& language, QString& code, short& status) {
  // A failed channel check returns with this 1 and leaves code and box as they were.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, kFile)) return;
  QComboBox* box = MainControl<QComboBox>(kind.boxName);
  if (box) {
    box->setEnabled(false);
    SetBackColor(box, color::kLightYellow);
  }
  // Only the first character counts, so a whole list line may be passed: "a Name" is looked up as
  // "A".
  code = Fit(UpperCase(code.left(1)), 1);
  READMOFS_ReadCode(channel, kind.typeLetters + Language(language), code, status);
  const QString text = status == 0 ? TrimRightBlanks(code) + " " + Fit(MofData().name, 20) : QString();
  if (box) {
    if (box->isEditable()) box->setEditText(text);
    else box->setCurrentText(text);
  }
  AUTOMORE_ResumeFocusTexts();
}

}  // namespace

void MOFPAKET_FillLists(short channel, const QString& language, short& count) {
  count = 0;
  if (!BTRWRARD_CheckChannelFile(channel, kFile)) return;
  AUTOMORE_MarkCaptionBusy();
  Fill(kPackageType, channel, language);
  Fill(kPackagePackaging, channel, language);
  // Only this last list's count is handed back; those of the first two calls are dropped.
  count = Fill(kBundlePackaging, channel, language);
  AUTOMORE_RestoreCaption();
}

void MOFPAKET_CheckPackageType(short channel, const QString& language, QString& code, short& status) {
  Check(kPackageType, channel, language, code, status);
}

void MOFPAKET_CheckPackagePackaging(short channel, const QString& language, QString& code, short& status) {
  Check(kPackagePackaging, channel, language, code, status);
}

void MOFPAKET_CheckBundlePackaging(short channel, const QString& language, QString& code, short& status) {
  Check(kBundlePackaging, channel, language, code, status);
}

}  // namespace vek
