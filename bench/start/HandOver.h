#pragma once
// The hand-over file a program's start reads, as its calling program writes it: the menu's (as
// the outside start writes it) with the calling program's changes. Ends the run when it cannot
// be written: a start from a wrong hand-over would time something else.
#include <QString>
#include <string>

#include "bench/FormBench.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::bench {

// from "UPPSTART": the outside start of the menu. kind: the hand-over's parameter kind (the store
// of the package stock query).
inline void WriteHandOver(const char* program, const char* from, const char* parameter, const char* extra = "",
                          const char* kind = "") {
  ResetFrameState();
  QString error;
  if (!demo::WriteMenuHandOver(&error)) Fail(error);
  if (std::string(from) != "UPPSTART") {
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = from;
    r.programToStart = program;
    r.parameter = Fit(QString(parameter), 60);
    r.extraParameter = extra;
    if (*kind) r.parameterKind = kind;
    short status = 0;
    LINKAREA_Write(status);
    if (status != 0) Fail(QString("the hand-over to %1 cannot be written").arg(program));
  }
  ResetFrameState();
}

}  // namespace vek::bench
