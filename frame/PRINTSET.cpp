/*
 * Reads the printer table, lets the user choose a printer and drives a print page by page, sharing
 * its state through the objects behind PrinterSlots and Printing, the printer object and the
 * frame's flags. A print goes through PRINTSET_AssignPrinter and PRINTSET_BeginDocument, then the
 * page, line and position steps, and ends in PRINTSET_EndDocument, which hands over, reports and
 * clears the counters. Steps answer through status: 0 to go on, 1 to stop. Counting steps let
 * events in, so an abort can arrive in the middle of a run; it only sets flags, which later steps
 * test.
 */
#include "frame/PRINTSET.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtGlobal>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/OPENFILE.h"
#include "platform/Numbers.h"
#include "platform/printer/Printer.h"

namespace vek {
namespace {

constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kLightGrey = 0xEBEBEB;
constexpr short kMaxPages = 999;
constexpr short kMaxLines = 99;
// SKRIVARE.DAT: 15 slots, with room for blank and repeated lines; a longer file is no
// printer table.
constexpr int kMaxTableLines = 100;
// PrintState starts with a margin of 0; this value gets in through PRINTSET_ResetCounters, which a
// successful printer assignment calls before the document begins.
constexpr short kBottomMargin = 175;
// The runtime's number for a failing printer.
constexpr int kPrinterErrorNumber = 482;

QComboBox* Combo() { return MainControl<QComboBox>("CboPrnt"); }
QString ComboText() { return Combo() ? Combo()->currentText() : QString(); }

void SetButton(const char* name, bool enabled, quint32 backColor) {
  if (QPushButton* b = MainControl<QPushButton>(name)) {
    b->setEnabled(enabled);
    SetBackColor(b, backColor);
  }
}

// Disabling the form disables its child controls too, [AvBryt] included, so a path that turns it
// off has to turn it on again before it returns.
void EnableMaster(bool on) {
  if (MainForm* m = Frame().master) m->setEnabled(on);
}

QString Digits(int n) { return Str(n).remove(' '); }

// Clamps instead of wrapping: 40000 becomes 32767, where a plain cast would give a negative
// number.
short ToShort(long value) { return short(qBound(-32768L, value, 32767L)); }

// Printer names match with every blank removed and in upper case.
QString PrinterKey(const QString& name) { return QString(name).remove(' ').toUpper(); }

// Shows a name in CboPrnt; the list follows to a matching printer, so that stepping
// goes on from there.
void ShowInCombo(const QString& name) {
  QComboBox* c = Combo();
  if (!c) return;
  const QString key = PrinterKey(name);
  for (int i = 0; i < c->count(); ++i) {
    if (PrinterKey(c->itemText(i)) == key) {
      c->setCurrentIndex(i);
      break;
    }
  }
  // Comes after the loop because setCurrentIndex puts the item's own text in the edit field. A
  // name without a match is still shown, while the index stays where it was.
  if (c->isEditable()) c->setEditText(name);
}

// A failing printer operation becomes the pending error that the runtime report names.
void TakePrinterError() {
  Printer& p = ThePrinter();
  // Without a printer error the frame's pending error is left alone. A taken error is cleared, so
  // that a later report does not name it again.
  if (p.LastError().isEmpty()) return;
  Frame().pendingError = {kPrinterErrorNumber, Frame().programName.trimmed(), p.LastError()};
  p.ClearError();
}

// Marks the document as stopped for its end report. Stopping does not look at this mark, so a
// caller must heed status; later steps refuse by themselves only when abortFlag or aborted is set.
void Refuse(short& status) {
  status = 1;
  Printing().stopped = 1;
}

// The print steps stop on the frame's abort flag and on a confirmed [AvBryt] alike.
bool Stopping() { return Frame().abortFlag == 1 || Printing().aborted == 1; }

}  // namespace

PrinterTable& PrinterSlots() {
  static PrinterTable table;
  return table;
}

PrintState& Printing() {
  static PrintState state;
  return state;
}

void ResetPrinting() {
  PrinterSlots() = PrinterTable();
  Printing() = PrintState();
  ThePrinter().Reset();
}

// Leaves the controls locked on every path; the caller unlocks them. The slots are emptied before
// the open, so a failed open leaves no old names, while an error further down keeps the slots read
// so far.
void PRINTSET_ReadPrinterTable(short& status) {
  status = 0;
  PRINTSET_LockControls();
  PrinterTable& table = PrinterSlots();
  for (QString& name : table.names) name.clear();

  const FrameState& f = Frame();
  const QString path = f.systemDrive + "\\WINNOLT\\SYSTEM\\SKRIVARE.DAT";
  OPENFILE_Open(1, "R", path, status);
  if (status == 1) return;
  // The program of this name goes on past bad lines, with a message for each, so that a damaged
  // table can still be loaded there. Elsewhere the first bad line ends the reading with status 1.
  const bool tableProgram = f.programName.trimmed() == "SKRIVARE";

  QString line;
  for (int lines = 1; !OPENFILE_AtEnd(1); ++lines) {
    // The end of the file is tested first, so a file of exactly 100 lines passes and only a 101st
    // is refused. The pending error is set by hand because no read has failed that could have
    // named one.
    const bool tooMany = lines > kMaxTableLines;
    if (tooMany) Frame().pendingError = {9, f.programName.trimmed(), "Subscript out of range"};
    if (tooMany || !OPENFILE_ReadLine(1, line)) {
      OPENFILE_ReportReadError(path, "PRINTSET", status);
      OPENFILE_Close(1);
      return;
    }
    // A line needs its two-character prefix and at least three characters of name: "01AB" is
    // skipped without a message, as a blank line is, and its slot stays empty.
    if (line.size() < 5) continue;
    const QString prefix = line.left(2);
    // A prefix can pass the text comparison without being a slot number ("0A").
    const double number = Val(prefix);
    const bool slotNumber = number >= 1 && number <= 15 && number == int(number);
    // Both tests are needed: the text comparison refuses "7 ", which sorts after "15", and the
    // number test refuses what merely sorts between the limits.
    if (prefix < "01" || prefix > "15" || !slotNumber) {
      AUTOMORE_ShowMessage("Filen '" + path +
                               QString::fromUtf8("' måste UPPDATERAS via TAV-menyns SKRIVARE-program!") +
                               f.paragraphBreak + "Data: " + OPENFILE_ShownLine(line),
                           2);
      if (tableProgram) continue;
      OPENFILE_Close(1);
      status = 1;
      return;
    }
    // "03LASER A" puts "LASER A" in slot 3, which is names[2]. A repeated slot number overwrites
    // the earlier name.
    table.Slot(int(number)) = line.mid(2);
  }
  OPENFILE_Close(1);
  status = 0;
}

// The list in CboPrnt is replaced only on success; both failures leave its old entries. When the
// query itself fails, printerCount also keeps its former value, and that is the number the message
// shows.
void PRINTSET_ListPrinters(short& status) {
  FrameState& f = Frame();
  PrintState& s = Printing();
  QStringList names;
  if (!ThePrinter().Installed(names)) {
    TakePrinterError();
    AUTOMORE_ReportRuntimeError(QString::fromUtf8("Tilldela VAL av SKRIVARE kan EJ utföras!") + f.paragraphBreak +
                                "SKRIVAR-antal:" + Str(s.printerCount) + f.separator + "Modulen: PRINTSET");
    status = 1;
    return;
  }
  if (names.isEmpty()) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Inga SKRIVARE finns INSTALLERADE för ARBETS-stationen!") +
                             f.paragraphBreak + QString::fromUtf8("Utför INSTALLATION av SKRIVARE via WINDOWS-funktion!"),
                         3);
    s.printerCount = 0;
    status = 1;
    return;
  }
  s.printerCount = ToShort(names.size());
  f.abortFlag = 0;
  status = 0;
  if (QComboBox* c = Combo()) {
    c->clear();
    c->addItems(names);
  }
  // LblLine is borrowed to show the number of printers for a moment and then emptied, since a
  // running print counts its lines there.
  SetMainLabel("LblLine", Digits(s.printerCount));
  AUTOMORE_Wait(1);
  SetMainLabel("LblLine", QString());
}

