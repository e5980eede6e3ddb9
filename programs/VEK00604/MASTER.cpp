/*
 * Lets the user choose a customer invoice by number, checks its head, assigns a printer and starts
 * the printout. Form_Load reads the tables and then goes to number entry or, with a number handed
 * over, straight to VEK00604_CheckInvoiceNumber, which leads through VEK00604_AssignPrinter to
 * [OK]. The frame's focusTextLock silences the focus handlers while code changes the controls.
 * pagingTarget_ decides whether the arrows and CmdSpara work on invoices (1) or printers (2). A
 * failed start and a normal return both leave through CmdExit_Click.
 */
#include "programs/VEK00604/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <algorithm>

#include "documents/PHXA4ALL.h"
#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "frame/PROGLOAD.h"
#include "frame/READDATA.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_DATA.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTCKOD.h"
#include "frame/TESTNEJA.h"
#include "platform/FixedText.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/MOF_TEXT.h"
#include "records/MOF/READMOFS.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/SYS/READBANK.h"
#include "records/SYS/SYS_BANK.h"
#include "records/SYS/SYS_EDIH.h"
#include "records/SYS/SYS_IBAN.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "records/ZIL/ZIL_SFSH.h"
#include "shared/GETSETUP.h"
#include "shared/InvoiceRegistrationForm.h"
#include "shared/LANDSFIL.h"
#include "shared/READMAIL.h"
#include "shared/TouchForm.h"

namespace vek::VEK00604 {

using touch::MakeButton;
using touch::MakeField;
using touch::MakeLabel;
using touch::SetStatus;

using namespace entrycolor;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

constexpr quint32 kPrinterGrey = 0x808080;  // the printer list while a function runs

// Brought to three characters because it opens every file key built here: the number and prefix
// after it must start at fixed positions.
QString Company() { return Fit(LinkArea().companyCode, 3); }

}  // namespace

