#pragma once
// The hand-over record LINKAREA.DAT: six CR LF lines at fixed columns, written by the
// program that goes on and read (then deleted) by the program it starts.
#include <QString>

namespace vek {

struct LinkAreaRecord {
  QString handOverDate;     // 10
  QString handOverTime;     // 8
  QString callingProgram;   // 8
  QString programToStart;   // 8
  QString makerText;        // 30
  QString systemCodeCopy1;  // 3
  QString line2Flag;        // 1
  QString systemCode;       // 3
  QString userSignature;    // 4
  QString systemDescription;  // 30
  QString helpTextSwitch;   // 1
  QString systemCodeCopy2;  // 3
  QString companyCode;      // 3
  QString parameter;        // 60
  QString parameterKind;    // 1
  QString systemCodeCopy3;  // 3
  QString returnCode;       // 1
  QString freeText;         // any length
  QString homeProgram;      // 8
  QString extraParameter;   // any length, no "/"
  short whole1 = 0;
  short whole2 = 0;
  float single1 = 0;
  float single2 = 0;
  double double1 = 0;
  double double2 = 0;
  QString char1 = " ";
  QString char2 = " ";
  QString returnToProgram;  // 8
  QString line6Code;        // 3

  // Copies made right after reading, so that a program can hand back what it received.
  QString keptParameter;
  QString keptExtraParameter;
  QString keptFreeText;
  QString keptLine2Flag;
  QString keptParameterKind;
  QString keptChar1;
  QString keptChar2;
};

LinkAreaRecord& LinkArea();
QString LINKAREA_Path();

void LINKAREA_Read(short& status);
void LINKAREA_Write(short& status);
void LINKAREA_WriteLines(short& status);
// The next "/"-ended value of line 4 from the scan position, blanks removed; empty
// (and the position kept) when no "/" is left.
QString LINKAREA_NextValue();
void LINKAREA_KeepReceived();
void LINKAREA_ApplySignature();
// The support report that the hand-over parameters are wrong, naming the calling program
// and the program started (line 1, 19:8 and 27:8). The caller decides what follows.
void LINKAREA_ReportBadParameters();

}  // namespace vek
