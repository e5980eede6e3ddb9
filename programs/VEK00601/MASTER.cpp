#include "programs/VEK00601/MASTER.h"

#include <QEvent>
#include <QFont>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "frame/BTRCHANL.h"
#include "platform/FixedText.h"
#include "shared/QEMFTNMR.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTKI.h"
#include "records/QEM/QEM_FTKP.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_NOTE.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_FKHD.h"
#include "records/YAF/YAF_GRPP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_NMMR.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "records/ZIL/ZIL_SFSH.h"

namespace vek::VEK00601 {

using namespace entrycolor;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                  int height = 330) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  l->setFont(QFont("Arial", 10, QFont::Bold));
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

QLabel* MakeField(QWidget* parent, const char* name, int left, int top, int width) {
  QLabel* l = MakeLabel(parent, name, QString(), left, top, width);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAutoFillBackground(true);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(QFont("Calibri", 14, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLength);
  e->setFont(QFont("Courier New", 12, QFont::Bold));
  SetTwipsGeometry(e, left, top, width, 400);
  return e;
}

void SetStatus(const QString& text) {
  Frame().savedStatusText = text;
  GOTFOCUS_ApplyHint();
}

}  // namespace

MASTER::MASTER() : NumberEntryForm("VEK00601", 12000, 9600, false) {
  RubText = MakeLabel(this, "RubText", U(" Registrera KundFaktura!"), 120, 60, 7000, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  CmdInfo = MakeButton(this, "CmdInfo", "!", 11100, 60, 600, 450);

  MakeLabel(this, nullptr, U("Företag:"), 120, 600, 1000);
  LblFtgid = MakeField(this, "LblFtgid", 1150, 600, 600);
  LblFnamn = MakeField(this, "LblFnamn", 1800, 600, 4000);
  MakeLabel(this, nullptr, "Landskod:", 6000, 600, 1100);
  LblKoden = MakeField(this, "LblKoden", 7100, 600, 500);
  MakeLabel(this, nullptr, "Kundgrupp:", 7800, 600, 1300);
  LblGrupp = MakeField(this, "LblGrupp", 9100, 600, 600);
  MakeLabel(this, nullptr, "Kund:", 120, 1000, 1000);
  LblIdent = MakeField(this, "LblIdent", 1150, 1000, 2400);
  MakeLabel(this, nullptr, "Namn:", 3700, 1000, 800);
  LblKnamn = MakeField(this, "LblKnamn", 4500, 1000, 4500);

  MakeLabel(this, nullptr, "Faktura:", 120, 1450, 1000, 450);
  SetTwipsGeometry(TxtNmmr, 1150, 1430, 1300, 480);
  MakeLabel(this, nullptr, U("Välj:"), 2600, 1450, 600, 450);
  SetTwipsGeometry(CboNmmr, 3200, 1430, 3600, 480);
  SetTwipsGeometry(CmdUpp, 6900, 1430, 600, 480);
  SetTwipsGeometry(CmdNer, 7550, 1430, 600, 480);
  MakeLabel(this, nullptr, "Specifikation:", 8300, 1450, 1500);
  LblLsnmr = MakeField(this, "LblLsnmr", 9800, 1450, 900);
  LblDatum = MakeField(this, "LblDatum", 10750, 1450, 1100);

  MakeLabel(this, nullptr, "L/P-kod:", 120, 2050, 1000);
  LblKod[1] = MakeField(this, "LblKod_1", 1150, 2050, 400);
  MakeLabel(this, nullptr, "FAS             :", 1700, 2050, 1500);
  TxtEdfas = MakeBox(this, "TxtEdfas", 6, 3200, 2020, 1000);
  MakeLabel(this, nullptr, "Pris/Eh", 4250, 2050, 900);
  MakeLabel(this, nullptr, U("Språk:"), 5300, 2050, 800);
  LblSpkod = MakeField(this, "LblSpkod", 6100, 2050, 500);
  MakeLabel(this, nullptr, "Valutakurs:", 6800, 2050, 1300);
  LblKurs = MakeField(this, "LblKurs", 8100, 2050, 1100);
  LblVkod = MakeField(this, "LblVkod", 9250, 2050, 600);
  MakeLabel(this, nullptr, "Skatt:", 9950, 2050, 700);
  LblSkod = MakeField(this, "LblSkod", 10650, 2050, 350);
  LblSats = MakeField(this, "LblSats", 11050, 2050, 600);

  LblKod[2] = MakeField(this, "LblKod_2", 1150, 2500, 400);
  MakeLabel(this, nullptr, "FAS-belopp:", 1700, 2500, 1500);
  TxtFblpp = MakeBox(this, "TxtFblpp", 14, 3200, 2470, 2000);
  MakeLabel(this, nullptr, "Volym:", 5300, 2500, 800);
  LblVolym[1] = MakeField(this, "LblVolym_1", 6100, 2500, 1100);
  LblVolym[2] = MakeField(this, "LblVolym_2", 7250, 2500, 1100);
  MakeLabel(this, nullptr, "m3", 8400, 2500, 400);
  MakeLabel(this, nullptr, "Kredit:", 9000, 2500, 800);
  LblKdtid = MakeField(this, "LblKdtid", 9800, 2500, 500);
  MakeLabel(this, nullptr, "dagar", 10350, 2500, 700);

  MakeLabel(this, nullptr, "FAS:", 120, 2950, 1000);
  LblKblp[3] = MakeField(this, "LblKblp_3", 1150, 2950, 1800);
  MakeLabel(this, nullptr, U("Uträknade belopp:"), 120, 3400, 2000);
  LblBlpp[1] = MakeField(this, "LblBlpp_1", 2150, 3400, 1800);
  LblBlpp[2] = MakeField(this, "LblBlpp_2", 4000, 3400, 1800);
  LblBlpp[0] = MakeField(this, "LblBlpp_0", 5850, 3400, 1800);
  MakeLabel(this, nullptr, U("Omräknade belopp:"), 120, 3850, 2000);
  LblKblp[1] = MakeField(this, "LblKblp_1", 2150, 3850, 1800);
  LblKblp[2] = MakeField(this, "LblKblp_2", 4000, 3850, 1800);

  MakeLabel(this, nullptr, "Order:", 120, 4300, 1000);
  LblPonmr = MakeField(this, "LblPonmr", 1150, 4300, 1000);
  MakeLabel(this, nullptr, "Enhetskod:", 2300, 4300, 1200);
  LblEhkod = MakeField(this, "LblEhkod", 3500, 4300, 400);
  LblAtenh = MakeField(this, "LblAtenh", 3950, 4300, 800);
  MakeLabel(this, nullptr, U("Försäljningspris:"), 4900, 4300, 1900);
  LblFpkod = MakeField(this, "LblFpkod", 6800, 4300, 400);
  MakeLabel(this, nullptr, "Priskod:", 7400, 4300, 1000);
  LblPskod = MakeField(this, "LblPskod", 8400, 4300, 400);
  LblPsenh = MakeField(this, "LblPsenh", 8850, 4300, 800);
  MakeLabel(this, nullptr, "Villkor:", 120, 4750, 1000);
  LblBvkod = MakeField(this, "LblBvkod", 1150, 4750, 600);
  MakeLabel(this, nullptr, "PEFC/FSC:", 1900, 4750, 1100);
  LblPfkod = MakeField(this, "LblPfkod", 3000, 4750, 350);
  LblCfkod = MakeField(this, "LblCfkod", 3400, 4750, 350);

  MakeLabel(this, "Label15", U("Tryck [0] till [9] för FakturaNummer!"), 120, 5300, 5000);
  MakeLabel(this, "Label26", U("Order avser ProduktionsOrder!"), 5300, 5300, 4000);

  for (int i = 0; i < 10; ++i) SetTwipsGeometry(CmdNmr[i], 120 + (i % 5) * 720, 5800 + (i / 5) * 720, 660, 660);
  CmdDot = MakeButton(this, "CmdDot", "[.]", 3720, 5800, 660, 660);
  SetTwipsGeometry(CmdSpara, 4500, 5800, 1300, 660);
  SetTwipsGeometry(CmdSudda, 4500, 6520, 1300, 660);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 5950, 5800, 1500, 660);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 5950, 6520, 1500, 660);
  CmdBort = MakeButton(this, "CmdBort", "TaBort", 7600, 5800, 1500, 660);
  CmdExit->setText(U("ÅTER"));
  SetTwipsGeometry(CmdExit, 7600, 6520, 1500, 660);

  LblVisas = MakeField(this, "LblVisas", 9300, 5800, 1000);
  LblAntal = MakeField(this, "LblAntal", 9300, 6200, 900);
  LblTrans = MakeField(this, "LblTrans", 10300, 6200, 900);
  LblIndex = MakeField(this, "LblIndex", 9300, 6600, 900);
  CreateIdleTimer(10300, 6600);

  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  for (QWidget* w : {static_cast<QWidget*>(CmdExit), static_cast<QWidget*>(CmdKlar), static_cast<QWidget*>(CmdBryt)})
    w->installEventFilter(this);
}

