#pragma once
// Releasing the current package of a store from its customer (QEM-KIPR.BTR).
#include <QString>

namespace vek {

// Deletes the record of the package (key as QEMSKIPR_BuildKey); none there is status 0.
// Status 1 a wrong store letter or a failed delete (after the record layer's message).
void QEMBKIPR_ReleasePackage(short channel, const QString& store, short& status);

}  // namespace vek
