#pragma once
// The short article text that delivery and invoice prints show for an article line.
#include <QString>

namespace vek {

// The 30-character text group (5) + code (20) + identity (5) becomes its parts without
// trailing blanks: up to 18 characters joined by middle dots where a group or identity is
// given, 19 or 20 joined without dots, and above 20 the identity dropped (unless the group
// is empty), so that the text stays short. A text of another length is reported at level 3
// and comes back unchanged.
void DUQKAVID_FormatArticleId(QString& articleText);

}  // namespace vek
