#include "tests/programs/FormLayout/FormCheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "frame/FormStyle.h"

namespace vek::test {

namespace {

// Separates the texts of OneOf.
constexpr QChar kOneOf(0x1E);
// Ink nearer its back than this is not read at a glance (the old toolkit's grey text stands
// about 120 levels from a light form).
constexpr int kLeastInk = 90;

// Marks a control FillWidest gave its value.
constexpr const char* kFilled = "vekWidestValue";

// The text-entry margin a line edit keeps inside its contents on each side (the toolkit's).
constexpr int kLineEditMargin = 2;

QString Describe(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty()) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    name = QString("%1 \"%2\"").arg(w->metaObject()->className(), text.left(40));
  }
  return name;
}

QString Rect(const QRect& r) {
  return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The controls a user sees: the form's widgets, without the parts inside a composite control.
bool IsControl(const QWidget* w, const QWidget* form) {
  for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p)) return false;
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QGroupBox*>(w);
}

// A control a user touches: a button or pad key, a field, a list.
bool IsTouchTarget(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

QRect InForm(const QWidget* w, const QWidget* form) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }

// A caption as the control draws it: the form style breaks split words.
QString ShownText(const QWidget* w, const QString& text) {
  return dynamic_cast<const FormStyle*>(w->style()) ? ShownCaption(text) : text;
}

// Whether a lies above b in the stacking: compared at the first ancestors that are siblings.
bool Above(const QWidget* a, const QWidget* b) {
  std::vector<const QWidget*> chainA, chainB;
  for (const QWidget* p = a; p; p = p->parentWidget()) chainA.insert(chainA.begin(), p);
  for (const QWidget* p = b; p; p = p->parentWidget()) chainB.insert(chainB.begin(), p);
  size_t i = 0;
  while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i]) ++i;
  if (i == 0 || i >= chainA.size() || i >= chainB.size()) return false;
  const QObjectList& kids = chainA[i - 1]->children();
  return kids.indexOf(chainA[i]) > kids.indexOf(chainB[i]);
}

QString Shown(const QString& text) {
  // A button's single & marks its key letter; && shows one &.
  QString s = text;
  s.replace("&&", QChar(0x1));
  s.remove('&');
  s.replace(QChar(0x1), "&");
  return s;
}

QString Trailing(const QString& text) {
  int n = int(text.size());
  while (n > 0 && text[n - 1].isSpace()) --n;
  return text.left(n);
}

struct TextBox {
  QRect area;      // where the text may be drawn, in the control's coordinates
  QString text;    // as shown
  bool wraps = false;
  int align = Qt::AlignLeft | Qt::AlignVCenter;
};

// The room a control gives its text, as the toolkit lays it out.
bool TextRoom(const QWidget* w, TextBox& box) {
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return false;
    QRect cr = l->contentsRect();
    const int m = l->margin();
    cr.adjust(m, m, -m, -m);
    const int align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int indent = l->indent();
    if (indent < 0 && l->frameWidth()) indent = l->fontMetrics().horizontalAdvance(QChar('x')) / 2 - m;
    if (indent > 0) {
      if (align & Qt::AlignLeft) cr.setLeft(cr.left() + indent);
      if (align & Qt::AlignRight) cr.setRight(cr.right() - indent);
      if (align & Qt::AlignTop) cr.setTop(cr.top() + indent);
      if (align & Qt::AlignBottom) cr.setBottom(cr.bottom() - indent);
    }
    box.area = cr;
    box.text = l->text();
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(box.text))) {
      QTextDocument doc;
      doc.setDefaultFont(l->font());
      doc.setHtml(box.text);
      box.text = doc.toPlainText();
    } else {
      box.text = ShownText(l, box.text);
    }
    box.wraps = l->wordWrap();
    box.align = align;
    return true;
  }
  if (auto* b = qobject_cast<const QPushButton*>(w)) {
    if (b->text().isEmpty()) return false;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    QRect cr = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    if (!b->icon().isNull()) cr.setLeft(cr.left() + b->iconSize().width() + 4);
    box.area = cr;
    box.text = ShownText(b, Shown(b->text()));
    box.align = Qt::AlignCenter;
    return true;
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w); b && (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))) {
    // An option button or check box: its caption beside the mark.
    if (b->text().isEmpty()) return false;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    const bool radio = qobject_cast<const QRadioButton*>(w);
    box.area = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
    box.text = ShownText(b, Shown(b->text()));
    box.align = Qt::AlignLeft | Qt::AlignVCenter;
    return true;
  }
  if (auto* e = qobject_cast<const QLineEdit*>(w)) {
    if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return false;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    QRect cr = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins tm = e->textMargins();
    cr = cr.marginsRemoved(tm).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
    box.area = cr;
    box.text = e->text();
    box.align = e->alignment();
    return true;
  }
  if (auto* c = qobject_cast<const QComboBox*>(w)) {
    if (c->currentText().isEmpty()) return false;
    if (const QLineEdit* e = c->lineEdit()) {
      // The edit line inside the box, less the line edit's own margin.
      box.area = e->geometry().adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
      box.text = e->text();
      box.align = e->alignment();
      return true;
    }
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.rect = c->rect();
    opt.editable = false;
    box.area = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    box.text = c->currentText();
    return true;
  }
  return false;
}

