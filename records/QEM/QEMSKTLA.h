#pragma once
// The 15 length classes of the contract-position distribution in QemKtlf(), as the
// contract-side linking looks at them, and the class a fixed-length package falls into.
#include <QString>
#include <array>

#include "records/QEM/QEM_KTLF.h"

namespace vek {

struct ContractClassTables {
  std::array<QString, kLengthClassCount> classes;  // class i in classes[i - 1], 9 characters
  std::array<QString, kLengthClassCount> values;   // class i in values[i - 1], 8 characters
};

// The tables of this program; they keep what was loaded last.
ContractClassTables& QemsKtla();

// Class table i := class quantity i of QemKtlf(), value table i := its value i (blanks after a
// missing distribution, which the reader has cleared).
void QEMSKTLA_LoadClasses();

// The class (two digits, "00" none) of a package with a fixed length (421:4): when the
// package has one (above 0), the contract position's fixed length (QemKtpd(), 210:4) is
// another and the last contract distribution read was found (QEMLKTLF_Found() 2), the
// first class i whose slot 3i - 2 holds that length (both as 4-character text) and whose
// class quantity is above 0. The length slots are the program's (WUTLFTAB).
void QEMSKTLA_FindFixedLengthClass(const QString& packageFixedLength, QString& lengthClass);

}  // namespace vek
