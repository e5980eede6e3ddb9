/*
 * Turns the 40-character text in the hand-over record into at most five rows, each filled from the
 * specification head and the note head on file. Form_Load puts the numbers in chosenSpec and
 * chosenNote and lets VEK00301_ReadSelection fill the row; a click on a row repeats that read and
 * goes on to the contract, call-off and customer. VEK00301_ReadSelection leaves contractNumber and
 * callOffNumber behind for VEK00301_ShowDeliveryParties, so the two must run in that order. Both
 * ways out write the hand-over record, close the files and start another program.
 */
#include "programs/VEK00301/MASTER.h"

#include <QEvent>
#include <QFont>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/LANDSFIL.h"
#include "shared/TouchForm.h"

namespace vek::VEK00301 {

namespace {

using namespace touch;

// These values are in blue-green-red order: 0x000080 has its 80 in the red byte, 0x800000 in the
// blue one.
constexpr quint32 kGreen = 0x00C000;     // call-off flag J
constexpr quint32 kDarkRed = 0x000080;   // call-off flag N
constexpr quint32 kNavy = 0x800000;      // another value

QString U(const char* text) { return QString::fromUtf8(text); }

// A null name is for captions that no code needs to find again. The parent owns the label. Without
// autofill Qt would not paint the palette background of a child label, and the row colours would
// not show.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  l->setFont(QFont("Arial", 11, QFont::Bold));
  l->setAutoFillBackground(true);
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

}  // namespace

MASTER::MASTER() : MainForm("VEK00301", 12000, 9000) {
  RubText = MakeLabel(this, "RubText", U("SelekteringsVal VirkesExpedition!"), 180, 60, 7000, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  Label24 = MakeLabel(this, "Label24", U("Företag:"), 180, 600, 1200, 350);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1400, 600, 600, 350);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 2100, 600, 4500, 350);
  MakeLabel(this, nullptr, "Selekteringar:", 180, 1050, 1900, 350);
  LblIndex = MakeLabel(this, "LblIndex", QString(), 2100, 1050, 600, 350);
  MakeLabel(this, nullptr, "Selekterat   :", 180, 1500, 1900, 350);
  // Rows are 520 twips apart and the buttons 460 high, so row 5 starts at 3580 with a gap of 60
  // above it. The lambda copies i; a reference would dangle after the loop.
  for (int i = 1; i <= 5; ++i) {
    const int top = 1500 + (i - 1) * 520;
    CmdVal[i] = new QPushButton(QString("[%1]").arg(i), this);
    CmdVal[i]->setObjectName(QString("CmdVal_%1").arg(i));
    CmdVal[i]->setFont(QFont("Arial", 14, QFont::Bold));
    SetTwipsGeometry(CmdVal[i], 2100, top, 700, 460);
    connect(CmdVal[i], &QPushButton::clicked, this, [this, i] { CmdVal_Click(i); });
    LblVal[i] = MakeLabel(this, qPrintable(QString("LblVal_%1").arg(i)), QString(), 2900, top + 40, 4200, 380);
    LblVal[i]->setFont(QFont("Courier New", 11, QFont::Bold));
  }
  // Each row holds the address of a member pointer, so the loop below can create the label and
  // store it in the right member.
  const struct {
    const char* caption;
    QLabel** label;
    const char* name;
  } parties[] = {{"Landskod:", &LblKoden, "LblKoden"}, {"Grupp:", &LblGrupp, "LblGrupp"},
                 {"Kund:", &LblIdent, "LblIdent"},     {"Namn:", &LblKnamn, "LblKnamn"},
                 {"Kontrakt:", &LblKtnmr, "LblKtnmr"}, {"Avropskod:", &LblAvrop, "LblAvrop"},
                 {"Arbetsnamn:", &LblAnamn, "LblAnamn"}, {"Avrop:", &LblArnmr, "LblArnmr"},
                 {"Vecka:", &LblVecka, "LblVecka"}};
  // Used with 3000 taken off: the first row lies at 1200 and each row adds 420. The customer name
  // adds 380 more, so its caption is at 2460, its label at 2840 and the contract row at 3260.
  int top = 4200;
  for (const auto& p : parties) {
    MakeLabel(this, nullptr, p.caption, 7400, top - 3000, 1500, 350);
    if (p.label == &LblKnamn) {
      // A name of 30 characters needs a row of its own, from the captions' edge.
      top += 380;
      *p.label = MakeLabel(this, p.name, QString(), 7400, top - 3000, 4500, 350);
      (*p.label)->setFont(QFont("Arial", 10, QFont::Bold));
    } else {
      *p.label = MakeLabel(this, p.name, QString(), 8900, top - 3000, 2800, 350);
    }
    top += 420;
  }
  LblDatum = MakeLabel(this, "LblDatum", QString(), 8900, top - 3000, 2800, 350);
  Label18 = MakeLabel(this, "Label18", U("Tryck [1] till [5] för SelekteringsValen! (Endast ValBara är aktiva)"), 180,
                      4300, 7200, 350);
  Label22 = MakeLabel(this, "Label22", U("Notera att Specifikationen/Följesedeln är rätt!"), 180, 4700, 7200, 350);
  CmdExit->setText(U("ÅTER"));
  CreateIdleTimer(10200, 6900);
  // [ÅTER] lies over the label's lower part: the count stands at its top, where the old toolkit
  // drew a label's text.
  LblWaits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
}