// The number field, invoice list, arrows, digit keys and the CmdSpara, CmdSudda and CmdExit
// buttons come from NumberEntryForm and are only moved here; the printer list and the print
// buttons are made here. Positions and sizes are in twips, 1440 to the inch.
MASTER::MASTER() : NumberEntryForm("VEK00604", 12000, 9600, false) {
  MakeInvoiceHead(this, U(" Utskrifta KundFaktura!"), RubText, CmdInfo, LblFtgid, LblFnamn, LblKoden, LblGrupp, LblIdent, LblKnamn);

  MakeLabel(this, nullptr, "Faktura:", 120, 1450, 1000, 450);
  SetTwipsGeometry(TxtNmmr, 1150, 1430, 1550, 480);
  MakeLabel(this, nullptr, U("Välj:"), 2800, 1450, 550, 450);
  // An invoice's number and date, whole, in the list's 18 points; the arrows make room.
  SetTwipsGeometry(CboNmmr, 3350, 1430, 3645, 480);
  SetTwipsGeometry(CmdUpp, 6995, 1430, 600, 480);
  SetTwipsGeometry(CmdNer, 7645, 1430, 600, 480);
  MakeLabel(this, nullptr, "Registreringstyp:", 8300, 1450, 1900);
  LblRtyp = MakeField(this, "LblRtyp", 10200, 1450, 400);

  MakeLabel(this, nullptr, "Nyutskrift:", 120, 2050, 1300);
  LblUkod = MakeField(this, "LblUkod", 1450, 2050, 400);
  MakeLabel(this, nullptr, "E-faktura:", 2000, 2050, 1200);
  LblEkod = MakeField(this, "LblEkod", 3200, 2050, 400);
  MakeLabel(this, nullptr, U("Språk:"), 3800, 2050, 800);
  LblSpkod = MakeField(this, "LblSpkod", 4600, 2050, 400);
  MakeLabel(this, nullptr, "PEFC/FSC-kod:", 5200, 2050, 1600);
  LblPfkod = MakeField(this, "LblPfkod", 6800, 2050, 400);
  MakeLabel(this, nullptr, "Certifiering:", 7400, 2050, 1400);
  LblCfkod = MakeField(this, "LblCfkod", 8800, 2050, 400);

  MakeLabel(this, nullptr, "Specifikation:", 120, 2500, 1500);
  LblLsnmr = MakeField(this, "LblLsnmr", 1650, 2500, 900);
  LblDatum = MakeField(this, "LblDatum", 2600, 2500, 1300);
  MakeLabel(this, nullptr, "Skatt:", 4100, 2500, 700);
  LblSkod = MakeField(this, "LblSkod", 4800, 2500, 350);
  LblSats = MakeField(this, "LblSats", 5200, 2500, 700);
  MakeLabel(this, nullptr, "%", 5950, 2500, 300);
  MakeLabel(this, nullptr, "Valutakurs:", 6400, 2500, 1300);
  LblKurs = MakeField(this, "LblKurs", 7700, 2500, 1100);
  LblVkod = MakeField(this, "LblVkod", 8850, 2500, 600);

  MakeLabel(this, nullptr, "GLN-kod:", 120, 2950, 1100);
  LblLkgln = MakeField(this, "LblLkgln", 1250, 2950, 500);
  LblFtgln = MakeField(this, "LblFtgln", 1800, 2950, 900);
  MakeLabel(this, nullptr, "(E-faktura)", 2750, 2950, 1300);
  MakeLabel(this, nullptr, "Bearbetas:", 4200, 2950, 1200);
  LblVisas = MakeField(this, "LblVisas", 5400, 2950, 1400);
  MakeLabel(this, nullptr, U("Lästa:"), 7000, 2950, 800);
  LblLasta = MakeField(this, "LblLasta", 7800, 2950, 900);

  MakeLabel(this, nullptr, "Utskrift:", 120, 3400, 1000);
  LblPage = MakeField(this, "LblPage", 1150, 3400, 600);
  LblLine = MakeField(this, "LblLine", 1800, 3400, 600);
  // Editable so that PagePrinters can put a line into the edit field. NoInsert and the missing
  // completer keep typed text from becoming a list entry or being completed to one.
  CboPrnt = new QComboBox(this);
  CboPrnt->setObjectName("CboPrnt");
  CboPrnt->setEditable(true);
  CboPrnt->setInsertPolicy(QComboBox::NoInsert);
  CboPrnt->setCompleter(nullptr);
  CboPrnt->setFont(QFont("Arial", 10, QFont::Bold));
  SetTwipsGeometry(CboPrnt, 2600, 3380, 5000, 400);

  MakeLabel(this, nullptr, "Utskriftskod:", 120, 3850, 1400);
  LblData0 = MakeField(this, "LblData0", 1550, 3850, 500);
  MakeLabel(this, nullptr, U("Företagslogga:"), 2200, 3850, 1600);
  LblCode1 = MakeField(this, "LblCode1", 3800, 3850, 350);
  MakeLabel(this, nullptr, "Streckkod:", 4300, 3850, 1200);
  LblCode2 = MakeField(this, "LblCode2", 5500, 3850, 350);
  LblCode3 = MakeField(this, "LblCode3", 5900, 3850, 350);
  LblCode3->hide();
  MakeLabel(this, nullptr, U("Företagsnamn:"), 6400, 3850, 1600);
  LblData1 = MakeField(this, "LblData1", 8000, 3850, 350);
  MakeLabel(this, nullptr, "Leveransadress:", 120, 4250, 1800);
  LblData2 = MakeField(this, "LblData2", 1950, 4250, 350);
  MakeLabel(this, nullptr, U("Företagsuppgifter:"), 2500, 4250, 2000);
  LblData3 = MakeField(this, "LblData3", 4500, 4250, 350);
  MakeLabel(this, nullptr, "Kopior:", 5000, 4250, 900);
  LblData4 = MakeField(this, "LblData4", 5900, 4250, 350);
  LblData5 = MakeField(this, "LblData5", 6300, 4250, 350);
  LblData5->hide();
  LblData6 = MakeField(this, "LblData6", 6700, 4250, 350);
  LblData6->hide();
  // Hidden, but wide enough for what they hold: the logo's whole path and a count.
  LblBfile = MakeField(this, "LblBfile", 7100, 4250, 3690);
  LblBfile->hide();
  LblBokat = MakeField(this, "LblBokat", 7500, 4250, 585);
  LblBokat->hide();

  MakeLabel(this, "Label15", U("Tryck [0] till [9] för FakturaNummer!"), 120, 4750, 5000);
  MakeLabel(this, "Label17", U("Tryck SkickaKnappen för att överföra KundFakturan som E-faktura!"), 120, 5100,
            8000);
  MakeLabel(this, "Label19", U("Notera om KundFakturan har uppgift om E-fakturering!"), 120, 5450, 8000);

  // Two rows of five keys, with 60 twips between keys: 7 gives column 2 and row 1, so it stands at
  // 120 + 2 * 720 = 1560 across and 5900 + 720 = 6620 down.
  for (int i = 0; i < 10; ++i) SetTwipsGeometry(CmdNmr[i], 120 + (i % 5) * 720, 5900 + (i / 5) * 720, 660, 660);
  SetTwipsGeometry(CmdSpara, 3800, 5900, 1300, 660);
  SetTwipsGeometry(CmdSudda, 3800, 6620, 1300, 660);
  CmdKlar = MakeButton(this, "CmdKlar", "OK", 5250, 5900, 1500, 660);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 5250, 6620, 1500, 660);
  CmdSand = MakeButton(this, "CmdSand", "&Skicka", 6900, 5900, 1500, 660);
  CmdExit->setText(U("ÅTER"));
  SetTwipsGeometry(CmdExit, 6900, 6620, 1500, 660);
  Command2 = MakeButton(this, "Command2", QString(), 8550, 5900, 600, 660);
  Command2->setEnabled(false);
  Command2->hide();

  LblKlara = MakeField(this, "LblKlara", 9300, 5900, 900);
  LblAntal = MakeField(this, "LblAntal", 10300, 5900, 900);
  LblIndex = MakeField(this, "LblIndex", 9300, 6300, 900);
  CreateIdleTimer(10300, 6300);
  TxtUkod = new QLineEdit(this);
  TxtUkod->setObjectName("TxtUkod");
  TxtUkod->setMaxLength(1);
  TxtUkod->hide();

  // The frame's paging knows only the invoice list.
  disconnect(CmdUpp, &QPushButton::clicked, this, nullptr);
  disconnect(CmdNer, &QPushButton::clicked, this, nullptr);
  // Has to follow the disconnects, which cut every link from the arrows' clicks to this form. Made
  // earlier, the new link would be cut too; without the cut, one click could run two handlers.
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdSand, &QPushButton::clicked, this, [this] { CmdSand_Click(); });
  // textEdited is sent for the user's typing only, not for text set by code, so paging through the
  // printers does not reach the refusal in CboPrnt_Change.
  connect(CboPrnt->lineEdit(), &QLineEdit::textEdited, this, [this] { CboPrnt_Change(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdSand, [this] { CmdSand_GotFocus(); });
  OnGotFocus(CboPrnt, [this] { CboPrnt_GotFocus(); });
  OnLostFocus(CboPrnt, [this] { CboPrnt_LostFocus(); });
  // A typed character is refused by the change handler; any other key takes the choice.
  OnKeyPress(CboPrnt, [this](QKeyEvent& key) {
    // Enter arrives as a carriage return and an arrow key without text, so both are empty after
    // trimming and go on to CboPrnt_KeyPress. The space bar does the same; a letter or digit
    // returns false here.
    if (!key.text().trimmed().isEmpty()) return false;
    CboPrnt_KeyPress();
    return true;
  });
}

// Each step runs only while status is still 0, so the first failure skips the remaining required
// steps and ends in CmdExit_Click. Settings and mail sender use status variables of their own,
// which keeps their failure from stopping the form.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00604_PrepareForm();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) {
    short settings = 0;
    GETSETUP_ReadSettings(settings);  // its report is enough: the defaults serve
    VEK00604_OpenFiles(status);
  }
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status == 0) READBANK_ReadBankAccount(kBankAccountChannel, status);
  // The hand-over parameter is brought to 60 characters first, so cutting the six positions of the
  // invoice number works for a short or empty parameter as well.
  const QString parameter = Cut(Fit(LinkArea().parameter, 60), 1, 6);
  if (status == 0) {
    SetEntryTextLocked(parameter);
    READMOFS_ReadCode(kShippingCodeChannel, "OTK", "F", status);
  }
  if (status == 0) {
    QString tableIdentity;
    WUTLFTAB_ReadLengthTable(kLengthTableChannel, tableIdentity, status);
  }
  if (status == 0) PRINTSET_ReadPrinterTable(status);
  if (status == 0) PRINTSET_ListPrinters(status);
  if (status == 0) {
    PRINTSET_SelectSlot(5);
    READDATA_ReadPrintCode("FT", kPrintCodeChannel, status);
  }
  if (status == 0) {
    LANDSFIL_ReadLanguages(status);
    if (status == 2) status = 0;  // a missing language list has had its message
  }
  if (status == 0) {
    short mail = 0;
    READMAIL_ReadMailSender(mail);  // only the e-invoice's mail needs it
  }
  if (status == 0) {
    FillListAndResetPaging();
    // The counts were set by VEK00604_ListInvoices. With neither printed nor unprinted invoices
    // there is nothing to choose and the form closes. Printed ones alone keep it open, since they
    // can be printed again by keying the number.
    if (printedCount_ == 0 && unprintedCount_ == 0) status = 1;
  }
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  activateWindow();
  AUTOMORE_DoEvents();
  // Without a number the user chooses one; with a number the check runs as if it had been keyed
  // and saved.
  if (parameter.trimmed().isEmpty()) {
    BackToNumberEntry();
    return;
  }
  SetEntryTextLocked(parameter);
  VEK00604_CheckInvoiceNumber();
}

