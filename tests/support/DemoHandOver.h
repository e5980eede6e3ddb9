#pragma once
// The hand-over file that starts a program on the demo workstation, as the program before it
// writes it: the demo user of the demo company, the parameter fitted to its 60 places.
#include <QString>

#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::test {

// The status of the write (0 when written).
inline short HandDemoOver(const QString& program, const QString& parameter, const QString& from = QString(),
                          const QString& returnTo = QString()) {
  LinkAreaRecord& r = LinkArea();
  r.programToStart = program;
  if (!from.isNull()) r.callingProgram = from;
  if (!returnTo.isNull()) r.returnToProgram = returnTo;
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit(parameter, 60);
  short status = 0;
  LINKAREA_Write(status);
  return status;
}

}  // namespace vek::test
