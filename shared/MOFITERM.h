#pragma once
// The Incoterm list of a delivery-details form (`CboTerm` of the main form) from the
// shipping-code register, and the lookup of one Incoterm into that field.
#include <QString>

namespace vek {

// On the channel (MOF-DATA.BTR): the list holds every "ICT" code in key order, each entry the
// code, a blank and the 20-character name; count := entries. None: the level-2 message naming
// MOF-I03. A text the field shows is kept.
void MOFITERM_FillIncotermList(short channel, int& count);
// The code (upper-cased, one character; given back so) looked up: found, the field shows its
// list entry, status 0; missing, the register's message, the field empty, status 1.
void MOFITERM_ReadIncoterm(short channel, QString& code, short& status);

}  // namespace vek
