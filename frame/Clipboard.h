#pragma once
// The clipboard, where reports go for the user to paste to support.
#include <QString>

namespace vek {

// Clears the clipboard and puts the text on it; false when that failed.
bool Clipboard_SetText(const QString& text);
QString Clipboard_Text();
// Tests make the clipboard fail to reach the paths that handle it.
void Clipboard_SetFailing(bool failing);

}  // namespace vek