void PRINTSET_SelectSlot(short slot) {
  PRINTSET_LockControls();
  if (slot < 1 || slot > 15) {
    const FrameState& f = Frame();
    AUTOMORE_ReportError(QString::fromUtf8("Angiven KOD för VAL av SKRIVARE får FELAKTIG parameter!") +
                         f.paragraphBreak + "SKRIVAR-valet:" + Str(slot) + f.separator + "Modulen: PRINTSET");
  } else {
    ShowInCombo(PrinterSlots().Slot(slot));
  }
  // Kept even when out of range, so PRINTSET_RejectTypedPrinter tests the range again before it
  // uses the slot as an index.
  Printing().chosenSlot = slot;
}

void PRINTSET_PromptPrinterChoice(const QString& word) {
  FrameState& f = Frame();
  f.savedStatusText = QString::fromUtf8("Välj SKRIVARE med [UPP]/[NER] för ") + word + "-utskrift!";
  AUTOMORE_RestoreStatusLine();
  SetBackColor(Combo(), color::kYellow);
  f.idleCounter = 0;
  SetButton("CmdKlar", false, color::kGrey);
}

void PRINTSET_RejectTypedPrinter() {
  FrameState& f = Frame();
  PRINTSET_LockControls();
  AUTOMORE_ShowMessage(QString::fromUtf8("Tillåter ENDAST att VÄLJA visade SKRIVAR-val!"), 2);
  if (f.focusTextLock == 1) {
    const short slot = Printing().chosenSlot;
    if (slot >= 1 && slot <= 15) {
      ShowInCombo(PrinterSlots().Slot(slot));
    } else if (QComboBox* c = Combo()) {
      // No valid slot to show back: the printer last stepped to, so no typed text stays.
      c->setEditText(c->currentIndex() >= 0 ? c->itemText(c->currentIndex()) : QString());
    }
  }
  // Unlocking comes before setFocus, as a disabled combo box cannot take the focus.
  PRINTSET_UnlockControls();
  f.focusTextLock = 0;
  if (QComboBox* c = Combo()) c->setFocus();
}