bool MASTER::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == CmdExit) CmdExit_GotFocus();
    else if (watched == CmdKlar) CmdKlar_GotFocus();
    else if (watched == CmdBryt) CmdBryt_GotFocus();
  }
  return NumberEntryForm::eventFilter(watched, event);
}

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00601_PrepareForm();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00601_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  LblVisas->setText(SysFrtg().lastInvoiceNumber);
  receivedParameter_ = Fit(LinkArea().parameter, 60);
  specNumber_ = Cut(receivedParameter_, 1, 6);
  LblLsnmr->setText(specNumber_);

  FillListAndResetPaging();
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  TxtNmmr->setFocus();
}

void MASTER::VEK00601_PrepareForm() {
  LinkArea().systemCode = "VEK";
  if (TidVisa) {
    TidVisa->setInterval(1000);
    TidVisa->stop();
  }
  for (QWidget* w : {static_cast<QWidget*>(TxtNmmr), static_cast<QWidget*>(CboNmmr),
                     static_cast<QWidget*>(TxtEdfas), static_cast<QWidget*>(TxtFblpp)}) {
    w->setEnabled(false);
    SetBackColor(w, kLightGrey);
  }
  VEK00601_DisableCommands();
}

void MASTER::VEK00601_OpenFiles(short& status) {
  using Open = void (*)(short, short&);
  const std::pair<short, Open> files[] = {
      {kCompanyChannel, SYS_FRTG_Open},
      {kShippingCodeChannel, MOF_DATA_Open},
      {kSpecHeadChannel, QEM_LSHD_Open},
      {kCustomerChannel, YAF_KUND_Open},
      {kCustomerExtraChannel, YAF_XTRA_Open},
      {kProductionOrderChannel, WUT_POHD_Open},
      {kInvoiceHeadChannel, QEM_FTHD_Open},
      {kInvoiceLinkChannel, QEM_FTKP_Open},
      {kInvoicePositionChannel, QEM_FTPD_Open},
      {kInvoiceSpecSumChannel, QEM_FTSP_Open},
      {kInvoiceArticleLineChannel, QEM_FTAP_Open},
      {kInvoiceArticleIndexChannel, QEM_FTAI_Open},
      {kPaymentTermsChannel, YAF_BTVK_Open},
      {kSpecPositionChannel, QEM_LSPD_Open},
      {kSpecArticleChannel, QEM_LSAP_Open},
      {kCustomerPackageChannel, QEM_KIPN_Open},
      {kSpecSumChannel, QEM_LSSP_Open},
      {kWoodPriceChannel, WUT_PRIS_Open},
      {kPackageStoreMChannel, WUT_PSML_Open},
      {kPackageStoreFChannel, WUT_PSFL_Open},
      {kPackageStoreHChannel, WUT_PSHL_Open},
      {kArticleChannel, DUQ_ATKL_Open},
      {kArticleIdentityChannel, DUQ_AVID_Open},
      {kInvoiceFreeTextChannel, QEM_FKFT_Open},
      {kExecutionCodeChannel, WUT_UFKD_Open},
      {kLedgerInvoiceHeadChannel, YAF_FKHD_Open},
      {kNumberSeriesChannel, YAF_NMMR_Open},
      {kCustomerGroupChannel, YAF_GRPP_Open},
      {kNoteChannel, QEM_NOTE_Open},
      {kSellerContactChannel, ZIL_SFSH_Open},
      {kLengthTableChannel, WUT_LFID_Open},
      {kSpecIndexChannel, QEM_LSPI_Open},
      {kCustomerPriceChannel, YAF_PRIS_Open},
      {kCustomerInvoiceIndexChannel, QEM_FTKI_Open},
  };
  status = 0;
  for (const auto& [channel, open] : files) {
    open(channel, status);
    if (status != 0) return;
  }
}

