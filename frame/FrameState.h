#pragma once
// The program-wide state every frame module reads and changes. One per process, owned
// here; tests start each case from a fresh one with ResetFrameState().
#include <QString>
#include <QtGlobal>

namespace vek {

class MainForm;

// The pending runtime error that a runtime report names ("Projekt:", "Fel:").
struct PendingError {
  int number = 0;
  QString source;
  QString description;
};

struct FrameState {
  // Names, drives and captions.
  QString programName;      // 8, blank-padded, upper case
  QString systemDrive;      // "C:"
  QString driveLetter;      // "C"
  QString programCaption;   // design caption · NOLT · version date

  // Text constants.
  QString separator;        // blank, middle dot, blank
  QString paragraphBreak;   // CR LF CR LF
  QString lineBreak;        // CR LF
  QString quote;
  QString middleDot;
  QString dash;
  QString underscore;
  QString longDash;         // code 151 of the code page
  QString zeroText;
  int maxValue = 32765;

  // Idle timer.
  int idleLimit = 240;
  int idleCounter = 0;

  // Flags.
  short focusTextLock = 1;
  short lockOwnerMark = 0;
  short abortFlag = 0;
  short normalEndFlag = 0;
  short waitMode = 0;
  short functionRunning = 0;
  // On while the package grid's rows are cleared and no row was added since; the abort
  // and its clearing turn it off.
  short gridCleared = 0;
  QString startedProperly = "N";
  // Set by the focus handlers of the leave buttons and of an [OK] button; a second form
  // keeps them aside while it is open.
  short exitFocusFlag = 0;
  short okFocusFlag = 0;

  // Messages and status line.
  QString savedStatusText;
  QString lastMessageText;
  QString reportText;
  short messageLevel = 0;
  short messageAnswer = 0;
  PendingError pendingError;

  // Size the resize handler puts the main form back to (twips).
  int rememberedHeight = 0;
  int rememberedWidth = 0;

  // Date and time stamps.
  QString dateText;    // YYYY-MM-DD
  QString timeText;    // HH:MM:SS
  QString dateDigits;  // YYYYMMDD
  QString timeDigits;  // HHMMSS
  QString year, month, day, hour, minute;

  bool fileSystemCreated = false;

  // Colours that the J/N and code checks give the caller (0x00BBGGRR).
  quint32 answerForeColor = 0;
  quint32 answerBackColor = 0;

  // The one-line text that DATAFILE reads and writes.
  QString dataLine;

  // Clipboard failures the emergency stop met in this run (the second one ends it).
  int stopClipboardFailures = 0;

  // The program's main form; the frame enables, colours and captions it.
  MainForm* master = nullptr;
};

FrameState& Frame();

// Fresh state for a test: FrameState and every other program-wide record of the frame
// (settings, hand-over record, ...) back to their start values, no main form; then every
// reset registered with OnFrameReset (the record modules' program-wide records).
void ResetFrameState();

// Adds a reset that ResetFrameState() runs after its own; layers above the frame register
// theirs here, since the frame cannot name them.
void OnFrameReset(void (*reset)());

}  // namespace vek