// Leaves everything locked until Form_Load has finished: the fields are disabled, the timer is set
// to one second but stopped, and the buttons are off. The handler that next receives focus turns
// on what its step needs.
void MASTER::VEK00604_PrepareForm() {
  LinkArea().systemCode = "VEK";
  LblRtyp->setText("F");
  for (QWidget* w : {static_cast<QWidget*>(CboNmmr), static_cast<QWidget*>(TxtNmmr)}) {
    w->setEnabled(false);
    SetBackColor(w, kLightGrey);
  }
  if (TidVisa) {
    TidVisa->setInterval(1000);
    TidVisa->stop();
  }
  CmdSand->setEnabled(false);
  SetBackColor(CmdSand, color::kGrey);
  VEK00604_DisableCommands();
}

// Pairs each channel with the routine that opens its file. A record read through a channel needs
// its row here, so a new channel must be added to this table before any method uses it.
void MASTER::VEK00604_OpenFiles(short& status) {
  static const ChannelFile files[] = {
      {kCompanyChannel, SYS_FRTG_Open},
      {kInvoiceHeadChannel, QEM_FTHD_Open},
      {kCustomerChannel, YAF_KUND_Open},
      {kInvoiceSpecSumChannel, QEM_FTSP_Open},
      {kInvoiceArticleLineChannel, QEM_FTAP_Open},
      {kSpecHeadChannel, QEM_LSHD_Open},
      {kProductionOrderChannel, WUT_POHD_Open},
      {kSpecContractLinkChannel, QEM_LSKA_Open},
      {kFormTextChannel, QEM_TEXT_Open},
      {kPrintCodeChannel, SYS_DATA_Open},
      {kBankAccountChannel, SYS_BANK_Open},
      {kIbanChannel, SYS_IBAN_Open},
      {kShippingCodeChannel, MOF_DATA_Open},
      {kQualityCodeChannel, WUT_KTKD_Open},
      {kExecutionCodeChannel, WUT_UFKD_Open},
      {kVariantCodeChannel, WUT_VAKD_Open},
      {kMoistureCodeChannel, WUT_FTKD_Open},
      {kInvoiceFreeTextChannel, QEM_FKFT_Open},
      {kDeliverySpecSumChannel, QEM_LSSP_Open},
      {kSellerContactChannel, ZIL_SFSH_Open},
      {kDimensionChannel, WUT_DSNA_Open},
      {kArticleChannel, DUQ_ATKL_Open},
      {kArticleIdentityChannel, DUQ_AVID_Open},
      {kLengthTableChannel, WUT_LFID_Open},
      {kEdiSettingsChannel, SYS_EDIH_Open},
      {kCustomerExtraChannel, YAF_XTRA_Open},
      {kMarkingTextChannel, QEM_DATA_Open},
      {kMultilingualTextChannel, MOF_TEXT_Open},
  };
  OpenChannels(files, status);
}

