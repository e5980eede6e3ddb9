#pragma once
// What the form check fills in: the widest value of every value control of a build's main form,
// by the width of the field it shows in its record or in the code that fills it. One file per
// program folder under values/ defines WidestValues for the builds of that folder.
#include <QString>

#include "tests/programs/FormLayout/FormCheck.h"

namespace vek::test {

FormValues WidestValues(const QString& build);
// The same for a program's second form, where the check builds one.
FormValues SecondFormValues();

void BlankRecordBuffer();

// The width of a record field as its layout gives it: a record unpacked from a blank buffer
// holds each field as that many blanks. Give the record module's Unpack and record.
template <class Record>
int Width(void (*unpack)(), Record& (*record)(), QString Record::*field) {
  BlankRecordBuffer();
  unpack();
  return int((record().*field).size());
}

}  // namespace vek::test