void PRINTSET_AssignPrinter(short& status) {
  FrameState& f = Frame();
  PrintState& s = Printing();
  PRINTSET_LockControls();
  // "Laser a" and "LASER A" both become "LASERA". The key is stored before the search, so it also
  // stands after a failed assignment.
  s.chosenPrinterKey = PrinterKey(ComboText());
  f.abortFlag = 0;
  EnableMaster(false);

  auto assignFailed = [&] {
    TakePrinterError();
    AUTOMORE_ReportRuntimeError("Angiven SKRIVARE för PRINTER kan EJ tilldelas!" + f.paragraphBreak +
                                "SKRIVAR-antal:" + Str(s.printerCount) + f.separator + "Modulen: PRINTSET");
    status = 1;
  };
  Printer& printer = ThePrinter();
  QStringList names;
  if (!printer.Installed(names)) {
    assignFailed();
  } else {
    // The first installed printer with the same key wins, and it is selected by its installed
    // name, not by the text in CboPrnt. The list is fetched anew, so a printer removed since the
    // list was shown gives no hit.
    qsizetype hit = -1;
    for (qsizetype i = 0; i < names.size() && hit < 0; ++i)
      if (PrinterKey(names[i]) == s.chosenPrinterKey) hit = i;
    if (hit < 0) {
      AUTOMORE_ShowMessage(QString::fromUtf8("Vald SKRIVARE fick EJ någon TRÄFF på INSTALLERADE skrivare!") +
                               f.paragraphBreak + QString::fromUtf8("Gör KONTROLL av SKRIVARE via SKRIVAR-programmet!"),
                           2);
      status = 1;
    } else if (!printer.Select(names[hit])) {
      assignFailed();
    } else {
      // Only a successful choice clears the counters and a former abort; after a failure they
      // stand as they were.
      PRINTSET_ResetCounters();
      status = 0;
    }
  }
  PRINTSET_UnlockControls();
  f.focusTextLock = 0;
  EnableMaster(true);
}