// Each step runs only if the status is still 0, since the later ones need the earlier: the company
// is read on channel 1, which VEK00301_OpenFiles opens. A failure goes back to VEK00300 through
// CmdExit_Click.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00301_ResetForm();
  status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00301_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(1, status);
  if (status == 0) {
    short read = 0;
    LANDSFIL_ReadLanguages(read);
    if (read == 1) status = 1;  // a missing language file (2) does not stop the start
  }
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  const LinkAreaRecord& r = LinkArea();
  LblIndex->setText(Stripped(QString::number(r.whole1)));
  const QString text = Fit(r.extraParameter, 40);
  // p walks the five positions, k counts the filled ones, so gaps close up: with positions 1 and 3
  // filled, the picks land in slots 1 and 2 and k ends at 2.
  int k = 0;
  for (int p = 1; p <= 5; ++p) {
    const QString part = text.mid(8 * (p - 1), 8);
    if (TrimBlanks(part).isEmpty()) continue;
    ++k;
    selection[k] = part;
    chosenSpec = part.left(6);
    chosenNote = part.right(2);
    labelColor = color::kWhite;
    short read = 0;
    // One selection that cannot be read ends the whole form; its button is enabled only after a
    // good read.
    VEK00301_ReadSelection(k, read);
    if (read != 0) {
      CmdExit_Click();
      return;
    }
    Enable(CmdVal[k], kLightGrey);
  }
  filledSlots = k;
  activateWindow();
  AUTOLOAD_EndBusy();
}

void MASTER::VEK00301_ResetForm() {
  TidVisa->setInterval(1000);
  VEK00301_DisableButtons();
  VEK00301_ClearSlots();
}

// Empty slots hold 8 blanks, the same width as a filled one, so cutting 6 from the left and 2 from
// the right fits both.
void MASTER::VEK00301_ClearSlots() {
  for (int i = 1; i <= 5; ++i) {
    LblVal[i]->clear();
    SetBackColor(LblVal[i], kLightGrey);
    selection[i] = QString(8, QChar(' '));
  }
  LblIndex->clear();
}

void MASTER::VEK00301_DisableButtons() {
  Disable(CmdExit, color::kGrey);
  for (int i = 1; i <= 5; ++i) Disable(CmdVal[i], color::kGrey);
  TidVisa->stop();
}

// The channel numbers must match those in the reads: 3 and 4 in VEK00301_ReadSelection, 5 to 8 in
// VEK00301_ShowDeliveryParties.
void MASTER::VEK00301_OpenFiles(short& result) {
  static const ChannelFile files[] = {{1, SYS_FRTG_Open}, {3, QEM_LSHD_Open}, {4, QEM_FSHD_Open}, {5, QEM_KTHD_Open},
                                      {6, QEM_ARHD_Open}, {7, YAF_KUND_Open}, {8, YAF_XTRA_Open}};
  OpenChannels(files, result);
}

// Expects chosenSpec, chosenNote and labelColor to be set. For company 001, specification 004711
// and note 02 the keys are "001S004711" and "001S00471102". A failed read returns before the row
// is touched, so it keeps its old text and colour.
void MASTER::VEK00301_ReadSelection(int slot, short& result) {
  const QString company = Fit(SysFrtg().companyCode, 3);
  BTRSUBIO_Read(company + "S" + chosenSpec, 3, 0, 1, result);
  if (result > 0) return;
  QEM_LSHD_Unpack();
  BTRSUBIO_Read(company + "S" + chosenSpec + chosenNote, 4, 0, 1, result);
  if (result > 0) return;
  QEM_FSHD_Unpack();
  const DeliveryNoteHeadRecord& h = QemFshd();
  contractNumber = Fit(h.contractNumber, 6);
  callOffNumber = Fit(h.callOffNumber, 3);
  LblVal[slot]->setText(Fit(h.specNumber, 6) + " " + Fit(h.noteNumber, 2) + " " + Fit(h.registrationDate, 8) + " " +
                        contractNumber + " " + callOffNumber);
  SetBackColor(LblVal[slot], labelColor);
  result = 0;
}

