/*
 * Puts text on the application's clipboard and reads it back, with a process-wide switch that
 * makes writes fail while reads go on working.
 */
#include "frame/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vek {
namespace {
bool& Failing() {
  static bool failing = false;
  return failing;
}
}  // namespace

bool Clipboard_SetText(const QString& text) {
  if (Failing()) return false;
  QClipboard* cb = QGuiApplication::clipboard();
  if (!cb) return false;
  cb->clear();
  cb->setText(text);
  return true;
}

QString Clipboard_Text() {
  QClipboard* cb = QGuiApplication::clipboard();
  return cb ? cb->text() : QString();
}

void Clipboard_SetFailing(bool failing) { Failing() = failing; }

}  // namespace vek