void PRINTSET_BeginDocument(const QString& orientation, short& status) {
  FrameState& f = Frame();
  PrintState& s = Printing();
  // Only the marks of the previous document are cleared here. The aborted flag is left, so an
  // abort given during loading is caught by the next test before the printer is touched.
  s.stopped = 0;
  s.submitted = 0;
  if (Stopping()) return Refuse(status);
  if (orientation == "S") {
    // At 1440 twips to the inch this is about 11.0 inches of height, and the landscape value below
    // about 7.6.
    s.usableHeight = 15850;
    s.orientation = Printer::kPortrait;
  } else if (orientation == "L") {
    s.usableHeight = 11000;
    s.orientation = Printer::kLandscape;
  } else {
    AUTOMORE_ReportError("Tilldelad TYP-kod '" + orientation + QString::fromUtf8("' för UTSKRIFT är EJ godkänd!"));
    return Refuse(status);
  }
  SetButton("CmdBryt", true, kLightRed);
  f.abortFlag = 0;
  status = 0;
  // Set before the printer calls, and their error returns leave it set. PRINTSET_EndDocument puts
  // it back to 0, so it is needed after a failed begin as well.
  f.functionRunning = 1;

  Printer& printer = ThePrinter();
  printer.SetProgramName(f.programName.trimmed());
  if (!printer.SetOrientation(s.orientation)) return PRINTSET_ReportPrintError("ORIENTERING", status);
  if (!printer.SetFontName("COURIER NEW")) return PRINTSET_ReportPrintError("FONTEN", status);
  if (f.waitMode == 0) AUTOMORE_BeginWaitMode();
}

// Moves the printer to a new page but counts nothing; page number, line counter and noGapFlag are
// the work of PRINTSET_CountPage.
void PRINTSET_NewPage(short& status) {
  if (Stopping()) return Refuse(status);
  if (!ThePrinter().NewPage()) return PRINTSET_ReportPrintError("SIDBYTE", status);
  PRINTSET_ReadPosition(status);
}

void PRINTSET_CountPage(short& status) {
  FrameState& f = Frame();
  PrintState& s = Printing();
  if (Stopping()) return Refuse(status);
  // Page 999 is still counted; the call for page 1000 is refused.
  if (s.pageCounter >= kMaxPages) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Önskad UTSKRIFT har MAX gällande 999 tillåtna SID-antal!") +
                             f.paragraphBreak + QString::fromUtf8("Påbörjad UTSKRIFT avbryts!"),
                         2);
    // Raised after the message: going back to wait mode behind it clears the flag.
    f.abortFlag = 1;
    return Refuse(status);
  }
  // This one runs on over all copies and serves the limit and the end report: two copies of three
  // pages give 6 here, while documentPage, put back between them, ends at 3.
  s.pageCounter += 1;
  s.documentPage += 1;
  SetMainLabel("LblPage", Digits(s.pageCounter));
  s.pageLineCounter = 0;
  s.position = 0;
  s.noGapFlag = 0;
  status = 0;
  // An abort confirmed while events run does not change the status already set; the next step that
  // tests for it refuses.
  AUTOMORE_DoEvents();
}

void PRINTSET_CountLines(short lines, short& status) {
  FrameState& f = Frame();
  PrintState& s = Printing();
  if (Stopping()) return Refuse(status);
  // Added as long so that the limit test sees the true sum and not a clamped one. With 95 lines
  // counted, 4 more give 99 and pass, 5 more give 100 and are refused; a negative count steps
  // back, at lowest to 0.
  const long value = long(s.pageLineCounter) + lines;
  s.pageLineCounter = ToShort(value);
  if (value < 0 || value > kMaxLines) {
    AUTOMORE_ShowMessage(QString::fromUtf8("För UTSKRIFT ges EJ tillåtet RAD-nummer!") + f.paragraphBreak +
                             "RAD-nummer:" + Str(double(value)),
                         2);
    f.abortFlag = 1;  // after the message, as with the page limit
    return Refuse(status);
  }
  SetMainLabel("LblLine", Digits(int(value)));
  status = 0;
  AUTOMORE_DoEvents();
  PRINTSET_ReadPosition(status);
}