void MASTER::VEK00301_ShowDeliveryParties(short& result) {
  const QString company = Fit(SysFrtg().companyCode, 3);
  BTRSUBIO_Read(company + "K" + contractNumber, 5, 0, 1, result);
  if (result > 0) return;
  QEM_KTHD_Unpack();
  const ContractHeadRecord& c = QemKthd();
  countryCode = Fit(c.customerCountry, 2);
  groupCode = Fit(c.customerGroup, 3);
  customerIdentity = Fit(c.customerIdentity, 15);
  LblKoden->setText(countryCode);
  LblGrupp->setText(groupCode);
  LblIdent->setText(customerIdentity);
  LblAnamn->setText(c.buyerReference);
  LblAvrop->setText(c.callOffFlag);
  LblDatum->setText(c.contractDate);
  QString flag = LblAvrop->text();
  TESTNEJA_CheckYesNo(flag, result);
  SetBackColor(LblAvrop, flag == "J" ? kGreen : flag == "N" ? kDarkRed : kNavy);
  SetForeColor(LblAvrop, color::kWhite);
  // Only a contract with flag J has a call-off record to read, keyed by contract and call-off
  // number; otherwise the two call-off labels are greyed.
  if (Fit(c.callOffFlag, 1) == "J") {
    BTRSUBIO_Read(company + "A" + contractNumber + callOffNumber, 6, 0, 1, result);
    if (result > 0) return;
    QEM_ARHD_Unpack();
    LblVecka->setText(QemArhd().callOffValue);
  } else {
    SetBackColor(LblArnmr, kPaleGrey);
    SetBackColor(LblVecka, kPaleGrey);
  }
  YAFLKIXP_ReadCustomerAndExtra(7, 8, countryCode, groupCode, customerIdentity, result);
  if (result > 0) return;
  const CustomerRecord& k = YafKund();
  customerName = Fit(k.name, 30);
  languageCode = Fit(k.languageCode, 1);
  LblKnamn->setText(customerName);
  FrameState& f = Frame();
  // A blocked customer brings a message but does not stop the choice: the method still ends with
  // result 0.
  if (k.status == "S") {
    AUTOMORE_ShowMessage(U("Angiven KUND-identitet '") + Stripped(customerIdentity) + U("' spärrad!") +
                             f.paragraphBreak + U("SPÄRR-datum: ") + Fit(k.blockDate, 8),
                         2);
  }
  // One-character text comparison: with a highest code text ending in 5, "3" passes, while "7" and
  // a blank are reported. The report does not change the result either.
  if (languageCode > Languages().highestCodeText.right(1) || languageCode < "0") {
    LANDSFIL_ReportBadLanguageCode(Stripped(countryCode + groupCode + customerIdentity), "YAF", "KUND", languageCode);
  }
  result = 0;
}

void MASTER::CmdVal_Click(int index) {
  if (index < 1 || index > 5) return;
  labelColor = color::kYellow;
  chosenSpec = selection[index].left(6);
  chosenNote = selection[index].right(2);
  short result = 0;
  VEK00301_ReadSelection(index, result);
  if (result != 0) return;
  VEK00301_ShowDeliveryParties(result);
  if (result != 0) return;
  // programToStart is left as it came in the record, unlike in CmdExit_Click, so the record itself
  // decides which program follows. The slot number is handed over twice, as a number and as text.
  LinkAreaRecord& r = LinkArea();
  r.parameter = Fit(chosenSpec + chosenNote, 60);
  r.whole2 = static_cast<short>(index);
  r.systemCode = "VEK";
  r.parameterKind = QString::number(index);
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

void MASTER::CmdExit_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("VEK00300");
  f.idleCounter = 0;
  TidVisa->start();
}

// Form_Load also comes here when a start step fails, so perhaps not all channels are open at this
// point.
void MASTER::CmdExit_Click() {
  VEK00301_DisableButtons();
  LinkAreaRecord& r = LinkArea();
  r.systemCode = "VEK";
  r.programToStart = "VEK00300";
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

}  // namespace vek::VEK00301
