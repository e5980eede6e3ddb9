#pragma once
// The article buttons of the running company, loaded once while the invoice article
// programs start.
#include <QString>

namespace vek {

// Reads the company's button record on the channel (DUQ-KNPP.BTR) without a lock or a
// message and unpacks it; when there is none (or it cannot be read) every field is blank,
// so that a blank closing date tells the caller that no buttons are registered.
void DUQLKNPP_LoadButtons(short& channel);

}  // namespace vek