// The rectangle the text covers when drawn in its room (it may reach beyond the room).
QRect TextExtent(const QWidget* w, const TextBox& box) {
  const QFontMetrics fm(w->font());
  if (box.wraps) return fm.boundingRect(box.area, Qt::TextWordWrap | box.align, box.text);
  const QStringList lines = box.text.split('\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(Trailing(line)));
  // The last line ends where its letters end.
  const int height = fm.lineSpacing() * int(lines.size() - 1) + fm.ascent() +
                     std::max(0, fm.tightBoundingRect(lines.last()).bottom() + 1);
  QRect r(0, 0, width, height);
  const QRect a = box.area;
  if (box.align & Qt::AlignRight) r.moveRight(a.right());
  else if (box.align & Qt::AlignHCenter) r.moveLeft(a.left() + (a.width() - width) / 2);
  else r.moveLeft(a.left());
  if (box.align & Qt::AlignTop) r.moveTop(a.top());
  else if (box.align & Qt::AlignBottom) r.moveBottom(a.bottom());
  else r.moveTop(a.top() + (a.height() - height) / 2);
  return r;
}

// How far the darkest or lightest ink in a rectangle of a picture stands from its back (the
// grey most of the rectangle shows), in grey levels 0 to 255.
int InkContrast(const QImage& picture, const QRect& area) {
  std::array<int, 256> count{};
  const QRect r = area & picture.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++count[qGray(picture.pixel(x, y))];
  const int back = int(std::max_element(count.begin(), count.end()) - count.begin());
  int most = 0;
  for (int g = 0; g < 256; ++g)
    if (count[g]) most = std::max(most, std::abs(g - back));
  return most;
}

void CheckText(const QWidget* w, const QString& formName, QStringList& findings) {
  TextBox box;
  if (!TextRoom(w, box)) return;
  const QFontMetrics fm(w->font());
  const QString who = QString("%1: %2").arg(formName, Describe(w));
  if ((qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) && w->parentWidget()) {
    // Its caption as the form shows it, on the back it lies on, switched on and off (programs
    // switch off the marks they set themselves).
    auto* mark = const_cast<QWidget*>(w);
    const bool switchedOff = mark->testAttribute(Qt::WA_ForceDisabled);
    for (const bool on : {true, false}) {
      if (mark->hasFocus() && !on) break;  // switching it off would move the focus
      mark->setEnabled(on);
      const QImage shown = mark->parentWidget()->grab(mark->geometry()).toImage();
      const int ink = InkContrast(shown, TextExtent(w, box));
      if (ink < kLeastInk)
        findings << QString("%1 hardly shows its caption \"%2\"%3: its ink stands %4 grey levels from its back")
                        .arg(who, box.text, on ? "" : " switched off")
                        .arg(ink);
    }
    mark->setEnabled(!switchedOff);
  }
  const QFont& f = w->font();
  const QString font = QString("%1 %2%3").arg(QFontInfo(f).family()).arg(f.pointSize()).arg(f.bold() ? " bold" : "");
  if (box.wraps) {
    const QRect needed = fm.boundingRect(QRect(0, 0, box.area.width(), 100000), Qt::TextWordWrap | box.align, box.text);
    for (const QString& word : box.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
      const int wordWidth = fm.horizontalAdvance(word);
      if (wordWidth > box.area.width())
        findings << QString("%1 cuts the word \"%2\": %3 px of text in %4 px (%5)")
                        .arg(who, word)
                        .arg(wordWidth)
                        .arg(box.area.width())
                        .arg(font);
    }
    if (needed.height() > box.area.height())
      findings << QString("%1 cuts its text \"%2\": %3 px of lines in %4 px of height (%5)")
                      .arg(who, box.text.left(60))
                      .arg(needed.height())
                      .arg(box.area.height())
                      .arg(font);
    return;
  }
  const QStringList lines = box.text.split('\n');
  for (const QString& shown : lines) {
    // A blank cut at the end is not seen.
    const QString line = box.align & Qt::AlignRight ? shown : Trailing(shown);
    const int width = fm.horizontalAdvance(line);
    if (width > box.area.width())
      findings << QString("%1 cuts its text \"%2\": %3 px of text in %4 px (%5)")
                      .arg(who, line)
                      .arg(width)
                      .arg(box.area.width())
                      .arg(font);
  }
  // A single line keeps its letters whole when their ink stands in the control; lines below
  // each other need their full line spacing.
  const int needed = lines.size() > 1 ? fm.lineSpacing() * int(lines.size()) - fm.leading()
                                      : fm.tightBoundingRect(box.text).height();
  if (needed > w->height())
    findings << QString("%1 cuts its text \"%2\" in height: %3 px of lines in %4 px (%5)")
                    .arg(who, box.text.left(60))
                    .arg(needed)
                    .arg(w->height())
                    .arg(font);
}

// Whether label b stands with its text inside a run of two or more blanks of a's text.
bool InBlankGap(const QWidget* a, const TextBox& box, const QRect& text, const QWidget* b, const QRect& rb) {
  TextBox other;
  if (!qobject_cast<const QLabel*>(b) || !TextRoom(b, other) || box.text.contains('\n')) return false;
  const QRect ink = TextExtent(b, other).translated(rb.topLeft());
  const QFontMetrics fm(a->font());
  static const QRegularExpression blanks("  +");
  for (auto m = blanks.globalMatch(box.text); m.hasNext();) {
    const auto gap = m.next();
    const int from = text.left() + fm.horizontalAdvance(box.text.left(gap.capturedStart()));
    const int to = text.left() + fm.horizontalAdvance(box.text.left(gap.capturedEnd()));
    if (ink.left() >= from && ink.right() < to) return true;
  }
  return false;
}

}  // namespace