// Keeps both counts in the members that Form_Load tests, while the returned value is the number of
// listed, that is unprinted, invoices.
int MASTER::MASTER_FillNumberList() {
  VEK00604_ListInvoices(printedCount_, unprintedCount_);
  return CboNmmr->count();
}

// Walks the company's invoice heads in key order. Contract invoices are neither counted nor
// listed, printed ones are only counted, and the rest are both counted and added to the list.
void MASTER::VEK00604_ListInvoices(int& printedCount, int& unprintedCount) {
  LblKlara->clear();
  LblAntal->clear();
  LblIndex->clear();
  printedCount = 0;
  unprintedCount = 0;
  CboNmmr->clear();
  const QString prefix = Company() + "F";
  // Six blanks sort before any digit, so the first read finds the company's lowest invoice number.
  // With company 001 the start key is 001F and six blanks, and 001F000123 could be the first hit.
  QString key = prefix + QString(6, QChar(' '));
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kInvoiceHeadChannel, 1, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    // The file also holds keys beyond this company's invoices, so the first key with another
    // prefix ends the walk just as a failed read does.
    if (!found.startsWith(prefix)) break;
    // The next read starts from the key just found. It is set ahead of the continue statements so
    // that skipped invoices are passed as well.
    key = found;
    // Unpacks into the one shared head record. Any invoice head held there before the listing is
    // overwritten, so a caller that still needs it must read it again.
    QEM_FTHD_Unpack();
    const InvoiceHeadRecord& h = QemFthd();
    if (h.contractFlag == "J") continue;
    if (h.printedFlag == "J") {
      LblKlara->setText(QString::number(++printedCount));
      continue;
    }
    LblAntal->setText(QString::number(++unprintedCount));
    // Six characters of number, a blank and eight of date give every entry the same 15-character
    // layout, with the number in front.
    CboNmmr->addItem(Fit(h.invoiceNumber, 6) + " " + Fit(h.invoiceDate, 8));
    LblIndex->setText(QString::number(CboNmmr->count()));
  }
  PHXA4ALL_SetPrintChoice(printedCount, unprintedCount);
  if (CboNmmr->count() > 0) CboNmmr->setCurrentIndex(0);
}

