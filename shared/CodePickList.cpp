/*
 * Fills a combo box with the codes stored under a key prefix, or shows the one code a record
 * holds. The CodePickList argument supplies the box name, widths, texts and the functions that
 * unpack a record and give its code and text. Without a box the reads, the unpacking and the
 * messages still take place.
 */
#include "shared/CodePickList.h"

#include <QComboBox>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/MainForm.h"
#include "platform/FixedText.h"

namespace vek {
namespace {

// Light red when the lowest byte is taken as red: red FF, green C0, blue C0.
constexpr quint32 kLightRed = 0xC0C0FF;

QComboBox* Box(const CodePickList& list) { return MainControl<QComboBox>(list.boxName); }

// A box that is not editable can only show text already among its entries; other text leaves its
// selection as it was.
void SetBoxText(QComboBox* box, const QString& text) {
  if (box->isEditable()) box->setEditText(text);
  else box->setCurrentText(text);
}

// Reads the record unpacked last, so unpack() has to come first. Code "07" with text "Oak" gives
// "07 Oak" in mode 2, else "07".
QString Entry(const CodePickList& list, short mode) {
  return TrimRightBlanks(mode == 2 ? list.code() + " " + list.text() : list.code());
}

}  // namespace

void CodePickList_SetWidth(const CodePickList& list, short mode) {
  QComboBox* box = Box(list);
  if (!box || Twips(box->width()) == list.keptWidth) return;
  box->resize(Px(mode == 2 ? list.mode2Width : list.otherWidth), box->height());
}

short CodePickList_Fill(const CodePickList& list, short channel, short mode, const QString& prefix, short codeWidth,
                        const std::function<bool()>& keep, bool countOnly) {
  CodePickList_SetWidth(list, mode);
  QComboBox* box = Box(list);
  if (box) box->clear();
  short count = 0;
  // Blanks in place of the code start the reading ahead of the group's first filled-in code.
  QString key = prefix + QString(qMax<short>(codeWidth, 0), QChar(' '));
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, channel, 1, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    // The key moves on before the filter is asked; otherwise a rejected record would be read again
    // without end. keep() takes no argument and judges the unpacked fields, so unpack() precedes
    // it.
    key = found;
    list.unpack();
    if (keep && !keep()) continue;
    if (!countOnly && box) box->addItem(Entry(list, mode));
    ++count;
  }
  // Applies to a pure count as well: the box has already been emptied, and here it is locked too.
  if (count == 0) {
    if (box) {
      box->setEnabled(false);
      SetBackColor(box, kLightRed);
    }
    AUTOMORE_ShowMessage(QString::fromUtf8(list.noCodeText), 2);
  }
  return count;
}

void CodePickList_LookUp(const CodePickList& list, short channel, short readType, short mode, const QString& prefix,
                         const QString& code, short& status) {
  QComboBox* box = Box(list);
  if (box) {
    box->setEnabled(false);
    SetBackColor(box, color::kLightYellow);
    SetBoxText(box, QString(code).remove(QChar(' ')));
  }
  BTRSUBIO_Read(prefix + code, channel, readType, 0, status);
  // Every status above 0 empties the box, but only 1 is reported as a missing key; the caller gets
  // the status either way.
  if (status > 0) {
    if (status == 1) BTRWRARD_ReportKeyMissing(QString::fromUtf8(list.keyWord));
    if (box) SetBoxText(box, QString());
    return;
  }
  list.unpack();
  if (box) SetBoxText(box, Entry(list, mode));
}

}  // namespace vek