QString Digits(int n) { return QString(n, QChar('0')); }
QString Ws(int n) { return QString(n, QChar('W')); }
QString Ns(int n) { return QString(n, QChar('N')); }
QString Amount(int whole, int decimals) {
  return "-" + Digits(whole) + (decimals > 0 ? "." + Digits(decimals) : QString());
}

QString Figure(int whole, int decimals) {
  return Digits(whole) + (decimals > 0 ? "." + Digits(decimals) : QString());
}
QString ShownDate(int storedWidth) { return Digits(storedWidth - 4) + "-" + Digits(2) + "-" + Digits(2); }

QString OneOf(const QStringList& texts) { return texts.join(kOneOf); }

bool IsValueControl(const QWidget* w, const QWidget* form) {
  if (!IsControl(w, form)) return false;
  if (auto* l = qobject_cast<const QLabel*>(w))
    return l->objectName().startsWith("Lbl") || l->objectName() == "RubNamn";
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

QStringList FillWidest(QWidget* form, const QString& formName, const FormValues& values) {
  QStringList findings;
  QSet<QString> seen;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!IsValueControl(w, form)) continue;
    const QString name = w->objectName();
    const auto value = values.constFind(name);
    if (value == values.constEnd()) {
      findings << QString("%1: %2 shows a value the check cannot size: give it its field").arg(formName, Describe(w));
      continue;
    }
    seen.insert(name);
    if (value->isNull()) continue;
    w->setProperty(kFilled, true);
    QString text = *value;
    if (text.contains(kOneOf)) {
      const QFontMetrics fm(w->font());
      const QStringList texts = text.split(kOneOf);
      text = *std::max_element(texts.begin(), texts.end(), [&fm](const QString& a, const QString& b) {
        return fm.horizontalAdvance(a) < fm.horizontalAdvance(b);
      });
    }
    // The values are shown, not entered: no change handler of the form runs.
    const QSignalBlocker quiet(w);
    if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (e->maxLength() < text.size())
        findings << QString("%1: %2 takes %3 characters of a value of %4").arg(formName, name).arg(e->maxLength()).arg(text.size());
      e->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      const QSignalBlocker quietEdit(c->lineEdit());
      c->addItem(text);
      c->setCurrentIndex(c->count() - 1);
      if (c->isEditable()) c->setEditText(text);
    }
  }
  for (auto it = values.constBegin(); it != values.constEnd(); ++it)
    if (!seen.contains(it.key()))
      findings << QString("%1: %2 is in the table of values but is no value control of the form").arg(formName, it.key());
  return findings;
}