// Start of the number step. VEK00604_DisableCommands must come first, because it also switches off
// the pad, [ÅTER] and CmdSpara, which are turned on again below. The head fields are emptied so
// that no earlier invoice's data stands beside a new number.
void MASTER::TxtNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [ENTER] för TILLDELNING av SPECIFIKATIONS-nummer!"));
  pagingTarget_ = 1;
  Frame().idleCounter = 0;
  VEK00604_DisableCommands();
  VEK00604_EnablePad();
  EnterNumberField();
  for (QLabel* l : {LblKoden, LblGrupp, LblIdent, LblLsnmr, LblDatum, LblSkod, LblSats, LblVkod, LblKurs}) l->clear();
  SetButton(CmdSpara, true, kLightGreen);
  SetButton(CmdExit, true, color::kLightYellow);
  SetBackColor(TxtNmmr, kRed);
}

void MASTER::CboNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("FAKTURA");
  VEK00604_DisableCommands();
  EmptyEntryFields();
  SetButton(CmdExit, true, color::kLightYellow);
  SetBackColor(CboNmmr, color::kYellow);
}

void MASTER::CmdUpp_Click() {
  if (pagingTarget_ == 2) PagePrinters(-1);
  else NumberEntryForm::CmdUpp_Click();
}

void MASTER::CmdNer_Click() {
  if (pagingTarget_ == 2) PagePrinters(+1);
  else NumberEntryForm::CmdNer_Click();
}

