#include "frame/FormStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/printer/FontTwins.h"

namespace vek {

FormStyle::FormStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

namespace {

// A one-pixel frame of two colours: the first along the top and left, the second along the
// bottom and right. Filled rectangles: far cheaper than lines on an anti-aliased painter.
void Edges(QPainter* p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p->fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
  p->fillRect(r.left(), r.top() + 1, 1, r.height() - 2, topLeft);
  p->fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
  p->fillRect(r.right(), r.top(), 1, r.height() - 1, bottomRight);
}

}  // namespace

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  // The platform's rounded, shaded buttons and frames cost a path fill each, and a form
  // shows dozens of them as it starts. Two-pixel bevels in the control's own colours show
  // the same states.
  const QPalette& pal = option->palette;
  const QRect& r = option->rect;
  if (element == PE_PanelButtonCommand && r.width() > 4 && r.height() > 4) {
    const bool down = option->state & (State_Sunken | State_On);
    painter->fillRect(r.adjusted(2, 2, -2, -2), pal.brush(QPalette::Button));
    if (down) {
      Edges(painter, r, pal.color(QPalette::Shadow), pal.color(QPalette::Light));
      Edges(painter, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Dark), pal.color(QPalette::Button));
    } else {
      Edges(painter, r, pal.color(QPalette::Light), pal.color(QPalette::Shadow));
      Edges(painter, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Midlight), pal.color(QPalette::Dark));
    }
    return;
  }
  if (element == PE_FrameGroupBox && r.width() > 2 && r.height() > 2) {
    // An etched line: a dark frame with a light one inside it.
    Edges(painter, r.adjusted(0, 0, -1, -1), pal.color(QPalette::Dark), pal.color(QPalette::Dark));
    Edges(painter, r.adjusted(1, 1, 0, 0), pal.color(QPalette::Light), pal.color(QPalette::Light));
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FormStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                             const QString& text, QPalette::ColorRole textRole) const {
  // Only captions: the texts of lists and boxes are values.
  const auto* widget = painter ? dynamic_cast<const QWidget*>(painter->device()) : nullptr;
  const bool caption = qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
  QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, caption ? ShownCaption(text) : text, textRole);
}

void FormStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  // Polished as it is first shown, also when a form adds it later.
  if (qobject_cast<QLabel*>(widget)) LabelsBeneath(widget->parentWidget());
}

QString ShownCaption(const QString& text) {
  static const QRegularExpression split(QStringLiteral("(?<=\\p{L})- (?=\\p{Ll})(?!(och|eller) )"));
  if (!text.contains(QLatin1String("- "))) return text;
  QString shown = text;
  return shown.replace(split, QStringLiteral("-\n"));
}

void LabelsBeneath(QWidget* parent) {
  if (!parent) return;
  QWidget* lowest = nullptr;  // the lowest control that is no label
  const QObjectList children = parent->children();  // a copy: stackUnder reorders them
  for (QObject* child : children) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow()) continue;
    if (!qobject_cast<QLabel*>(w)) {
      if (!lowest) lowest = w;
    } else if (lowest) {
      w->stackUnder(lowest);
    }
  }
}

// From the application's start, before any form or message measures a text.
Q_COREAPP_STARTUP_FUNCTION(UseFontTwins)

void UseFormStyle() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (dynamic_cast<FormStyle*>(QApplication::style())) return;
  QApplication::setStyle(new FormStyle);
}

namespace {

// The bit of a palette's resolve mask that marks the disabled colour of the role as set.
QPalette::ResolveMask DisabledBit(QPalette::ColorRole role) {
  QPalette p;
  p.setResolveMask(0);
  p.setColor(QPalette::Disabled, role, Qt::black);
  return p.resolveMask();
}

// Disabled before its form was: by itself or through a control between it and the form.
bool DisabledOnItsOwn(const QWidget* w, const QWidget* form) {
  for (const QWidget* p = w; p && p != form; p = p->parentWidget())
    if (p->testAttribute(Qt::WA_ForceDisabled)) return true;
  return false;
}

}  // namespace

void FormStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  // Under a message the whole form is disabled: a control keeps its look then (KeptLook).
  if (button && (element == CE_RadioButtonLabel || element == CE_CheckBoxLabel) &&
      !(option->state & State_Enabled) && widget && DisabledOnItsOwn(widget, widget->window())) {
    QStyleOptionButton shown = *button;
    shown.palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    QProxyStyle::drawControl(element, &shown, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void KeptLook::Hold(QWidget* form) {
  Release();
  const QPalette::ColorGroup shown = form->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  // Parents before their children (a parent's colours reach the children that do not set theirs).
  std::vector<QWidget*> controls{form};
  for (QWidget* w : form->findChildren<QWidget*>())
    if (!w->isWindow()) controls.push_back(w);
  // What each shows now, read before any palette changes.
  std::vector<std::vector<QColor>> looks;
  looks.reserve(controls.size());
  for (QWidget* w : controls) {
    const QPalette::ColorGroup group = DisabledOnItsOwn(w, form) ? QPalette::Disabled : shown;
    std::vector<QColor> look(QPalette::NColorRoles);
    for (int r = 0; r < QPalette::NColorRoles; ++r) look[r] = w->palette().color(group, QPalette::ColorRole(r));
    looks.push_back(std::move(look));
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    QWidget* w = controls[i];
    QPalette p = w->palette();
    const QPalette::ResolveMask own = p.resolveMask();
    Control kept{w, {}};
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = QPalette::ColorRole(r);
      const QColor before = p.color(QPalette::Disabled, role);
      if (before == looks[i][r]) continue;
      kept.colours.push_back({role, before, looks[i][r], (own & DisabledBit(role)) != 0});
      p.setColor(QPalette::Disabled, role, looks[i][r]);
    }
    if (kept.colours.empty()) continue;
    w->setPalette(p);
    kept_.push_back(std::move(kept));
  }
}

void KeptLook::Release() {
  for (Control& c : kept_) {
    if (!c.widget) continue;
    QPalette p = c.widget->palette();
    QPalette::ResolveMask mask = p.resolveMask();
    bool changed = false;
    for (const Colour& colour : c.colours) {
      // Set by the program while the form was disabled: it stays.
      if (p.color(QPalette::Disabled, colour.role) != colour.held) continue;
      p.setColor(QPalette::Disabled, colour.role, colour.before);
      if (!colour.ownBefore) mask &= ~DisabledBit(colour.role);
      changed = true;
    }
    if (!changed) continue;
    // A colour the control took from its parent comes from the parent again.
    p.setResolveMask(mask);
    c.widget->setPalette(p);
  }
  kept_.clear();
}

QIcon ArrowIcon(bool up) {
  // Drawn each time: cheaper than reading the style's image files, and nothing outlives the
  // application.
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const qreal tip = up ? 5 : 11, base = up ? 11 : 5;
  painter.drawPolygon(QPolygonF({QPointF(3, base), QPointF(13, base), QPointF(8, tip)}));
  painter.end();
  return QIcon(picture);
}

}  // namespace vek