QStringList CheckForm(QWidget* form, const QString& formName) {
  QStringList findings;
  std::vector<QWidget*> controls;
  for (QWidget* w : form->findChildren<QWidget*>())
    // A control of a pixel or two is a focus stop nobody is meant to see.
    if (w->isVisible() && IsControl(w, form) && w->width() > 3 && w->height() > 3) controls.push_back(w);
  const QRect formRect = form->rect();
  const auto inFormAndWhole = [&](const QWidget* w, const QString& who) {
    // A label is a band or a text: what must stand in the form is its text.
    QRect r = InForm(w, form);
    if (qobject_cast<const QLabel*>(w)) {
      TextBox box;
      r = TextRoom(w, box) ? TextExtent(w, box).translated(r.topLeft()) : QRect();
    }
    if (!r.isNull() && !formRect.contains(r))
      findings << QString("%1: %2 %3 lies outside its form %4").arg(who, Describe(w), Rect(r), Rect(formRect));
    CheckText(w, who, findings);
  };
  for (QWidget* w : controls) inFormAndWhole(w, formName);
  // A value control hidden now is shown at times: its value must stand in the form and fit as well.
  for (QWidget* w : form->findChildren<QWidget*>())
    if (!w->isVisible() && IsValueControl(w, form)) inFormAndWhole(w, formName + " (hidden)");
  for (QWidget* a : controls) {
    const QRect ra = InForm(a, form);
    for (QWidget* b : controls) {
      if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a) || !Above(b, a)) continue;
      // An empty label is a band or a frame behind controls: nothing to read or touch; a value
      // label is read whether it holds a value or not.
      if (auto* l = qobject_cast<QLabel*>(a);
          l && l->text().isEmpty() && l->pixmap().isNull() && !l->property(kFilled).isValid())
        continue;
      if (qobject_cast<QGroupBox*>(a)) continue;
      const QRect rb = InForm(b, form);
      if (rb.contains(ra.center())) {
        findings << QString("%1: %2 %3 covers the centre of %4 %5")
                        .arg(formName, Describe(b), Rect(rb), Describe(a), Rect(ra));
        continue;
      }
      // A touch target shows whole: a finger on any part of it must reach it. Fields of a grid
      // may share the line between them, each with its frame on it.
      const QRect shared = rb.intersected(ra);
      const bool sharedLine = IsTouchTarget(b) && (shared.width() == 1 || shared.height() == 1);
      if (IsTouchTarget(a) && rb.intersects(ra) && !sharedLine) {
        findings << QString("%1: %2 %3 covers %4 %5 in %6")
                        .arg(formName, Describe(b), Rect(rb), Describe(a), Rect(ra), Rect(shared));
        continue;
      }
      // A text must not run under a control above it; a label may stand in a gap of blanks
      // left for it in the text (a count in its sentence).
      TextBox box;
      if ((qobject_cast<QLabel*>(a) || qobject_cast<QLineEdit*>(a)) && TextRoom(a, box)) {
        const QRect text = TextExtent(a, box).translated(ra.topLeft()).intersected(ra);
        if (text.intersects(rb) && !InBlankGap(a, box, text, b, rb))
          findings << QString("%1: %2 %3 lies over the text of %4 %5")
                          .arg(formName, Describe(b), Rect(rb), Describe(a), Rect(text));
      }
    }
  }
  return findings;
}

void PictureIfFailing(QWidget* form, const QString& folder, const QString& formName, const QStringList& findings) {
  const QString file = QDir(folder).filePath(formName + ".png");
  if (findings.isEmpty()) {
    QFile::remove(file);
    return;
  }
  QDir().mkpath(folder);
  form->grab().save(file, "PNG");
}

}  // namespace vek::test