void MASTER::VEK00601_DisableCommands() {
  for (QPushButton* b : {CmdKlar, CmdBryt, CmdBort, CmdExit, CmdSudda, CmdSpara, CmdUpp, CmdNer, CmdDot})
    SetButton(b, false, color::kGrey);
  SetPad(false);
  if (TidVisa) TidVisa->stop();
}

int MASTER::MASTER_FillNumberList() {
  int count = 0;
  VEK00601_FillInvoicePickList(count);
  return count;
}

void MASTER::VEK00601_FillInvoicePickList(int& count) {
  CboNmmr->setEnabled(false);
  SetBackColor(CboNmmr, kLightGrey);
  CboNmmr->clear();
  count = 0;
  const QString prefix = Fit(LinkArea().companyCode, 3) + "F";
  QString key = prefix + QString(6, QChar(0xFF));
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kInvoiceHeadChannel, 2, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    key = found;
    QEM_FTHD_Unpack();
    const InvoiceHeadRecord& h = QemFthd();
    if (h.postedFlag == "J" || h.specNumber != specNumber_) continue;
    CboNmmr->addItem(h.invoiceNumber + " " + h.invoiceDate);
    ++count;
    LblIndex->setText(QString::number(count));
  }
  if (CboNmmr->count() > 0) CboNmmr->setCurrentIndex(0);
}

