#pragma once
// The customer identity on a main form, each part as far as the company uses it: the labels
// LedLdkod/LblLdkod, LedKgrpp/LblKgrpp, LedKnrid/LblKnrid and LblKnamn, found by name.
#include <QString>

namespace vek {

// The width the last label took (twips); kept for the run, a refused count leaves it.
short& YAFVLGID_Width();

void YAFVLGID_ShowCustomerIdentity(const QString& country, const QString& group, const QString& identity,
                                   const QString& name);
void YAFVLGID_ClearCustomerIdentity();

}  // namespace vek