void PRINTSET_PrintGapLine(const QString& boldCode, short& status) {
  PrintState& s = Printing();
  // Near the foot of the page the gap is left out silently, with status untouched. In portrait the
  // limit is 15850 - 175 = 15675: a gap is printed at 15675 but not at 15676.
  if (s.position > s.usableHeight - s.bottomMargin) return;
  s.noGapFlag = 1;
  Printer& p = ThePrinter();
  const int savedSize = qRound(p.FontSize());
  // An empty line in size 4 makes the small gap. Bold is switched after it and stays for the text
  // that follows; a code other than "F" or "T" leaves it unchanged.
  bool ok = p.SetFontSize(4) && p.Print(QString());
  if (ok && boldCode == "F") ok = p.SetFontBold(false);
  if (ok && boldCode == "T") ok = p.SetFontBold(true);
  if (ok) ok = p.SetFontSize(savedSize);
  if (!ok) return PRINTSET_ReportPrintError("TOMRAD", status);
  PRINTSET_ReadPosition(status);
}

void PRINTSET_SetPosition(short y, short& status) {
  const PrintState& s = Printing();
  // 0 and a position below the usable height are refused; a negative one passes (what is
  // printed above the page is simply not seen). The kept position stays as last read: the
  // layouts read it back when they need it, and the gap line goes by what was read.
  if (y != 0 && y <= s.usableHeight) {
    if (!ThePrinter().SetCurrentY(y)) return PRINTSET_ReportPrintError("POSITION", status);
    status = 0;
    AUTOMORE_DoEvents();
    return;
  }
  const FrameState& f = Frame();
  AUTOMORE_ShowMessage(QString::fromUtf8("För UTSKRIFT kan EJ tilldelad POSITION sättas!") + f.paragraphBreak +
                           "POSITIONS-nummer:" + Str(y),
                       2);
  Refuse(status);
}

void PRINTSET_ReadPosition(short& status) {
  status = 0;
  Printing().position = ToShort(qRound(ThePrinter().CurrentY()));
}

void PRINTSET_SubmitDocument(short& status) {
  PrintState& s = Printing();
  // A second call repeats the first outcome without handing over again, which lets
  // PRINTSET_EndDocument call this after a run already has. With no pages counted the document
  // stays at 0, not handed over.
  status = s.submitted == 2 ? 1 : 0;
  if (s.submitted != 0 || s.pageCounter <= 0) return;
  // An [AvBryt] confirmed while the print service is waited for stops the wait; one given
  // before leaves the pages printed so far to go out, as on the PDF printer.
  const bool abortedBefore = s.aborted == 1;
  const bool accepted = ThePrinter().EndDoc([abortedBefore] { return !abortedBefore && Printing().aborted == 1; });
  s.submitted = accepted ? 1 : 2;
  status = accepted ? 0 : 1;
}

void PRINTSET_EndDocument(const QString& printName, short& status) {
  FrameState& f = Frame();
  PrintState& s = Printing();
  // The hand-over comes first, while the form still takes [AvBryt].
  short submitted = 0;
  PRINTSET_SubmitDocument(submitted);
  // Stopped by [AvBryt], a limit, a refused step or a printer error: not done.
  const bool stopped = s.stopped == 1 || Stopping();
  EnableMaster(false);
  f.abortFlag = 0;
  f.functionRunning = 0;
  status = 0;
  AUTOMORE_EndWaitMode();
  PRINTSET_LockControls();

  const QString head = QString::fromUtf8("Önskad UTSKRIFT av '") + printName + "' ";
  if (s.pageCounter > 0) {
    // A failed hand-over goes before the stopped message and is the one outcome here that gives
    // status 1; a stopped print whose pages were accepted ends with 0.
    if (s.submitted == 2) {
      PRINTSET_ReportPrintError("AVSLUTA", status);
      PRINTSET_UnlockControls();
      PRINTSET_ResetCounters();
      EnableMaster(true);
      return;
    }
    const QString pages = Str(s.pageCounter) + (s.pageCounter == 1 ? " sida!" : " sidor!");
    const QString printerLine = f.paragraphBreak + "Skrivare: " + ComboText().toUpper();
    if (stopped)
      AUTOMORE_ShowMessage(head + QString::fromUtf8("är AVBRUTEN efter") + pages + printerLine, 2);
    else
      AUTOMORE_ShowMessage(head + QString::fromUtf8("är UTFÖRD med") + pages + printerLine, 1);
  } else {
    const QString printerLine = f.paragraphBreak + "Skrivare: " + ThePrinter().DeviceName().toUpper();
    if (stopped)
      AUTOMORE_ShowMessage(head + QString::fromUtf8("är AVBRUTEN och gav INGA sidor!") + printerLine, 2);
    else
      AUTOMORE_ShowMessage(head + "gav INGA sidor!" + printerLine, 1);
  }
  PRINTSET_UnlockControls();
  // Comes after the messages, which need the page count. It also clears the abort, so a following
  // PRINTSET_EndAbortedPrint finds nothing left to end.
  PRINTSET_ResetCounters();
  EnableMaster(true);
}