// The printer list pages like the invoice list, its line shown as it stands.
void MASTER::PagePrinters(int step) {
  SetButton(CmdSudda, false, color::kGrey);
  if (printerPagingStarted_ == 1) printerIndex_ += step;
  else printerPagingStarted_ = 1;
  // An empty list has count 0; the inner max keeps the upper bound at 0 rather than -1, since
  // std::clamp requires that the upper bound is not below the lower one.
  printerIndex_ = std::clamp(printerIndex_, 0, std::max(CboPrnt->count() - 1, 0));
  if (printerIndex_ < CboPrnt->count()) {
    FrameState& f = Frame();
    // The earlier value is put back afterwards instead of 0, so a lock already held by a caller
    // survives the paging.
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    CboPrnt->setCurrentIndex(printerIndex_);
    CboPrnt->setEditText(CboPrnt->itemText(printerIndex_));
    f.focusTextLock = lock;
  }
  SetButton(CmdSpara, true, kLightGreen);
  CmdSpara->setFocus();
}

void MASTER::CmdNmr_Click(int index) {
  // Digits belong to the invoice number only; during the printer step a digit key has no effect.
  if (pagingTarget_ != 1) return;
  NumberEntryForm::CmdNmr_Click(index);
}

void MASTER::CmdSudda_Click() {
  VEK00604_DisableCommands();
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  if (pagingTarget_ != 1) return;
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  // Setting focus on a field that already has it raises no focus event, so the handler is then
  // called directly to prepare the entry again.
  if (TxtNmmr->hasFocus()) TxtNmmr_GotFocus();
  else TxtNmmr->setFocus();
}

// One button confirms both steps, and pagingTarget_ tells which one is open. The pad goes off
// first, which also stops the idle timer while the choice is handled.
void MASTER::CmdSpara_Click() {
  VEK00604_DisablePad();
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  if (pagingTarget_ == 2) VEK00604_AssignPrinter();
  else VEK00604_CheckInvoiceNumber();
}

// Reads the invoice and its specification, refuses what may not be printed here and shows the
// head. The focus lock is held from the start, because disabling the focused field moves the
// focus. Each refusal goes through BackToNumberEntry, which releases the lock and opens the number
// field again.
void MASTER::VEK00604_CheckInvoiceNumber() {
  FrameState& f = Frame();
  f.focusTextLock = 1;
  TxtNmmr->setEnabled(false);
  SetBackColor(TxtNmmr, color::kLightYellow);
  CboNmmr->setEnabled(false);
  SetBackColor(CboNmmr, kLightGrey);
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) SetButton(b, false, color::kGrey);
  SetPad(false);

  QString number = TxtNmmr->text();
  // The file key holds the number with leading zeros: 123 becomes 000123 before the read.
  SPARTBLT_PadLeftZeros(number, 6);
  invoiceNumber_ = number;
  SetEntryTextLocked(number);

  short result = 1;
  BTRSUBIO_Read(Company() + "F" + number, kInvoiceHeadChannel, 0, 0, result);
  if (result != 0) {
    AUTOMORE_ShowMessage("Angivet FAKTURA-nummer '" + number + "' saknas!", 2);
    SetEntryTextLocked(QString());
    BackToNumberEntry();
    return;
  }
  QEM_FTHD_Unpack();
  InvoiceHeadRecord& h = QemFthd();
  LblKoden->setText(h.countryCode);
  LblGrupp->setText(h.customerGroup);
  LblIdent->setText(h.customerIdentity);

  // Shows J for an invoice not printed before and N for one that has been, so the stored flag is
  // turned round.
  QString fresh = h.printedFlag == "N" ? "J" : "N";
  short check = 0;
  TESTNEJA_CheckYesNo(fresh, check);
  LblUkod->setText(fresh);
  // The check leaves its colours in two shared frame fields, so they must be taken before another
  // check runs.
  SetForeColor(LblUkod, f.answerForeColor);
  SetBackColor(LblUkod, f.answerBackColor);

  const QString dateLine = f.paragraphBreak + "FAKTURA-datum: " + h.invoiceDate;
  // The list leaves contract invoices out, but a keyed or handed-over number can still lead to
  // one, so it is refused here.
  if (h.contractFlag == "J") {
    AUTOMORE_ShowMessage("Angivet FAKTURA-nummer '" + number + U("' är KOPPLAD till KUND-kontrakt!") + dateLine, 2);
    BackToNumberEntry();
    return;
  }
  if (h.orderFlag == "J") {
    AUTOMORE_ShowMessage("Angivet FAKTURA-nummer '" + number + U("' är KOPPLAD till PRODUKTIONS-order!") + dateLine,
                         2);
    BackToNumberEntry();
    return;
  }
  // Unlike the two cases above, a posted invoice only gives a notice and the method goes on to the
  // printer.
  if (h.postedFlag == "J")
    AUTOMORE_ShowMessage("Angivet FAKTURA-nummer '" + number + U("' är AJOURFÖRT men UTSKRIFT kan ÄNDÅ utföras!") +
                             f.paragraphBreak + U("AJOURFÖRINGS-datum: ") + h.postingDate,
                         1);

  // Shown values only; the head is not written here.
  QString code = Fit(h.certificationCode, 1);
  QString claim = Fit(h.certificationClaim, 1);
  // An unknown code sets both values to N: a blank code with claim J shows N and N. With code N, a
  // claim other than N or J becomes N. With F, B or P the claim is shown as stored.
  if (code != "N" && code != "F" && code != "B" && code != "P") {
    code = "N";
    claim = "N";
  }
  if (code == "N" && claim != "N" && claim != "J") claim = "N";
  LblPfkod->setText(code);
  LblCfkod->setText(claim);

  BTRSUBIO_Read(Company() + "S" + Fit(h.specNumber, 6), kSpecHeadChannel, 0, 1, result);
  if (result != 0) {
    BackToNumberEntry();
    return;
  }
  QEM_LSHD_Unpack();
  const DeliverySpecHeadRecord& s = QemLshd();
  LblLsnmr->setText(s.specNumber);
  QString date;
  AUTOMORE_FormatDate(s.registrationDate, date);
  LblDatum->setText(date);
  LblSkod->setText(h.taxCode);
  LblSats->setText(h.taxRate);
  LblKurs->setText(h.exchangeRate);
  LblVkod->setText(h.currencyName);

  printerIndex_ = 0;
  printerPagingStarted_ = 0;
  VEK00604_ColourCertificationCodes();
  // Must be released before the printer is assigned. The focus handlers of the printer list and
  // [OK] return at once under the lock, and they are what enables the arrows and points them at
  // the printers.
  f.focusTextLock = 0;
  VEK00604_AssignPrinter();
}

