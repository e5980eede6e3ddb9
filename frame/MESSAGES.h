#pragma once
// Messages the entry forms share beyond the frame's own reports.
#include <QString>

namespace vek {

// Enter in a field that must not stay empty: a level-2 message; returns when it is closed.
void MESSAGES_ShowMandatoryField();
// Enter on a code shorter than its register asks: a level-2 message naming the length (the
// length text without its blanks); returns when it is closed.
void MESSAGES_ShowMaxLengthMessage(const QString& lengthText);
// The company record does not allow the running program: a level-2 message naming it.
void MESSAGES_ShowCompanyNotAuthorised();

}  // namespace vek