void PRINTSET_ReportPrintError(const QString& stepName, short& status) {
  const FrameState& f = Frame();
  // The printer's error has to be made the pending one before the runtime report, which names it.
  TakePrinterError();
  AUTOMORE_ReportRuntimeError(QString::fromUtf8("För ") + stepName + " gavs FELKOD och UTSKRIFTEN avbryts!" +
                              f.paragraphBreak + "Skrivare: " + ComboText().toUpper());
  Refuse(status);
}

// Does not end the document itself: it sets the flags, and the print run stops at its next test
// and goes on to its end. No is the preselected button, and only Yes counts as an abort.
void PRINTSET_ConfirmAbort(short& answer) {
  FrameState& f = Frame();
  f.savedStatusText = StatusText();
  SetStatusLine("Besvara VISAT meddelande!", color::kBlack, kLightRed);
  const int reply = MessageBox(QString::fromUtf8("Skall AVBRYT pågående UTSKRIFT utföras?"),
                               ThePrinter().DeviceName().toUpper(), BoxIcon::Question, BoxButtons::YesNo,
                               dialogs::kNo);
  AUTOMORE_RestoreStatusLine();
  if (reply != dialogs::kYes) {
    answer = 0;
    return;
  }
  SetButton("CmdBryt", false, color::kGrey);
  f.abortFlag = 1;
  f.waitMode = 0;
  Printing().documentStarted = 0;
  Printing().stopped = 1;
  Printing().aborted = 1;
  f.functionRunning = 0;
  answer = 1;
}

bool PRINTSET_Aborted() { return Printing().aborted == 1; }

void PRINTSET_EndAbortedPrint(const QString& printName) {
  if (Printing().aborted != 1) return;
  short status = 0;
  PRINTSET_EndDocument(printName, status);
}

// The printer choice, the number of printers, the page format, bottomReserve and noGapFlag are
// kept; the last is cleared when the next page is counted.
void PRINTSET_ResetCounters() {
  PrintState& s = Printing();
  SetMainLabel("LblPage", QString());
  SetMainLabel("LblLine", QString());
  Frame().abortFlag = 0;
  s.bottomMargin = kBottomMargin;
  s.position = 0;
  s.documentStarted = 0;
  s.pageCounter = 0;
  s.documentPage = 0;
  s.pageLineCounter = 0;
  s.stopped = 0;
  s.aborted = 0;
  s.submitted = 0;
}

// Locks are not counted: one PRINTSET_UnlockControls frees the button and the combo box however
// many locks came before. With no printers listed the combo box only changes colour and its
// enabled state is left alone, here as in the unlock.
void PRINTSET_LockControls() {
  SetButton("CmdBryt", false, color::kGrey);
  if (QComboBox* c = Combo()) {
    if (Printing().printerCount == 0) {
      SetBackColor(c, kLightGrey);
    } else {
      c->setEnabled(false);
      SetBackColor(c, color::kLightYellow);
    }
  }
  AUTOMORE_LockFocusTexts();
}

void PRINTSET_UnlockControls() {
  SetButton("CmdBryt", true, kLightRed);
  if (QComboBox* c = Combo()) {
    if (Printing().printerCount == 0) {
      SetBackColor(c, color::kDarkRed);
    } else {
      c->setEnabled(true);
      SetBackColor(c, color::kWhite);
    }
  }
}

void PRINTSET_ShowNothingToPrint() {
  AUTOMORE_ShowMessage(QString::fromUtf8("För UTSKRIFT finns EJ några POSTER att SKRIVA ut!"), 2);
}

}  // namespace vek