// The field is enabled and the lock released before the focus is given: a disabled field cannot
// take focus, and under the lock TxtNmmr_GotFocus would skip its preparation.
void MASTER::BackToNumberEntry() {
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  FocusOn(TxtNmmr);
}

// Status 0 means a printer is assigned and opens [OK]; any other value puts the user in the
// printer list, from where a choice comes back to this method.
void MASTER::VEK00604_AssignPrinter() {
  short status = 1;
  PRINTSET_AssignPrinter(status);
  activateWindow();
  AUTOMORE_DoEvents();
  if (status != 0) {
    CboPrnt->setFocus();
    return;
  }
  SetButton(CmdKlar, true, kLightGreen);
  CmdKlar->setFocus();
}

// A blank value is left uncoloured. The checks get copies, so the labels keep their text, and each
// pair of colours is fetched before the second check replaces it.
void MASTER::VEK00604_ColourCertificationCodes() {
  FrameState& f = Frame();
  short status = 0;
  if (!LblPfkod->text().trimmed().isEmpty()) {
    QString code = LblPfkod->text();
    TESTCKOD_CheckCode(code, status);
    SetForeColor(LblPfkod, f.answerForeColor);
    SetBackColor(LblPfkod, f.answerBackColor);
  }
  if (!LblCfkod->text().trimmed().isEmpty()) {
    QString claim = LblCfkod->text();
    TESTNEJA_CheckYesNo(claim, status);
    SetForeColor(LblCfkod, f.answerForeColor);
    SetBackColor(LblCfkod, f.answerBackColor);
  }
}

// Also turns off [ÅTER], so a caller that leaves the user waiting must enable at least one button
// afterwards. The number field is locked only while a function runs, since the number step itself
// calls this method.
void MASTER::VEK00604_DisableCommands() {
  if (Frame().functionRunning == 1) {
    TxtNmmr->setEnabled(false);
    SetBackColor(TxtNmmr, kLightGrey);
  }
  for (QPushButton* b : {CmdKlar, CmdSand, CmdBryt, CmdExit, CmdSudda, CmdSpara, CmdUpp, CmdNer})
    SetButton(b, false, color::kGrey);
  SetPad(false);
  CboPrnt->setEnabled(false);
  SetBackColor(CboPrnt, kPrinterGrey);
}

