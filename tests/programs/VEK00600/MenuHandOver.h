#pragma once
// The hand-over file the menu writes when it starts the invoice selection (VEK00600, or its
// contract build VEK00700) for company 001; the record in memory is emptied after, as a
// program's start finds it.
#include <QString>
#include <gtest/gtest.h>

#include "frame/LINKAREA.h"

namespace vek::test {

inline void HandOverFromMenu(const QString& program) {
  LinkAreaRecord& r = LinkArea();
  r.callingProgram = "VEK00000";
  r.programToStart = program;
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = QString(60, QChar(' '));
  r.returnCode = " ";
  r.homeProgram = "VEK00000";
  r.returnToProgram = "VEK00000";
  short status = 0;
  LINKAREA_Write(status);
  EXPECT_EQ(status, 0);
  LinkArea() = LinkAreaRecord();
}

}  // namespace vek::test