void MASTER::VEK00601_AllocateInvoiceNumber() {
  Frame().focusTextLock = 1;
  for (QWidget* w : {static_cast<QWidget*>(TxtNmmr), static_cast<QWidget*>(CboNmmr)}) {
    w->setEnabled(false);
    SetBackColor(w, kLightGrey);
  }
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) SetButton(b, false, color::kGrey);
  SetPad(false);
  if (TidVisa) TidVisa->stop();

  QString number = TxtNmmr->text().trimmed();
  short status = 1;
  QEMFTNMR_AllocateInvoiceNumber(kCompanyChannel, kInvoiceHeadChannel, kLedgerInvoiceHeadChannel,
                                 kNumberSeriesChannel, number, status, [this](const QString& proposed) {
                                   SetEntryTextLocked(proposed);
                                   SetBackColor(TxtNmmr, kLightRed);
                                 });
  LblVisas->setText(SysFrtg().lastInvoiceNumber);
  if (status != 0) {
    // An existing invoice is taken up with the head checks, which are not built yet.
    if (status == 2) {
      short result = 0;
      BTRSUBIO_Unlock(Fit(LinkArea().companyCode, 3) + "F" + number, kInvoiceHeadChannel, result);
    }
    VEK00601_BackToNumberEntry();
    return;
  }
  SetEntryTextLocked(number);
  SetBackColor(TxtNmmr, kLightRed);
  invoiceState_ = 1;
  TxtEdfas->setText("  0.00");
  TxtFblpp->setText("          0.00");
  SetButton(CmdKlar, true, kLightGreen);
  Frame().focusTextLock = 0;
  // The question had the window; its focus handler must run.
  activateWindow();
  AUTOMORE_DoEvents();
  CmdKlar->setFocus();
}

void MASTER::VEK00601_BackToNumberEntry() {
  FillListAndResetPaging();
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  TxtNmmr->setFocus();
}

void MASTER::TidVisa_Timer() {
  MainForm::TidVisa_Timer();
}

void MASTER::TxtNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [ENTER] för TILLDELNING av FAKTURA-nummer!"));
  VEK00601_DisableCommands();
  SetButton(CmdExit, true, color::kLightYellow);
  EnterNumberField();
  if (TidVisa) {
    Frame().idleCounter = 0;
    TidVisa->start();
  }
  SetBackColor(TxtNmmr, kRed);
}

void MASTER::CboNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("FAKTURA");
  VEK00601_DisableCommands();
  SetButton(CmdExit, true, color::kLightYellow);
  EmptyEntryFields();
  SetBackColor(CboNmmr, color::kYellow);
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("SELEKTERA");
  if (TidVisa) {
    Frame().idleCounter = 0;
    TidVisa->start();
  }
}

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [NÄSTA] för SPARA angivna UPPGIFTER till FAKTURA-huvudet!"));
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  SetButton(CmdBryt, true, kLightRed);
  SetButton(CmdExit, true, color::kLightYellow);
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("FAKTURA");
}

// Abandons the invoice number; one taken from the counter stays used.
void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  VEK00601_DisableCommands();
  if (invoiceState_ == 2) {
    short result = 0;
    BTRSUBIO_Unlock(Fit(LinkArea().companyCode, 3) + "F" + TxtNmmr->text(), kInvoiceHeadChannel, result);
  }
  AUTOMORE_ClearAbort();
  invoiceState_ = 0;
  VEK00601_BackToNumberEntry();
}

// Back to the invoice selection, also on idle time-out and after a failed start.
void MASTER::CmdExit_Click() {
  VEK00601_DisableCommands();
  for (QWidget* w : {static_cast<QWidget*>(TxtEdfas), static_cast<QWidget*>(TxtFblpp)}) {
    w->setEnabled(false);
    SetBackColor(w, kLightGrey);
  }
  Frame().focusTextLock = 1;
  BTRWRARD_CloseAll();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00600";
  r.systemCode = "VEK";
  r.parameter = QString(60, QChar(' '));
  r.extraParameter = QString();
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

}  // namespace vek::VEK00601