void MASTER::VEK00604_DisablePad() {
  SetPad(false);
  if (TidVisa) TidVisa->stop();
}

// Pad and idle timer go on together here and off together in VEK00604_DisablePad, so the timer
// runs while a number is awaited.
void MASTER::VEK00604_EnablePad() {
  SetPad(true);
  if (TidVisa) TidVisa->start();
}

void MASTER::VEK00604_UnlockAfterPrint() {
  PRINTSET_UnlockControls();
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
}

void MASTER::CboPrnt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  PRINTSET_PromptPrinterChoice("FAKTURA");
  pagingTarget_ = 2;
  SetButton(CmdUpp, true, kPadGrey);
  SetButton(CmdNer, true, kPadGrey);
}

// Reached by typing only. A printer is chosen from the list, never by free text.
void MASTER::CboPrnt_Change() {
  if (Frame().focusTextLock == 1) return;
  PRINTSET_RejectTypedPrinter();
}

void MASTER::CboPrnt_KeyPress() {
  if (CboPrnt->currentText().trimmed().isEmpty()) {
    CboPrnt->setFocus();
    return;
  }
  VEK00604_AssignPrinter();
}

void MASTER::CboPrnt_LostFocus() {
  if (CboPrnt->isEnabled()) SetBackColor(CboPrnt, color::kWhite);
}

// The arrows stay on the printers, so the choice can still be changed before the start: paging
// moves to CmdSpara, which assigns the new printer and returns here.
void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowStartPrintHint("OK");
  pagingTarget_ = 2;
  SetButton(CmdUpp, true, kPadGrey);
  SetButton(CmdNer, true, kPadGrey);
}

// Stops the idle timer before printing, since its time-out would leave the form. The list is
// refilled after the run so that counts and entries follow the files. Focus ends on CmdSand if an
// e-invoice file was written, otherwise on [ÅTER].
void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  SetButton(CmdKlar, false, color::kGrey);
  rowAddition_.clear();
  if (TidVisa) TidVisa->stop();
  short status = 0;
  VEK00604_PrintInvoice(status);
  PRINTSET_EndAbortedPrint("FAKTURA");
  FillListAndResetPaging();
  VEK00604_UnlockAfterPrint();
  SetButton(CmdExit, true, color::kLightYellow);
  if (eInvoiceWritten_) {
    // The run enabled [Skicka]: the file waits to be sent.
    SetButton(CmdSand, true, kLightGreen);
    activateWindow();
    AUTOMORE_DoEvents();
    Frame().focusTextLock = 0;
    CmdSand->setFocus();
    return;
  }
  // Released just before the focus moves, so that CmdExit_GotFocus shows its hint and starts the
  // idle timer again.
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  CmdExit->setFocus();
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint(Frame().functionRunning == 1 ? "UTSKRIFT" : "INITIERING");
}

// During a running function it only asks for confirmation and leaves the form's controls alone.
// Otherwise it aborts the start and opens number entry again.
void MASTER::CmdBryt_Click() {
  if (Frame().functionRunning == 1) {
    short answer = 0;
    PRINTSET_ConfirmAbort(answer);
    return;
  }
  AUTOMORE_AbortFunction();
  BackToNumberEntry();
}

void MASTER::CmdSand_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [SKICKA] för ÖVERFÖRING av FAKTURA-uppgifterna!"));
  Frame().functionRunning = 0;
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("SELEKTERA");
  Frame().idleCounter = 0;
  if (TidVisa) TidVisa->start();
}

// Back to the invoice selection, also on idle time-out and after a failed start.
void MASTER::CmdExit_Click() {
  if (TidVisa) TidVisa->stop();
  VEK00604_DisableCommands();
  Frame().focusTextLock = 1;
  BTRWRARD_CloseAll();
  LinkAreaRecord& r = LinkArea();
  // Blanked over its full 60 characters so that the invoice number handed to this program is not
  // passed on to the next.
  r.parameter = QString(60, QChar(' '));
  r.extraParameter = QString();
  r.programToStart = "VEK00600";
  r.systemCode = "VEK";
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

}  // namespace vek::VEK00604
