/*
 * Runs the delivery-specification form for three programs with one class: the customer side
 * VEK00103, the contract side VEK00201 and the completion VEK00500. A Side value picks channels,
 * programs and branches. Form_Load reads the customer or contract and lists open specifications;
 * the number check then opens an existing head under lock or starts a new one, the head fields are
 * answered in turn, and [Nästa] or [Adress] saves and hands over. The methods share the record
 * buffers, specNumber_, and writeType_, which is 1 for a new head and 2 for a held one.
 * focusTextLock keeps handlers quiet during writes by code.
 */
#include "programs/VEK00103/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/MESSAGES.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTCKOD.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "records/QEM/QEMBLSLF.h"
#include "records/QEM/QEMBLSPI.h"
#include "records/QEM/QEMXLSKA.h"
#include "records/QEM/QEMXLSKI.h"
#include "records/WUT/PackageStores.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEMTLSHD.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAI.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/QEM/QEM_LSKI.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/ADDANMMR.h"
#include "shared/ContractChain.h"
#include "shared/DeliveryDetails.h"
#include "shared/LANDSFIL.h"
#include "shared/PackageReturn.h"
#include "shared/QUESTION.h"
#include "shared/WEEKDAYS.h"
#include "shared/QEMXKAPD.h"
#include "shared/TouchForm.h"
#include "shared/WUTTEHAT.h"
#include "shared/YAFPREHK.h"

namespace vek::VEK00103 {

using touch::MakeButton;
using touch::MakeField;
using touch::MakeLabel;
using touch::SetButton;
using touch::SetField;
using touch::SetStatus;

namespace {

// The colour values read blue, green, red from the left, as kRed with 0x0000FF shows. That is the
// reverse of Qt's own RGB order, so a colour copied from elsewhere may need its ends swapped.
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kSalmon = 0x8080FF;
constexpr quint32 kPaleBlueGrey = 0xEBEDCD;
constexpr quint32 kPadGrey = 0xE0E0E0;
constexpr quint32 kFieldGrey = 0xD3D3D3;
constexpr quint32 kRed = 0x0000FF;
// Compared with Question().answer after a question; any other answer counts as no.
constexpr short kYes = 6;

QString U(const char* text) { return QString::fromUtf8(text); }

// One character is the whole answer in these fields: "J" or "N", a certification letter, or a logo
// digit.
QLineEdit* MakeCodeField(QWidget* parent, const char* name, int left, int top) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setMaxLength(1);
  t->setAlignment(Qt::AlignCenter);
  t->setFont(QFont("Courier New", 16, QFont::Bold));
  SetTwipsGeometry(t, left, top, 450, 420);
  return t;
}

// A checked code field painted with the colours the check left.
void PaintAnswer(QWidget* w) {
  // The colours lie in the shared frame state, so this has to follow its check directly, before
  // another check replaces them.
  SetForeColor(w, Frame().answerForeColor);
  SetBackColor(w, Frame().answerBackColor);
}

}  // namespace

// Translates a program name into channels, return program and branch flags. The numbers must agree
// with the open tables further down: the customer side, for example, opens the specification head
// as its fifth file and has headChannel 5. A name that is neither VEK00500 nor VEK00201 gets the
// values of VEK00103.
Side SideOf(const QString& programName) {
  Side s;
  if (programName == "VEK00500") {
    s.completion = true;
    s.programName = "VEK00500";
    s.returnProgram = "VEK00000";
    // Zero marks a file that the completion does not open. VEK00103_DeleteSpecification tests the
    // link and customer-index channels for it and skips those steps.
    s.customerChannel = 0;
    s.extraChannel = 0;
    s.headChannel = 3;
    s.positionChannel = 4;
    s.positionIndexChannel = 5;
    s.noteChannel = 6;
    s.sumChannel = 7;
    s.linkChannel = 0;
    s.customerIndexChannel = 0;
    return s;
  }
  s.contract = programName == "VEK00201";
  s.programName = s.contract ? "VEK00201" : "VEK00103";
  s.returnProgram = s.contract ? "VEK00200" : "VEK00102";
  s.customerChannel = s.contract ? 5 : 3;
  s.extraChannel = s.contract ? 6 : 4;
  s.headChannel = s.contract ? 7 : 5;
  s.noteChannel = s.contract ? 10 : 8;
  s.positionChannel = s.contract ? 8 : 6;
  s.positionIndexChannel = s.contract ? 9 : 7;
  s.sumChannel = s.contract ? 15 : 9;
  s.linkChannel = s.contract ? 14 : 10;
  s.customerIndexChannel = s.contract ? 19 : 14;
  return s;
}

Side BuildSide() { return SideOf(VEK_PROGRAM); }

// Builds the controls of both sides and then hides the rows that the current side does not use, so
// the other methods can write to a label without asking whether it exists.
MASTER::MASTER(const Side& side) : MainForm(side.programName, 12000, 9300), side_(side) {
  MakeDeliveryTitle(this, U(" Registrera LeveransSpecifikation!"), RubText, CmdInfo, LblFtgid, LblFnamn);
  MakeLabel(this, nullptr, "Fakturering:", 6000, 600, 1400);
  LblFtkod = MakeField(this, "LblFtkod", 7400, 600, 350);
  MakeDeliveryCustomerRows(this, LblKoden, LblGrupp, LblIdent, LblKnamn);

  // The contract rows of VEK00201 and the unit rows of VEK00103 share one band.
  QList<QWidget*> contractRow, customerRow;
  contractRow = MakeDeliveryCallOffRow(this, LblKtnmr, LblArnmr, LblAvrop);
  contractRow << MakeLabel(this, nullptr, "Arbetsnamn:", 120, 2250, 1300);
  LblAnamn = MakeField(this, "LblAnamn", 1450, 2250, 2400);
  LblDatum = MakeField(this, "LblDatum", 4000, 2250, 1200);
  contractRow << LblAnamn << LblDatum << MakeLabel(this, nullptr, "Vecka:", 5350, 2250, 800);
  LblVecka = MakeField(this, "LblVecka", 6150, 2250, 600);
  contractRow << LblVecka;
  customerRow << MakeLabel(this, nullptr, "Enhetskod:", 120, 1850, 1300);
  LblEhkod = MakeField(this, "LblEhkod", 1450, 1850, 350);
  LblAtenh = MakeField(this, "LblAtenh", 1850, 1850, 600);
  customerRow << LblEhkod << LblAtenh << MakeLabel(this, nullptr, U("Försäljningspris:"), 2600, 1850, 1900);
  LblFpkod = MakeField(this, "LblFpkod", 4500, 1850, 350);
  customerRow << LblFpkod << MakeLabel(this, nullptr, "Priskod:", 120, 2250, 1300);
  LblPskod = MakeField(this, "LblPskod", 1450, 2250, 350);
  LblPsenh = MakeField(this, "LblPsenh", 1850, 2250, 600);
  customerRow << LblPskod << LblPsenh << MakeLabel(this, nullptr, "Detaljrader:", 2600, 2250, 1900);
  LblRader = MakeField(this, "LblRader", 4500, 2250, 350);
  customerRow << LblRader;
  // VEK00500 shows the contract row of either side, without the call-off code and week.
  for (QWidget* w : contractRow) w->setVisible(side_.contract || side_.completion);
  for (QWidget* w : customerRow) w->setVisible(!side_.contract && !side_.completion);

  MakeLabel(this, nullptr, "Specifikation:", 120, 2800, 1600, 450);
  TxtNmmr = new QLineEdit(this);
  TxtNmmr->setObjectName("TxtNmmr");
  TxtNmmr->setMaxLength(6);
  TxtNmmr->setFont(QFont("Courier New", 18, QFont::Bold));
  SetTwipsGeometry(TxtNmmr, 1750, 2780, 1500, 480);
  MakeLabel(this, nullptr, "Val:", 3400, 2800, 500, 450);
  CboNmmr = new QComboBox(this);
  CboNmmr->setObjectName("CboNmmr");
  CboNmmr->setEditable(true);
  CboNmmr->setInsertPolicy(QComboBox::NoInsert);
  CboNmmr->setCompleter(nullptr);  // six characters keyed are taken at once, as keyed
  CboNmmr->setFont(QFont("Courier New", 16, QFont::Bold));
  SetTwipsGeometry(CboNmmr, 3900, 2780, 3300, 480);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 7300, 2780, 600, 480);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 7950, 2780, 600, 480);
  CmdNer->setIcon(ArrowIcon(false));
  MakeLabel(this, nullptr, U("Tryck [0] till [9] för SpecifikationsNummer!"), 120, 3300, 5000);

  MakeLabel(this, nullptr, U("Följesedlar (flera):"), 120, 3800, 2000);
  TxtFskod = MakeCodeField(this, "TxtFskod", 2150, 3760);
  MakeLabel(this, nullptr, "PEFC/FSC:", 120, 4300, 2000);
  TxtPfkod = MakeCodeField(this, "TxtPfkod", 2150, 4260);
  MakeLabel(this, nullptr, side_.contract ? QString() : QString("Ja/Nej:"), 120, 4800, 2000);
  // On the contract side the activation field stands beside the certification on the same row; on
  // the other sides it has a row of its own.
  TxtCfkod = side_.contract ? MakeCodeField(this, "TxtCfkod", 2700, 4260) : MakeCodeField(this, "TxtCfkod", 2150, 4760);
  MakeLabel(this, nullptr, "Logga:", 120, 5300, 2000);
  TxtLogga = MakeCodeField(this, "TxtLogga", 2150, 5260);
  QLabel* logoHint = MakeLabel(this, nullptr, U("[1]=KD5630  [2]=ISPM15 [3]=Båda ->"), 2700, 5300, 3600);
  logoHint->setFont(QFont("Arial", 9));
  CmdJkod = MakeButton(this, "CmdJkod", "Ja", 3300, 3760, 900, 420);
  CmdNkod = MakeButton(this, "CmdNkod", "Nej", 4250, 3760, 900, 420);
  CmdPkod = MakeButton(this, "CmdPkod", "[P]", 3300, 4260, 600, 420);
  CmdFkod = MakeButton(this, "CmdFkod", "[F]", 3950, 4260, 600, 420);
  CmdBkod = MakeButton(this, "CmdBkod", "[B]", 4600, 4260, 600, 420);

  CreateNumberPad(8700, 3400, 700);
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i]->setText(QString("[%1]").arg(i));
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 9400, 5500, 1400, 700);
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 10400, 2700, 1300, 700);

  CmdProg = MakeButton(this, "CmdProg", "Adress", 120, 6000, 1500, 660);
  CmdXtra = MakeButton(this, "CmdXtra", U("Tillägg"), 1700, 6000, 1500, 660);
  CmdXtra->setVisible(side_.contract);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 3280, 6000, 1500, 660);
  CmdBort = MakeButton(this, "CmdBort", "TaBort", 4860, 6000, 1500, 660);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 6440, 6000, 1500, 660);
  CmdExit->setText(U("ÅTER"));
  SetTwipsGeometry(CmdExit, 6440, 6760, 1500, 660);
  Command1 = MakeButton(this, "Command1", U("Tryck på AdressKnappen för att ändra LeveransAdressen"), 120, 6760,
                        6200, 660);
  Command1->setFont(QFont("Arial", 9));
  Command1->setEnabled(false);
  SetBackColor(Command1, color::kGrey);
  Command2 = MakeButton(this, "Command2", QString(), 0, 0, 15, 15);
  Command2->setEnabled(false);

  LblVisas = MakeField(this, "LblVisas", 120, 7600, 1000);
  LblIndex = MakeField(this, "LblIndex", 1200, 7600, 800);
  LblAntal = MakeField(this, "LblAntal", 2100, 7600, 800);
  CreateIdleTimer(3000, 7600);

  // textChanged also fires for text set by code, unlike textEdited. Writes to these two number
  // fields must therefore run under focusTextLock, or they would start the number check.
  connect(TxtNmmr, &QLineEdit::textChanged, this, [this] { TxtNmmr_Change(); });
  connect(CboNmmr->lineEdit(), &QLineEdit::textChanged, this, [this] { CboNmmr_Change(); });
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdXtra, &QPushButton::clicked, this, [this] { CmdXtra_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdProg, &QPushButton::clicked, this, [this] { CmdProg_Click(); });
  connect(CmdBort, &QPushButton::clicked, this, [this] { CmdBort_Click(); });
  connect(CmdJkod, &QPushButton::clicked, this, [this] { CmdJkod_Click(); });
  connect(CmdNkod, &QPushButton::clicked, this, [this] { CmdNkod_Click(); });
  connect(CmdPkod, &QPushButton::clicked, this, [this] { CmdPkod_Click(); });
  connect(CmdFkod, &QPushButton::clicked, this, [this] { CmdFkod_Click(); });
  connect(CmdBkod, &QPushButton::clicked, this, [this] { CmdBkod_Click(); });
  OnKeyPress(TxtNmmr, [this](QKeyEvent& key) { return TxtNmmr_KeyPress(key.key()); });
  OnKeyPress(CboNmmr, [this](QKeyEvent& key) { return CboNmmr_KeyPress(key.key()); });
  OnGotFocus(TxtNmmr, [this] { TxtNmmr_GotFocus(); });
  OnGotFocus(CboNmmr, [this] { CboNmmr_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdXtra, [this] { CmdXtra_GotFocus(); });
  OnGotFocus(CmdProg, [this] { CmdProg_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(CmdBort, [this] { CmdBort_GotFocus(); });
  OnGotFocus(TxtFskod, [this] { TxtFskod_GotFocus(); });
  OnGotFocus(TxtPfkod, [this] { TxtPfkod_GotFocus(); });
  OnGotFocus(TxtCfkod, [this] { TxtCfkod_GotFocus(); });
  OnGotFocus(TxtLogga, [this] { TxtLogga_GotFocus(); });
  OnLostFocus(TxtNmmr, [this] { TxtNmmr_LostFocus(); });
  OnLostFocus(CboNmmr, [this] { CboNmmr_LostFocus(); });
  // Comes last because it hides, moves and relabels controls created above.
  if (side_.completion) VEK00500_BuildForm();
}

void MASTER::Focus(QWidget* control) { ActivateAndFocusOn(control); }

void MASTER::MarkWaiting(QLineEdit* field) {
  SetForeColor(field, color::kBlack);
  SetBackColor(field, color::kYellow);
}

QString MASTER::CompanyKey() const { return Fit(LinkArea().companyCode, 3); }
// The key of a specification head: company "001" and number "000123" give "001S000123". The same
// ten characters begin the keys of its notes, positions, position indexes and sums, which is how
// those are found.
QString MASTER::HeadKey(const QString& number) const { return CompanyKey() + "S" + number; }

void MASTER::SetLocked(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

void MASTER::SetListTextLocked(const QString& text) { touch::SetBoxTextLocked(CboNmmr, text); }

// ---- start ----

void MASTER::Form_Load() {
  if (side_.completion) return VEK00500_FormLoad();
  BTRWRARD_InitProgram("2022-10-19");
  VEK00103_InitialiseForm();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) OpenSpecificationFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) return CmdExit_Click();

  // Works on a copy, as the check may change the text it is given. The status is dropped: the
  // label just shows the code in the colours of the answer.
  QString code = SysFrtg().yesNo370;
  short ignored = 0;
  TESTNEJA_CheckYesNo(code, ignored);
  LblFtkod->setText(code);
  PaintAnswer(LblFtkod);
  lastSpecNumber_ = SysFrtg().lastSpecNumber;
  LblVisas->setText(lastSpecNumber_);

  // Cut by position. The contract side gets a contract number of 6 and a call-off number of 3
  // characters; the customer side gets country 2, group 3 and identity 15, as VEK00102 packs them.
  const QString parameter = Fit(LinkArea().parameter, 60);
  if (side_.contract) {
    contractNumber_ = parameter.mid(0, 6);
    callOffNumber_ = parameter.mid(6, 3);
    LblKtnmr->setText(contractNumber_);
    LblArnmr->setText(callOffNumber_);
  } else {
    country_ = parameter.mid(0, 2);
    group_ = parameter.mid(2, 3);
    identity_ = parameter.mid(5, 15);
    LblKoden->setText(country_);
    LblGrupp->setText(group_);
    LblIdent->setText(identity_);
    // The work name from VEK00102 arrives filled with blanks. It is kept here without them and
    // ends up in reference15 when the head is saved.
    receivedIdentity_ = LinkArea().extraParameter;
    receivedIdentity_.remove(QChar(' '));
  }

  LANDSFIL_ReadLanguages(status);
  if (status == 1) return CmdExit_Click();
  status = 0;
  // Sets country_, group_ and identity_ from the contract on the contract side.
  // FillSpecificationList compares each head with these three, so it cannot run earlier.
  if (side_.contract) VEK00201_CheckContract(status);
  else VEK00103_LoadCustomer(status);
  if (status != 0) return CmdExit_Click();

  int count = 0;
  FillSpecificationList(count);
  // An empty list gives -1, which StepList allows for.
  listHigh_ = count - 1;
  listIndex_ = 0;
  steppingStarted_ = false;

  QString week;
  WEEKDAYS_WeekOfDate(Frame().dateDigits, week, status);
  if (status != 0) return CmdExit_Click();
  weekText_ = WeekDays().yearWithWeek;

  SetField(TxtNmmr, true, color::kWhite);
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  // A field that already has the focus gets no new focus event, so its handler is called directly;
  // otherwise the pad and the exit button would stay disabled.
  if (TxtNmmr->hasFocus()) TxtNmmr_GotFocus();
  else TxtNmmr->setFocus();
}

// The position in each table is the channel number used in SideOf, so a file cannot be added in
// the middle without renumbering. The three package files stand at 11 to 13 in both tables, which
// is also where VEK00500 opens them.
void MASTER::OpenSpecificationFiles(short& status) {
  static const ChannelOpenCall customerSide[] = {
      SYS_FRTG_Open, MOF_DATA_Open, YAF_KUND_Open, YAF_XTRA_Open, QEM_LSHD_Open, QEM_LSPD_Open, QEM_LSPI_Open,
      QEM_FSHD_Open, QEM_LSSP_Open, QEM_LSKA_Open, WUT_PSML_Open, WUT_PSFL_Open, WUT_PSHL_Open, QEM_LSKI_Open};
  static const ChannelOpenCall contractSide[] = {
      SYS_FRTG_Open, MOF_DATA_Open, QEM_KTHD_Open, QEM_ARHD_Open, YAF_KUND_Open, YAF_XTRA_Open, QEM_LSHD_Open,
      QEM_LSPD_Open, QEM_LSPI_Open, QEM_FSHD_Open, WUT_PSML_Open, WUT_PSFL_Open, WUT_PSHL_Open, QEM_LSKA_Open,
      QEM_LSSP_Open, QEM_LSAP_Open, QEM_LSAI_Open, QEM_LSLF_Open, QEM_LSKI_Open, QEM_KTPD_Open, QEM_ARPD_Open};
  if (side_.contract) OpenChannels(contractSide, status);
  else OpenChannels(customerSide, status);
}

// Loads the customer side's master data: the customer and its extra record, the unit codes, and
// the default certification, activation and logo. status stays non-zero if a needed record cannot
// be read.
void MASTER::VEK00103_LoadCustomer(short& status) {
  YAFLKIXP_ReadCustomerAndExtra(side_.customerChannel, side_.extraChannel, country_, group_, identity_, status);
  if (status != 0) return;
  const CustomerRecord& k = YafKund();
  LblRader->setText(k.specByLength);
  // Name and language are copied out now, as the reads further down for status "R" go through the
  // same customer buffer.
  customerName_ = k.name;
  languageCode_ = k.languageCode;
  LblKnamn->setText(customerName_);
  QString firstText, priceText, firstCode, priceCode;
  YAFPREHK_UnitCodes(firstText, priceText, firstCode, priceCode);
  YAFPREHK_ShowUnitCodes(firstText, priceText, firstCode, priceCode);
  CheckCustomerLanguage(country_, group_, identity_, languageCode_);
  const CustomerExtraRecord& x = YafXtra();
  // Decides later, in VEK00103_NextAfterSplit, whether certification and activation are asked for
  // at all.
  customerCertification_ = x.certificationCode;
  SetLocked(TxtPfkod, x.certificationCode);
  SetLocked(TxtCfkod, x.certificationFlag);
  SetLocked(TxtLogga, x.logoCode);
  SetBackColor(LblRader, k.specByLength == "J" ? kLightGreen : kLightRed);
  // The re-read follows the associated customer's read because VEK00103_SaveSpecHead takes tax
  // code and currency from YafKund(), which must then hold the selected customer.
  if (k.status == "R") {
    YAFLKIXP_ReadAssociatedCustomer(side_.customerChannel, status);
    if (status != 0) return;
    YAFLKIXP_RereadCustomer(side_.customerChannel, status);
    if (status != 0) return;
  }
  VEK00103_CheckHeadCodes();
}

// The contract decides the customer here. The head is read under company + "K" + contract number,
// its customer fields lead to the customer record, and a contract with call-offs also needs its
// call-off head. Each failed read ends the start with a non-zero status.
void MASTER::VEK00201_CheckContract(short& status) {
  BTRSUBIO_Read(CompanyKey() + "K" + contractNumber_, kContractChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_KTHD_Unpack();
  QEMTKTHD_NormaliseContractHead();
  const ContractHeadRecord& c = QemKthd();
  country_ = c.customerCountry;
  group_ = c.customerGroup;
  identity_ = c.customerIdentity;
  LblKoden->setText(country_);
  LblGrupp->setText(group_);
  LblIdent->setText(identity_);
  LblAnamn->setText(c.buyerReference);
  LblAvrop->setText(c.callOffFlag);
  LblDatum->setText(c.contractDate);
  // The check takes its text by reference; the copy keeps the contract record as it was read.
  QString callOff = c.callOffFlag;
  short ignored = 0;
  TESTNEJA_CheckYesNo(callOff, ignored);
  PaintAnswer(LblAvrop);

  YAFLKIXP_ReadCustomerAndExtra(side_.customerChannel, side_.extraChannel, country_, group_, identity_, status);
  if (status != 0) return;
  // Has to follow the customer read, since it copies the address from YafKund().
  VEK00201_FillContractAddress();
  if (c.callOffFlag == "J") {
    // A call-off is stored under company + "A" + contract number + call-off number: "001",
    // "000456" and "002" give "001A000456002".
    BTRSUBIO_Read(CompanyKey() + "A" + contractNumber_ + callOffNumber_, kCallOffChannel, 0, 1, status);
    if (status != 0) {
      status = 1;
      return;
    }
    QEM_ARHD_Unpack();
    LblVecka->setText(QemArhd().callOffValue);
  } else {
    SetBackColor(LblArnmr, kFieldGrey);
    SetBackColor(LblVecka, kFieldGrey);
  }
  const CustomerRecord& k = YafKund();
  customerName_ = k.name;
  languageCode_ = k.languageCode;
  LblKnamn->setText(customerName_);
  SetLocked(TxtPfkod, c.certificationCode);
  SetLocked(TxtCfkod, c.certificationClaim);
  SetLocked(TxtLogga, YafXtra().logoCode);
  CheckCustomerLanguage(country_, group_, identity_, languageCode_);
  if (k.status == "R") {
    YAFLKIXP_ReadAssociatedCustomer(side_.customerChannel, status);
    if (status != 0) return;
    YAFLKIXP_RereadCustomer(side_.customerChannel, status);
    if (status != 0) return;
  }
  VEK00103_CheckHeadCodes();
}

// With the flag at "J" the customer's own address replaces the delivery address in the contract
// buffer; otherwise the contract's address stays. Nothing is written to file here.
// VEK00103_FillSpecHead later copies the fields into the specification.
void MASTER::VEK00201_FillContractAddress() {
  ContractHeadRecord& c = QemKthd();
  if (c.deliveryAddressFlag != "J") return;
  const CustomerRecord& k = YafKund();
  c.deliveryName = k.name;
  c.deliveryLine1 = k.address1;
  c.deliveryLine2 = k.address2;
  c.deliveryGoodsAddress = k.streetAddress;
  c.deliveryPostTown = k.postalTown;
  c.deliveryCountry = k.countryName;
}

// Rebuilds the list of specifications that may still be worked on for this customer or contract.
// The head buffer is used for each record read, so QemLshd() afterwards holds the last one read
// and not a selected specification.
void MASTER::FillSpecificationList(int& count) {
  SetField(CboNmmr, false, kFieldGrey);
  {
    FrameState& f = Frame();
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    CboNmmr->clear();
    f.focusTextLock = lock;
  }
  count = 0;
  const QString prefix = CompanyKey() + "S";
  // The contract side starts at the lowest possible number and reads upwards; the customer side
  // starts above the highest, with 0xFF characters, and reads downwards. StepList depends on these
  // directions.
  QString key = prefix + (side_.contract ? QString(6, QChar(' ')) : QString(6, QChar(0xFF)));
  const bool callOffs = side_.contract && QemKthd().callOffFlag == "J";
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, side_.headChannel, side_.contract ? 1 : 2, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    // The key moves on before the filters. A skipped record would otherwise be read again without
    // end.
    key = found;
    QEM_LSHD_Unpack();
    const DeliverySpecHeadRecord& h = QemLshd();
    // Invoiced specifications and those of production orders are left out on both sides.
    if (h.invoiced == "J" || h.productionOrderDelivery == "J") continue;
    const bool sameCustomer =
        h.customerCountry == country_ && h.customerGroup == group_ && h.customerIdentity == identity_;
    if (!sameCustomer) continue;
    if (side_.contract) {
      // The contract side wants its own contract number, and its own call-off number when the
      // contract uses call-offs. The customer side wants heads that carry neither.
      if (h.contractDelivery == "N" || h.contractNumber != contractNumber_) continue;
      if (callOffs && h.callOffNumber != callOffNumber_) continue;
    } else {
      if (h.contractDelivery == "J" || !IsBlank(h.contractNumber) || !IsBlank(h.callOffNumber)) continue;
    }
    FrameState& f = Frame();
    const short lock = f.focusTextLock;
    // The first item added to an empty combo box changes its text, and without the lock
    // CboNmmr_Change would react to it.
    f.focusTextLock = 1;
    CboNmmr->addItem(h.specNumber + " " + h.registrationDate);
    f.focusTextLock = lock;
    ++count;
    LblIndex->setText(QString::number(count));
  }
  // TxtNmmr_GotFocus opens the list and the arrows only when this is above 0.
  listSize_ = count;
  AUTOMORE_DoEvents();
}

// Counts the notes of specNumber_, leaving out those of production orders, and classifies them for
// TxtFskod_GotFocus. noteState_ is "N" without notes; otherwise the first counted note decides.
// Number "00" gives "E", an undivided delivery, and "01" gives "F", a divided one.
void MASTER::CountDeliveryNotes(int& count) {
  noteState_ = "N";
  count = 0;
  const QString prefix = HeadKey(specNumber_);
  QString key = prefix + "  ";
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, side_.noteChannel, 1, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    key = found;
    QEM_FSHD_Unpack();
    const DeliveryNoteHeadRecord& n = QemFshd();
    if (n.productionOrderDelivery == "J") continue;
    if (noteState_ == "N") noteState_ = n.noteNumber > "00" ? "F" : "E";
    ++count;
    LblAntal->setText(QString::number(count));
  }
}

// ---- control states ----

void MASTER::VEK00103_InitialiseForm() {
  TidVisa->setInterval(1000);
  SetField(CboNmmr, false, kFieldGrey);
  SetField(TxtNmmr, false, kFieldGrey);
  VEK00103_LockHeadFields();
  VEK00103_LockButtons();
}

void MASTER::VEK00103_LockHeadFields() {
  for (QLineEdit* t : {TxtFskod, TxtPfkod, TxtCfkod, TxtLogga}) SetField(t, false, kFieldGrey);
}

void MASTER::VEK00103_UnlockHeadFields() {
  for (QLineEdit* t : {TxtFskod, TxtPfkod, TxtCfkod, TxtLogga}) SetField(t, true, color::kWhite);
}

// Must run after VEK00103_LockButtons, which stops the idle timer that is started here.
void MASTER::VEK00103_ClearNumberEntry() {
  FrameState& f = Frame();
  TidVisa->start();
  f.focusTextLock = 1;
  TxtNmmr->clear();
  TxtFskod->clear();
  f.focusTextLock = 0;
  f.idleCounter = 0;
}

// Disables the action buttons and stops the idle timer. Callers that stay in the form enable their
// own buttons afterwards.
void MASTER::VEK00103_LockButtons() {
  QList<QPushButton*> buttons{CmdProg, CmdBort};
  if (side_.contract) buttons << CmdXtra;
  buttons << CmdKlar << CmdBryt << CmdExit;
  for (QPushButton* b : CmdNmr) buttons << b;
  buttons << CmdSudda << CmdSpara << CmdNkod << CmdJkod << CmdPkod << CmdFkod << CmdBkod << CmdUpp << CmdNer;
  for (QPushButton* b : buttons) SetButton(b, false, color::kGrey);
  TidVisa->stop();
}

void MASTER::VEK00103_ShowHeadCodes() {
  const DeliverySpecHeadRecord& h = QemLshd();
  SetLocked(TxtFskod, h.severalNotes.left(1));
  SetLocked(TxtPfkod, h.certification.left(1));
  SetLocked(TxtCfkod, h.certificationActive.left(1));
  SetLocked(TxtLogga, h.logoCode.left(1));
  // The stored reference replaces the work name that was handed over, so saving an existing
  // specification writes its own reference back.
  if (!side_.contract) receivedIdentity_ = h.reference15;
}

// Runs the checks again over the shown codes and paints each field with its result. stepStatus_ is
// carried from field to field: a blank field is emptied and focused only if the check before it
// returned 1. At start the fields are locked, so the focus stays where it is.
void MASTER::VEK00103_CheckHeadCodes() {
  FrameState& f = Frame();
  // A blank field takes the focus when the check before it failed.
  auto blank = [&](QLineEdit* field) {
    f.focusTextLock = 1;
    field->clear();
    f.focusTextLock = 0;
    if (field->isEnabled()) field->setFocus();
  };
  auto check = [&](QLineEdit* field, void (*test)(QString&, short&)) {
    QString text = field->text();
    if (!IsBlank(text)) {
      test(text, stepStatus_);
      SetLocked(field, text);
      PaintAnswer(field);
    } else if (stepStatus_ == 1) {
      blank(field);
    }
  };
  check(TxtFskod, TESTNEJA_CheckYesNo);
  check(TxtPfkod, TESTCKOD_CheckCode);
  check(TxtCfkod, TESTNEJA_CheckYesNo);
  if (!IsBlank(TxtLogga->text())) {
    const bool none = TxtLogga->text() == "0";
    SetForeColor(TxtLogga, none ? color::kWhite : color::kBlack);
    SetBackColor(TxtLogga, none ? color::kDarkRed : kPaleBlueGrey);
  } else {
    // A blank logo asks for the focus whatever the earlier checks returned, and gets it if the
    // field is enabled.
    blank(TxtLogga);
  }
  stepStatus_ = 0;
}

// ---- number entry and list ----

void MASTER::TxtNmmr_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  if (side_.completion) return VEK00500_NumberGotFocus();
  VEK00103_LockHeadFields();
  VEK00103_LockButtons();
  VEK00103_ClearNumberEntry();
  SetStatus(U("Tryck [ENTER] för TILLDELNING av SPECIFIKATIONS-nummer!"));
  activeField_ = 0;
  SetButton(CmdSpara, true, kLightGreen);
  for (QPushButton* b : CmdNmr) SetButton(b, true, kPadGrey);
  SetButton(CmdExit, true, color::kLightYellow);
  SetLocked(TxtNmmr, QString());
  SetListTextLocked(QString());
  listIndex_ = 0;
  if (side_.contract) steppingStarted_ = false;
  if (listSize_ > 0) {
    SetField(CboNmmr, true, color::kWhite);
    SetButton(CmdUpp, true, kPadGrey);
    SetButton(CmdNer, true, kPadGrey);
  }
  if (side_.contract) SetButton(CmdXtra, true, kPaleBlueGrey);
  SetBackColor(TxtNmmr, kRed);
}

void MASTER::TxtNmmr_Change() {
  if (Frame().focusTextLock == 1) return;
  CheckTypedSpecNumber();
}

// Enter submits the field at any length. On the customer and contract sides an empty field is the
// request for a new number, so there is no test for blank here.
bool MASTER::TxtNmmr_KeyPress(int key) {
  if (!IsEnter(key)) return false;
  VEK00103_CheckOrAllocateSpecNumber();
  return true;
}

void MASTER::TxtNmmr_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (TxtNmmr->isEnabled()) SetBackColor(TxtNmmr, color::kWhite);
}

// The sixth digit starts the check without Enter. A refused character is dropped from the end, so
// "12A" goes back to "12" with the cursor behind it.
void MASTER::CheckTypedSpecNumber() {
  const QString text = TxtNmmr->text();
  short status = 0;
  TESTNMMR_CheckDigits(text, status);
  if (status == 0 && text.size() == 6) return VEK00103_CheckOrAllocateSpecNumber();
  if (status == 1) {
    SetLocked(TxtNmmr, text.left(text.size() - 1));
    TxtNmmr->setCursorPosition(TxtNmmr->text().size());
  }
}

// Choosing from the list and keying a number exclude each other: both fields are emptied, so the
// number that is checked later has one source.
void MASTER::CboNmmr_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  if (side_.completion) return VEK00500_ListGotFocus();
  VEK00103_LockHeadFields();
  VEK00103_LockButtons();
  VEK00103_ClearNumberEntry();
  GOTFOCUS_ShowChooseHint("SPECIFIKATION");
  f.idleCounter = 0;
  SetButton(CmdExit, true, color::kLightYellow);
  SetLocked(TxtNmmr, QString());
  SetListTextLocked(QString());
  SetBackColor(CboNmmr, color::kYellow);
}

// Six keyed characters are taken at once. An entry from the drop-down also carries a blank and the
// date, is longer than six, and waits for Enter.
void MASTER::CboNmmr_Change() {
  if (Frame().focusTextLock == 1) return;
  if (CboNmmr->currentText().size() == 6) AcceptSpecListText();
}

// In the list a blank is refused, while a blank in the number field asks for a new number.
bool MASTER::CboNmmr_KeyPress(int key) {
  if (!IsEnter(key)) return false;
  if (IsBlank(CboNmmr->currentText())) {
    MESSAGES_ShowMandatoryField();
    CboNmmr->setFocus();
    return true;
  }
  AcceptSpecListText();
  return true;
}

void MASTER::CboNmmr_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (CboNmmr->isEnabled()) SetBackColor(CboNmmr, color::kWhite);
}

void MASTER::AcceptSpecListText() {
  // An entry taken from the drop-down is the number, a blank and the date: its number is
  // the first six characters. Anything but digits is refused as in the number field.
  QString number = CboNmmr->currentText();
  int length = 0;
  SPARTBLT_TrimLeft(number, length);
  number = number.left(6);
  short status = 0;
  TESTNMMR_CheckDigits(number.trimmed(), status);
  if (status != 0) {
    SetListTextLocked(QString());
    CboNmmr->setFocus();
    return;
  }
  // A shorter number is filled up to the width of the key: "123" becomes "000123".
  SPARTBLT_PadLeftZeros(number, 6);
  FrameState& f = Frame();
  // The check reads the number from TxtNmmr. Without the lock, writing six digits there would
  // already start it through TxtNmmr_Change, and it would run a second time below.
  f.focusTextLock = 1;
  TxtNmmr->setText(number);
  CboNmmr->setEditText(QString());
  f.focusTextLock = 0;
  VEK00103_CheckOrAllocateSpecNumber();
}

// The first press shows the entry at listIndex_; later ones move by one and stop at the ends. On
// the customer side rows 0, 1, 2 may hold 120, 119, 118: from row 1, [UPP] steps by -1 to row 0
// and shows 120.
void MASTER::StepList(int up) {
  SetButton(CmdSudda, false, color::kGrey);
  if (steppingStarted_) {
    // VEK00103 lists from the highest number down, VEK00201 from the lowest up: [UPP] always
    // goes to the next higher number.
    const int step = side_.contract ? up : -up;
    // For an empty list listHigh_ is -1; qMax keeps the upper limit from falling below the lower
    // one.
    listIndex_ = qBound(0, listIndex_ + step, qMax(0, listHigh_));
  } else {
    steppingStarted_ = true;
  }
  ShowSpecListEntry(listIndex_);
}

void MASTER::CmdUpp_Click() { StepList(1); }
void MASTER::CmdNer_Click() { StepList(-1); }

// Puts the entry into both fields but does not check it. The user confirms with [Klart], which
// gets the focus, so stepping through the list reads and locks no specification.
void MASTER::ShowSpecListEntry(int index) {
  FrameState& f = Frame();
  f.focusTextLock = 1;
  CboNmmr->setCurrentIndex(index);
  const QString entry = UpperCase(CboNmmr->currentText());
  TxtNmmr->setText(entry.left(6));
  CboNmmr->setEditText(entry);
  f.focusTextLock = 0;
  SetButton(CmdSpara, true, kLightGreen);
  CmdSpara->setFocus();
}

// ---- pad, [Klart], [Rensa] ----

void MASTER::CmdNmr_Click(int index) {
  if (activeField_ == 4) {
    SetLocked(TxtLogga, QString::number(index));
    return CmdSpara_Click();
  }
  if (activeField_ != 0) return;
  QString stripped = TxtNmmr->text();
  stripped.remove(QChar(' '));
  if (stripped.size() < 6) {
    // Written under the lock, so the sixth digit is submitted once, by the call below, and not
    // also by TxtNmmr_Change.
    SetLocked(TxtNmmr, TxtNmmr->text() + QString::number(index));
    SetButton(CmdSpara, true, kLightGreen);
    SetButton(CmdSudda, true, kLightRed);
  }
  if (TxtNmmr->text().size() >= 6) CmdSpara_Click();
}

void MASTER::CmdSpara_Click() {
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  if (activeField_ == 0) VEK00103_CheckOrAllocateSpecNumber();
  else if (activeField_ == 4) AcceptLogoCode();
}

// Empties the number or the logo, the two fields that take digits. The letter fields have nothing
// to clear here, since a new press of a letter button replaces their answer.
void MASTER::CmdSudda_Click() {
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  QLineEdit* field = activeField_ == 0 ? TxtNmmr : activeField_ == 4 ? TxtLogga : nullptr;
  if (!field) return;
  SetLocked(field, QString());
  SetField(field, true, color::kWhite);
  field->setFocus();
}

// ---- the number check ----

void MASTER::VEK00103_CheckOrAllocateSpecNumber() {
  if (side_.completion) return VEK00500_CheckSpecification();
  FrameState& f = Frame();
  f.focusTextLock = 1;
  SetField(TxtNmmr, false, kFieldGrey);
  SetField(CboNmmr, false, kFieldGrey);
  if (side_.contract) SetButton(CmdXtra, false, color::kGrey);
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) SetButton(b, false, color::kGrey);
  for (QPushButton* b : CmdNmr) SetButton(b, false, color::kGrey);
  if (!side_.contract) TidVisa->stop();

  const QString& br = f.paragraphBreak;
  QString number = TxtNmmr->text();
  if (NumericValue(number) > 0) {
    SPARTBLT_PadLeftZeros(number, 6);
    TxtNmmr->setText(number);
    if (!side_.contract) SetBackColor(TxtNmmr, kLightGreen);
    const QString key = HeadKey(number);
    short result = 1;
    // The lock taken here lasts until the head is written, released by [AvBryt] or let go when the
    // channels close. A result of 2 goes straight back to the entry; other failures count as an
    // unknown number and lead to the create question.
    BTRSUBIO_Read(key, side_.headChannel, 2, 0, result);
    if (result == 2) return BackToEntry();
    if (result == 0) {
      QEM_LSHD_Unpack();
      QEMTLSHD_NormaliseSpecHead();
      VEK00103_ShowHeadCodes();
      const DeliverySpecHeadRecord& h = QemLshd();
      const QString head = "Angivet SPECIFIKATIONS-nummer '" + number + "' ";
      QString refusal;
      // The first reason that applies is the one shown. The contract side refuses another
      // contract's specification and, if the contract uses call-offs, another call-off's. The
      // customer side refuses a head with a contract or call-off number.
      if (h.productionOrderDelivery == "J")
        refusal = head + U("tillhör PRODUKTIONS-order!") + br + "PRODUKTIONS-order: " + h.productionOrderNumber;
      else if (!side_.contract && h.contractDelivery == "J")
        refusal = head + U("tillhör KUND-kontrakt!") + br + "KONTRAKT-nummer: " + h.contractNumber;
      else if (h.invoiced == "J")
        refusal = head + U("tillhör FAKTURA redan!") + br + "FAKTUA-nummer: " + h.invoiceNumber;
      else if (side_.contract ? h.contractNumber != contractNumber_ : !IsBlank(h.contractNumber))
        refusal = head + (side_.contract ? U("har EJ samma KONTRAKT-nummer!") : U("har KONTRAKT tilldelat!")) + br +
                  "KONTRAKT-nummer: " + h.contractNumber;
      else if (side_.contract ? h.callOffNumber != callOffNumber_ && QemKthd().callOffFlag == "J"
                              : !IsBlank(h.callOffNumber))
        refusal = head + (side_.contract ? U("har EJ samma AVROPS-nummer!") : U("har AVROP tilldelat!")) + br +
                  "AVROPS-nummer: " + h.callOffNumber;
      if (!refusal.isEmpty()) {
        AUTOMORE_ShowMessage(refusal, 2);
        // Nothing keeps a refused specification open: its lock goes at once.
        BTRSUBIO_Unlock(key, side_.headChannel, result);
        return BackToEntry();
      }
      // A printed specification is only pointed out; it may still be changed.
      if (h.printed == "J") AUTOMORE_ShowMessage(head + U("är UTSKRIVET redan!"), 1);
      if (h.truckLoaded == "J") {
        SetButton(CmdBort, true, kSalmon);
      } else {
        AUTOMORE_ShowMessage(head + U("är EJ typ TRUCK-lastat!"), side_.contract ? 1 : 2);
        if (side_.contract) SetButton(CmdBort, true, kSalmon);
      }
      if (side_.contract) SetBackColor(TxtNmmr, kLightGreen);
      specNumber_ = number;
      // Marks the head as existing and held: the save updates it, and CmdBryt_Click knows that
      // there is a lock to release.
      writeType_ = 2;
      int notes = 0;
      // Called for noteState_ as well as the count: TxtFskod_GotFocus uses it to decide whether
      // the split can still be changed.
      CountDeliveryNotes(notes);
      SetButton(CmdKlar, true, kLightGreen);
      f.focusTextLock = 0;
      // An existing head already has its codes, so the user lands on [Nästa] and can go from there
      // to a field that needs a change.
      CmdKlar->setFocus();
      return;
    }
    // With "000120" as the last number, "000121" passes without this message and "000122" gets it.
    if (NumericValue(number) > NumericValue(lastSpecNumber_) + 1) {
      AUTOMORE_ShowMessage("Angivet SPECIFIKATIONS-nummer '" + number +
                               U("' är STÖRRE än SENASTE tillåtna SPECITIKATIONS-nummer!") + br + "SENASTE nummer: " +
                               lastSpecNumber_,
                           2);
    }
    QUESTION_AskCreate(number, "SPECIFIKATIONS");
    if (Question().answer != kYes) return BackToEntry();
    // A number that was keyed in leaves the company's counter as it is; the counter is written
    // only by the allocation below.
    specNumber_ = number;
    return OpenNewSpecification();
  }

  // Allocation: the company's counter read under its lock, asked, written back.
  const QString companyKey = CompanyKey();
  short result = 1;
  BTRSUBIO_Read(companyKey, kCompanyChannel, 1, 1, result);
  if (result != 0) return BackToEntry();
  SYS_FRTG_Unpack();
  // Counted on from the record just read under lock, not from lastSpecNumber_, because another
  // workstation may have taken numbers since the form was loaded.
  number = ADDANMMR_NextSeriesNumber(SysFrtg().lastSpecNumber);
  TxtNmmr->setText(number);
  SetBackColor(TxtNmmr, kLightRed);
  QUESTION_AskCreate(number, "SPECIFIKATIONS");
  if (Question().answer != kYes) {
    // Held until the channels close, the lock would stop every other workstation's allocation.
    BTRSUBIO_Unlock(companyKey, kCompanyChannel, result);
    return BackToEntry();
  }
  // The counter is written before the specification exists. An interrupted creation leaves a gap
  // in the series, but two workstations cannot get the same number.
  SysFrtg().lastSpecNumber = number;
  SYS_FRTG_Pack();
  BTRSUBIO_Write(companyKey, kCompanyChannel, 2, 1, result);
  if (result != 0) {
    BTRSUBIO_Unlock(companyKey, kCompanyChannel, result);
    return BackToEntry();
  }
  lastSpecNumber_ = number;
  LblVisas->setText(number);
  // A head may already stand under the new number if someone keyed it in by hand. The counter has
  // moved on by then, so the next attempt gets the following number.
  BTRSUBIO_Read(HeadKey(number), side_.headChannel, 0, 0, result);
  if (result == 0) {
    BTRWRARD_ReportKeyExists("SPECIFIKATIONS");
    return BackToEntry();
  }
  specNumber_ = number;
  OpenNewSpecification();
}

// Prepares an empty head with the defaults of the customer or contract and sends the user to the
// first head field. specNumber_ must be set before, as the note count uses it. Nothing is stored
// until VEK00103_SaveSpecification.
void MASTER::OpenNewSpecification() {
  FrameState& f = Frame();
  int notes = 0;
  CountDeliveryNotes(notes);
  SetBackColor(TxtNmmr, kLightRed);
  writeType_ = 1;
  QEM_LSHD_Clear();
  DeliverySpecHeadRecord& h = QemLshd();
  const CustomerExtraRecord& x = YafXtra();
  // The second text takes precedence and the first one fills in when it is blank.
  h.documentText1 = IsBlank(x.specText2) ? x.specText1 : x.specText2;
  h.documentText2 = x.specText3;
  h.deliveryCountryCode = YafKund().specCountryCode;
  f.focusTextLock = 1;
  if (side_.contract) {
    TxtPfkod->setText(QemKthd().certificationCode);
    TxtCfkod->setText(QemKthd().certificationClaim);
  } else {
    TxtPfkod->setText(x.certificationCode);
    TxtCfkod->setText(x.certificationFlag);
  }
  TxtLogga->setText(x.logoCode);
  // The split has no default and is left blank, so it has to be answered for each new
  // specification.
  TxtFskod->clear();
  if (side_.contract) SetButton(CmdBryt, true, kLightRed);
  SetField(TxtFskod, true, color::kWhite);
  f.focusTextLock = 0;
  Focus(TxtFskod);
}

// The common way back after a refusal. The list is read again, which also picks up specifications
// that have been added or invoiced in the meantime.
void MASTER::BackToEntry() {
  FrameState& f = Frame();
  // An [AvBryt] in a lock wait leaves the abort standing, which would skip the list's reads.
  AUTOMORE_ClearAbort();
  writeType_ = 0;
  int count = 0;
  FillSpecificationList(count);
  listHigh_ = count - 1;
  SetField(TxtNmmr, true, color::kWhite);
  f.focusTextLock = 0;
  if (TxtNmmr->hasFocus()) TxtNmmr_GotFocus();
  else TxtNmmr->setFocus();
}

// ---- buttons ----

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("POSITION");
}

void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  // A new specification has no stored head yet, so only an existing one has a lock to give back.
  if (writeType_ == 2) {
    short result = 0;
    BTRSUBIO_Unlock(HeadKey(specNumber_), side_.headChannel, result);
  }
  AUTOMORE_ClearAbort();
  writeType_ = 0;
  SetField(TxtNmmr, true, color::kWhite);
  if (TxtNmmr->hasFocus()) TxtNmmr_GotFocus();
  else TxtNmmr->setFocus();
}

void MASTER::CmdXtra_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [TILLÄGG] för REGISTRERING av NY extra KONTRAKT-position!"));
  // Without call-offs the number field must be three blanks, the value that the parameter then
  // carries in its last three places.
  if (QemKthd().callOffFlag == "N") callOffNumber_ = "   ";
}

void MASTER::CmdXtra_Click() {
  VEK00103_LockButtons();
  // Repeated for the click, as the focus handler returns early while the lock is set.
  if (QemKthd().callOffFlag == "N") callOffNumber_ = "   ";
  LinkAreaRecord& r = LinkArea();
  r.parameter = Fit(Fit(contractNumber_, 6) + Fit(callOffNumber_, 3), 60);
  r.extraParameter.clear();
  r.parameterKind = QemKthd().callOffFlag;
  LeaveFor("VEK00205");
}

void MASTER::CmdProg_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [ADRESS] för ÄNDRA tillhörande LEVERANS-adress!"));
}

// Opens the head fields for correction and repaints their codes. The fields are unlocked before
// the check, because a blank one can take the focus only when enabled.
void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  if (side_.completion) return VEK00500_NextGotFocus();
  SetStatus(U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  // "00" is the number of the single note of an undivided delivery; VEK00103_SaveNoteHead writes
  // under it.
  noteNumber_ = "00";
  VEK00103_UnlockHeadFields();
  VEK00103_CheckHeadCodes();
  for (QPushButton* b : {CmdSudda, CmdSpara, CmdJkod, CmdNkod}) SetButton(b, false, color::kGrey);
  // The certification can be changed straight from here. The press goes through
  // AcceptCertificationCode to activation and logo and then back to [Nästa].
  for (QPushButton* b : {CmdPkod, CmdFkod, CmdBkod}) SetButton(b, true, kPadGrey);
  SetButton(CmdProg, true, side_.contract ? kLightRed : kPaleBlueGrey);
  SetButton(CmdBryt, true, kLightRed);
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  if (side_.completion) return GOTFOCUS_ShowMenuHint("VEK");
  GOTFOCUS_ShowReturnHint("SELEKTERA");
}

// Starts the next program with what stands in LinkArea(), so the caller has to fill the parameters
// before.
void MASTER::LeaveFor(const QString& program) { chain::Go(chain::HandOver{program}); }

// Also the way out when the start fails. The customer side hands country and group back in the
// layout that VEK00102 reads, so the same customer list opens again; the contract side returns
// with a blank parameter.
void MASTER::CmdExit_Click() {
  if (side_.completion) return VEK00500_MenuClick();
  if (side_.contract) {
    VEK00103_LockButtons();
  } else {
    SetButton(CmdExit, false, color::kGrey);
    Frame().focusTextLock = 1;
  }
  VEK00103_LockHeadFields();
  LinkAreaRecord& r = LinkArea();
  r.parameter = side_.contract ? QString(60, QChar(' ')) : Fit(Fit(country_, 2) + Fit(group_, 3), 60);
  r.extraParameter.clear();
  // Closing the channels also lets go of a specification held open.
  LeaveFor(side_.returnProgram);
}

// ---- head fields ----

void MASTER::TxtFskod_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [J] eller [N] för UPPDELNING flera FÖLJESEDELS-nummer!"));
  activeField_ = 1;
  SetField(TxtPfkod, false, kFieldGrey);
  for (QPushButton* b : {CmdKlar, CmdPkod, CmdFkod, CmdBkod}) SetButton(b, false, color::kGrey);
  if (side_.contract) TidVisa->stop();
  if (noteState_ != "N") {
    // Existing notes fix the split: it cannot be changed any more.
    SetButton(CmdJkod, false, color::kGrey);
    SetButton(CmdNkod, false, color::kGrey);
    SetLocked(TxtFskod, noteState_ == "F" ? "J" : "N");
    AcceptSplitCode();
    return;
  }
  if (!side_.contract) SetButton(CmdBryt, true, kLightRed);
  SetButton(CmdJkod, true, kLightGreen);
  SetButton(CmdNkod, true, kLightRed);
  MarkWaiting(TxtFskod);
}

// The contract side paints the answer and goes on to the certification. The customer side clears a
// refused answer and asks again, and after a good one lets the customer's certification decide the
// next field.
void MASTER::AcceptSplitCode() {
  QString text = TxtFskod->text();
  short status = 0;
  TESTNEJA_CheckYesNo(text, status);
  if (side_.contract) {
    SetLocked(TxtFskod, text);
    PaintAnswer(TxtFskod);
    SetField(TxtPfkod, true, color::kWhite);
    Focus(TxtPfkod);
    return;
  }
  if (status != 0) {
    SetLocked(TxtFskod, QString());
    Focus(TxtFskod);
    return;
  }
  SetLocked(TxtFskod, text);
  PaintAnswer(TxtFskod);
  VEK00103_NextAfterSplit();
}

// A customer stored with "N" is asked for certification and activation; one with another code,
// such as "P", goes directly to the logo.
void MASTER::VEK00103_NextAfterSplit() {
  if (customerCertification_ != "N") {
    // A certified customer's certification and activation stay as shown.
    SetButton(CmdBryt, true, kLightRed);
    SetField(TxtLogga, true, color::kWhite);
    Focus(TxtLogga);
    return;
  }
  SetField(TxtPfkod, true, color::kWhite);
  Focus(TxtPfkod);
}

// With activeField_ at 2 the [Nej] button writes "N" into this field. [Ja] is disabled because "J"
// is not among the codes offered here.
void MASTER::TxtPfkod_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(side_.contract ? U("Tryck [N] annars[B] eller [P] för PEFC eller [F] för FSC certifiering!")
                           : U("Tryck [N] eller [B] annars [P] för PEFC eller [F] för FSC certifiering!"));
  activeField_ = 2;
  if (!side_.contract) SetButton(CmdBryt, true, kLightRed);
  SetButton(CmdKlar, false, color::kGrey);
  SetButton(CmdJkod, false, color::kGrey);
  for (QPushButton* b : {CmdPkod, CmdFkod, CmdBkod}) SetButton(b, true, kPadGrey);
  SetButton(CmdNkod, true, kLightRed);
  MarkWaiting(TxtPfkod);
}

// Shared by [P], [F], [B] and [Nej]. The text is put back as the check returns it, painted, and
// the activation follows whatever the status.
void MASTER::AcceptCertificationCode() {
  QString text = TxtPfkod->text();
  short status = 0;
  TESTCKOD_CheckCode(text, status);
  SetLocked(TxtPfkod, text);
  PaintAnswer(TxtPfkod);
  SetField(TxtCfkod, true, color::kWhite);
  Focus(TxtCfkod);
}

void MASTER::TxtCfkod_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  SetStatus(U("Tryck [J] eller [N] för AKTIVERA certifieringen!"));
  activeField_ = 3;
  // Disabling a button that has the focus makes Qt move the focus on; the lock keeps the handlers
  // of other controls from running meanwhile.
  f.focusTextLock = 1;
  for (QPushButton* b : {CmdKlar, CmdPkod, CmdFkod, CmdBkod}) SetButton(b, false, color::kGrey);
  SetButton(CmdJkod, true, kLightGreen);
  SetButton(CmdNkod, true, kLightRed);
  MarkWaiting(TxtCfkod);
  f.focusTextLock = 0;
}

// A refused answer empties the field and asks again; an accepted one opens the logo, the last head
// field.
void MASTER::AcceptActivationCode() {
  QString text = TxtCfkod->text();
  short status = 0;
  TESTNEJA_CheckYesNo(text, status);
  if (status != 0) {
    SetLocked(TxtCfkod, QString());
    Focus(TxtCfkod);
    return;
  }
  SetLocked(TxtCfkod, text);
  PaintAnswer(TxtCfkod);
  SetField(TxtLogga, true, color::kWhite);
  Focus(TxtLogga);
}

void MASTER::TxtLogga_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  SetStatus(U("Tryck [1] för KD5630 eller [2] för ISPM15 eller [3] för BÅDA annars [0] för INGEN logga!"));
  activeField_ = 4;
  f.focusTextLock = 1;
  for (QPushButton* b : {CmdKlar, CmdPkod, CmdFkod, CmdBkod}) SetButton(b, false, color::kGrey);
  // The number check has switched the whole pad off, so just the four valid logo digits become
  // active.
  for (int i = 0; i <= 3; ++i) SetButton(CmdNmr[i], true, kPadGrey);
  MarkWaiting(TxtLogga);
  f.focusTextLock = 0;
}

// Compared as text: "0" to "3" pass, while an empty text sorts before "0" and "7" or a letter
// sorts after "3", so these are cleared and asked for again. Acceptance is what turns [Nästa] on
// for a new specification.
void MASTER::AcceptLogoCode() {
  const QString text = TxtLogga->text();
  if (text < "0" || text > "3") {
    SetLocked(TxtLogga, QString());
    Focus(TxtLogga);
    return;
  }
  // The colours of the answer before: the logo has no check of its own.
  PaintAnswer(TxtLogga);
  SetButton(CmdKlar, true, kLightGreen);
  Focus(CmdKlar);
}

void MASTER::CmdJkod_Click() {
  if (activeField_ == 1) {
    SetLocked(TxtFskod, "J");
    AcceptSplitCode();
  } else if (activeField_ == 3) {
    SetLocked(TxtCfkod, "J");
    AcceptActivationCode();
  } else if (activeField_ == 4) {
    SetLocked(TxtLogga, "J");
    AcceptLogoCode();
  }
}

void MASTER::CmdNkod_Click() {
  if (activeField_ == 1) {
    SetLocked(TxtFskod, "N");
    AcceptSplitCode();
  } else if (activeField_ == 2) {
    SetLocked(TxtPfkod, "N");
    AcceptCertificationCode();
  } else if (activeField_ == 3) {
    SetLocked(TxtCfkod, "N");
    AcceptActivationCode();
  }
}

void MASTER::CmdPkod_Click() {
  SetLocked(TxtPfkod, "P");
  AcceptCertificationCode();
}

void MASTER::CmdFkod_Click() {
  SetLocked(TxtPfkod, "F");
  AcceptCertificationCode();
}

void MASTER::CmdBkod_Click() {
  SetLocked(TxtPfkod, "B");
  AcceptCertificationCode();
}

// ---- [NÄSTA], [ADRESS] and the save ----

void MASTER::CmdKlar_Click() {
  if (side_.completion) return VEK00500_NextClick();
  SaveAndLeaveFor(side_.contract ? "VEK00202" : "VEK00104", true);
}

// The address program works on the saved specification, so this button stores the head first, just
// as [Nästa] does.
void MASTER::CmdProg_Click() { SaveAndLeaveFor(side_.contract ? "VEK002LA" : "VEK001LA", false); }

// Leaves the form only after a complete save; status starts at 1, so a save that breaks off counts
// as failed.
void MASTER::SaveAndLeaveFor(const QString& program, bool busy) {
  if (busy) AUTOLOAD_BeginBusy();
  short status = 1;
  VEK00103_SaveSpecification(status);
  // Only a finished save has filled the hand-over: an [AvBryt] in a lock wait stays too.
  if (status != 0) {
    AUTOLOAD_EndBusy();
    return;
  }
  LeaveFor(program);
}

// Saves in a fixed order: head, note head, contract link, customer index, and last the hand-over.
// The steps after the head work from the shared records that it has filled. The first failure
// returns at once, with what was written before it left in place.
void MASTER::VEK00103_SaveSpecification(short& status) {
  VEK00103_LockButtons();
  Frame().focusTextLock = 1;
  VEK00103_LockHeadFields();
  VEK00103_SaveSpecHead(status);
  if (status != 0) return;
  // An undivided delivery has exactly one note, whose head is written together with the
  // specification. For a divided one no note head is written here.
  if (TxtFskod->text() == "N") {
    VEK00103_SaveNoteHead(status);
    if (status != 0) return;
  }
  QEMXLSKA_WriteSpecContractLink(side_.linkChannel, status);
  if (status != 0) return;
  QEMXLSKI_WriteIndex(side_.customerIndexChannel, status);
  if (status != 0) return;
  LinkAreaRecord& r = LinkArea();
  if (side_.contract) {
    // Specification "000123" and note "00" travel as "00012300"; contract and call-off go along in
    // extraParameter as 6 and 3 characters.
    r.parameter = Fit(Fit(specNumber_, 6) + Fit(noteNumber_, 2), 60);
    r.parameterKind = r.keptParameterKind;
    r.extraParameter = Fit(contractNumber_, 6) + Fit(callOffNumber_, 3);
  } else {
    r.parameter = Fit(TxtNmmr->text(), 60);
    r.extraParameter.clear();
  }
  status = 0;
}

// Looks up the tax rate and the exchange rate first, so a missing code stops the save before the
// head is touched. writeType_ then decides whether the record is inserted or updated.
void MASTER::VEK00103_SaveSpecHead(short& status) {
  const CustomerRecord& k = YafKund();
  READMOFS_ReadCode(kShippingCodeChannel, "MVS", k.taxCode, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // Takes the last five of seven characters: "1234567" gives "34567". It must be copied now, since
  // the next lookup puts the currency country's record into the same MofData().
  taxRate_ = Fit(MofData().value, 7).right(5);
  READMOFS_ReadCode(kShippingCodeChannel, "VK", k.currencyCountry, status);
  if (status != 0) {
    status = 1;
    return;
  }
  exchangeRate_ = MofData().value;
  currencyLetters_ = MofData().currencyCode;
  VEK00103_FillSpecHead();
  QEM_LSHD_Pack();
  BTRSUBIO_Write(HeadKey(specNumber_), side_.headChannel, writeType_, 1, status);
  if (status != 0) return;
  // The note head is filled from this buffer next, so it is loaded again from what was written.
  QEM_LSHD_Unpack();
}

// Fills the head from the form, the customer and, on the contract side, the contract. Fields that
// are not set here keep their value in the buffer, which for an update is the stored one.
void MASTER::VEK00103_FillSpecHead() {
  DeliverySpecHeadRecord& h = QemLshd();
  const CustomerRecord& k = YafKund();
  const ContractHeadRecord& c = QemKthd();
  const QString& today = Frame().dateDigits;
  const bool isNew = writeType_ == 1;
  // The blanks on the customer side matter: FillSpecificationList lists a head there only if both
  // numbers are blank.
  h.contractNumber = side_.contract ? Fit(contractNumber_, 6) : QString(6, QChar(' '));
  h.callOffNumber = side_.contract ? Fit(callOffNumber_, 3) : QString(3, QChar(' '));
  h.customerCountry = country_;
  h.customerGroup = group_;
  h.customerIdentity = identity_;
  h.registrationDate = today;
  h.deliveryDate = today;
  // weekText_ is the year followed by the week; the head stores its last two characters.
  h.deliveryWeek = weekText_.right(2);
  h.certificationActive = TxtCfkod->text();
  h.customerName = customerName_;
  if (side_.contract) {
    h.deliveryName = c.deliveryName;
    h.deliveryLine1 = c.deliveryLine1;
    h.deliveryLine2 = c.deliveryLine2;
    h.deliveryLine3 = c.deliveryGoodsAddress;
    h.deliveryLine4 = c.deliveryPostTown;
    h.deliveryCountry = c.deliveryCountry;
    h.reference15 = c.buyerReference;
    h.deliveryIdentity = c.text854;
  } else {
    h.deliveryName = k.name;
    h.deliveryLine1 = k.address1;
    h.deliveryLine2 = k.address2;
    h.deliveryLine3 = k.streetAddress;
    h.deliveryLine4 = k.postalTown;
    h.deliveryCountry = k.countryName;
    h.reference15 = IsBlank(receivedIdentity_) ? QString(15, QChar(' ')) : receivedIdentity_;
  }
  h.severalNotes = TxtFskod->text();
  h.truckLoaded = "J";
  h.taxCode = k.taxCode;
  h.taxRate = taxRate_;
  h.currencyCountry = k.currencyCountry;
  h.exchangeRate = exchangeRate_;
  h.currencyCode = currencyLetters_;
  h.flag705 = "J";
  h.packingExport = k.packingExport;
  // Each side sets its own flag to "J" and writes "N" into the other's only for a new head.
  // VEK00500_NextClick reads these flags to choose the program that continues.
  if (side_.contract) h.contractDelivery = "J";
  else if (isNew) h.contractDelivery = "N";
  h.logoCode = TxtLogga->text();
  if (!side_.contract) h.customerDelivery = "J";
  else if (isNew) h.customerDelivery = "N";
  h.certification = TxtPfkod->text();
  h.userSignature = LinkArea().userSignature;
  h.changeDate = today;
  // The progress flags start at "N". An update must leave them alone, or a printed specification
  // would count as unprinted again.
  if (isNew) {
    for (QString* flag : {&h.printed, &h.invoiced, &h.posted, &h.invoiceState2, &h.productionOrderDelivery,
                          &h.flag745})
      *flag = "N";
  }
}

// Writes the note head under specification key and note number. An existing note is read under
// lock and updated, so fields not filled here survive; otherwise a cleared record is inserted. A
// result of 2 is passed on without writing.
void MASTER::VEK00103_SaveNoteHead(short& status) {
  const QString key = HeadKey(specNumber_) + Fit(noteNumber_, 2);
  short found = 1;
  BTRSUBIO_Read(key, side_.noteChannel, 2, 0, found);
  if (found == 2) {
    status = 2;
    return;
  }
  short noteWriteType = 1;
  if (found == 0) {
    QEM_FSHD_Unpack();
    noteWriteType = 2;
  } else {
    QEM_FSHD_Clear();
  }
  VEK00103_FillNoteHead();
  QEM_FSHD_Pack();
  BTRSUBIO_Write(key, side_.noteChannel, noteWriteType, 1, status);
  if (status != 0) return;
  QEM_FSHD_Unpack();
}

// Copies from QemLshd(), so the specification head has to be filled and saved first.
void MASTER::VEK00103_FillNoteHead() {
  const DeliverySpecHeadRecord& h = QemLshd();
  DeliveryNoteHeadRecord& n = QemFshd();
  const QString& today = Frame().dateDigits;
  TakeSpecHeadIntoNote(h, n);
  n.goodsRequirementCode = h.goodsRequirementCode;
  n.goodsRequirementText = h.goodsRequirementText;
  n.deliveryIdentity = h.deliveryIdentity;
  n.certificationActive = h.certificationActive;
  n.logoCode = h.logoCode;
  n.registrationDate = today;
  n.userSignature = LinkArea().userSignature;
  n.changeDate = today;
}

// ---- [TaBort] ----

void MASTER::CmdBort_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowDeleteHint("SPECIFIKATIONS");
}

// After a deletion the form waits for a new number. After a no or a failure the specification is
// still open and held, so [TaBort], [AvBryt] and [Nästa] are enabled again.
void MASTER::CmdBort_Click() {
  if (side_.completion) return VEK00500_DeleteClick();
  FrameState& f = Frame();
  VEK00103_LockButtons();
  f.focusTextLock = 1;
  QUESTION_AskDelete(TxtNmmr->text(), "SPECIFIKATIONS");
  short status = 1;
  if (Question().answer == kYes) {
    VEK00103_DeleteSpecification(status);
    if (status == 0) {
      writeType_ = 0;
      int count = 0;
      if (side_.contract) {
        FillSpecificationList(count);
        listHigh_ = count - 1;
      } else {
        CountDeliveryNotes(count);
      }
      SetField(TxtNmmr, true, color::kWhite);
      f.focusTextLock = 0;
      Focus(TxtNmmr);
      return;
    }
  }
  SetButton(CmdBort, true, kSalmon);
  SetButton(CmdBryt, true, kLightRed);
  SetButton(CmdKlar, true, kLightGreen);
  f.focusTextLock = 0;
  Focus(CmdKlar);
}

// Puts the package of the position in QemLspd() back in its store. The callback is given the store
// in which the package was found and fetches its quantity there, for the contract side only; on
// the other sides quantity stays empty.
void MASTER::ReleasePackage(QString& quantity, bool& found, short& status) {
  ReturnPackageToStore(kPackageChannelM, kPackageChannelF, kPackageChannelH, 2, found, status,
                       [this, &quantity](const QString& store) {
                         if (side_.contract) WUTTEHAT_PackageQuantity(store, QemLspd().code82, quantity);
                       });
}

// Takes a specification apart from the inside out: packages and positions, then notes, indexes and
// sums, and the head near the end. If a step fails, the head is still there and the deletion can
// be started again. specNumber_ names the specification; status 0 means done.
void MASTER::VEK00103_DeleteSpecification(short& status) {
  const QString prefix = HeadKey(specNumber_);
  status = 0;
  // Customer side: a customer-bound package back in its store leaves its customer too.
  if (!side_.contract) {
    OpenCustomerPackages(status);
    if (status != 0) return;
  }
  // The destructor closes the package files on each return below, including the early ones.
  const struct Closer {
    ~Closer() { CloseCustomerPackages(); }
  } closer;
  for (;;) {
    short result = 1;
    // Reads from the start of the specification on each round. The position handled before is gone
    // by then, so the next one comes first.
    BTRSUBIO_ReadNext(prefix + QString(15, QChar(' ')), side_.positionChannel, 1, result);
    if (result != 0) {
      status = 0;
      break;
    }
    // Copied because the calls below also go through CallBlock() and would replace the key that is
    // needed for the deletion.
    const QString positionKey = CallBlock().key;
    if (!positionKey.startsWith(prefix)) break;
    QEM_LSPD_Unpack();
    QString quantity;
    bool found = false;
    ReleasePackage(quantity, found, status);
    if (status == 2) return;
    if (side_.completion) {
      // Without the index walk below: each position takes its own index record with it.
      short indexStatus = 0;
      QEMBLSPI_DeleteIndex(side_.positionIndexChannel, indexStatus);
    }
    if (side_.contract) {
      // The delivered quantity is taken off the contract position again, which is possible only if
      // the package was found and its quantity is known.
      if (found) {
        QEMXKAPD_UpdateContractPosition(kContractPositionChannel, kCallOffPositionChannel, "-", quantity,
                                        QemLspd().code82, status);
        if (status == 2) return;
      }
      QEMBLSLF_DeleteSpecLengths(kLengthChannel, status);
    }
    // A missing contract position or distribution does not stop the deletion.
    status = 0;
    // A position that stays would be met again at the top of the loop.
    BTRSUBIO_Read(positionKey, side_.positionChannel, 2, 1, result);
    if (result == 0) BTRSUBIO_Delete(positionKey, side_.positionChannel, 1, result);
    if (result != 0) {
      status = result == 2 ? 2 : 1;
      return;
    }
  }
  VEK00103_DeleteNoteHeads(status);
  if (status != 0) return;
  // The completion has already removed each index record together with its position in the loop
  // above.
  if (!side_.completion) {
    VEK00103_DeletePositionIndexes(status);
    if (status != 0) return;
  }
  VEK00103_DeleteSpecSums(status);
  if (status != 0) return;

  short result = 1;
  // The prefix is the complete key of the head itself, read under lock before it is deleted.
  BTRSUBIO_Read(prefix, side_.headChannel, 2, 1, result);
  if (result == 2) {
    status = 2;
    return;
  }
  if (result == 0) {
    BTRSUBIO_Delete(prefix, side_.headChannel, 1, result);
  } else if (CallBlock().operation == 4) {
    result = 0;  // already gone: nothing left to delete
  }
  // With the head still there, its link and index stay and nothing is reported as deleted.
  if (result != 0) {
    status = 1;
    return;
  }
  if (side_.linkChannel != 0) QEMXLSKA_DeleteRecord(side_.linkChannel, status);
  if (side_.customerIndexChannel != 0) QEMXLSKI_DeleteIndex(side_.customerIndexChannel, status);
  // Link and index records are cleaned up after the head; their outcome does not change the
  // result, since the specification is already gone.
  status = 0;
  AUTOMORE_ShowMessage("Angivet SPECIFIKATIONS-nummer '" + specNumber_ + U("' är BORTTAGET med ALLA positioner!") +
                           Frame().paragraphBreak + U("Alla PAKET som KOPPLATS till SPECIFIKATIONEN är ÅTER-förda!"),
                       1);
}

// Deletes the records whose key begins with the specification's ten characters. restLength is the
// length of the rest of the key in that file: 2 for notes makes a start key of 12 characters, 33
// for position indexes makes 43, and 28 for sums makes 38.
void MASTER::DeleteByPrefix(short channel, int restLength, short& status) {
  const QString prefix = HeadKey(specNumber_);
  status = 0;
  for (;;) {
    short result = 1;
    // The search starts from the same blank-filled key each time, as the record found before has
    // been deleted.
    BTRSUBIO_ReadNext(prefix + QString(restLength, QChar(' ')), channel, 1, result);
    if (result != 0) return;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) return;
    BTRSUBIO_Delete(found, channel, 1, result);
    // A record that cannot go would be met again at once.
    if (result != 0) {
      status = 1;
      return;
    }
  }
}

void MASTER::VEK00103_DeleteNoteHeads(short& status) { DeleteByPrefix(side_.noteChannel, 2, status); }

void MASTER::VEK00103_DeletePositionIndexes(short& status) {
  DeleteByPrefix(side_.positionIndexChannel, 33, status);
}

void MASTER::VEK00103_DeleteSpecSums(short& status) { DeleteByPrefix(side_.sumChannel, 28, status); }

}  // namespace vek::VEK00103

namespace vek::VEK00103 {

// ---- VEK00500: completing a truck-loaded specification ----

namespace {

// What the completion's list shows: truck-loaded, not invoiced in any way, no production order.
bool Completable(const DeliverySpecHeadRecord& h) {
  // One condition for three places: the list, the delete button after the number check, and the
  // last test before a deletion. A change here moves all three together.
  return h.invoiced != "J" && h.productionOrderDelivery != "J" && h.truckLoaded == "J" && h.posted != "J" &&
         h.invoiceState2 != "J";
}

}  // namespace

// Turns the finished form into the completion form: entry fields give way to display labels, and
// fixed texts that no longer fit are hidden or renamed.
void MASTER::VEK00500_BuildForm() {
  RubText->setText(U(" Komplettera LeveransSpecifikation!"));
  for (QWidget* w : std::initializer_list<QWidget*>{LblAvrop, LblAnamn, LblVecka, TxtFskod, TxtPfkod, TxtCfkod,
                                                    TxtLogga, CmdJkod, CmdNkod, CmdPkod, CmdFkod, CmdBkod, CmdProg,
                                                    CmdXtra, Command1})
    w->setVisible(false);
  const QStringList headLabels{"Avropskod:", "Arbetsnamn:", "Vecka:", U("Följesedlar (flera):"), "PEFC/FSC:",
                               "Ja/Nej:", "Logga:", U("[1]=KD5630  [2]=ISPM15 [3]=Båda ->")};
  // The fixed labels have no name, so they are found by their text, which must be the same as in
  // the constructor. Testing for an empty objectName keeps named fields out.
  for (QLabel* l : findChildren<QLabel*>())
    if (l->objectName().isEmpty() && headLabels.contains(l->text())) l->setVisible(false);
  for (QLabel* l : findChildren<QLabel*>())
    if (l->objectName().isEmpty() && l->text() == "Fakturering:") l->setText("Faktura:");
  MakeLabel(this, nullptr, "Datum:", 3750, 1850, 800);
  SetTwipsGeometry(LblDatum, 4550, 1850, 1200, 330);
  MakeLabel(this, nullptr, U("Följesedlar:"), 120, 3800, 2000);
  LblFskod = MakeField(this, "LblFskod", 2150, 3800, 450);
  MakeLabel(this, nullptr, "PEFC/FSC:", 120, 4300, 2000);
  LblPfkod = MakeField(this, "LblPfkod", 2150, 4300, 450);
  MakeLabel(this, nullptr, U("Följesedlar:"), 3100, 7600, 1400);
  SetTwipsGeometry(LblAntal, 4500, 7600, 800, 330);
  SetTwipsGeometry(LblWaits, 5500, 7600, 800, 330);
  CmdExit->setText("MENYN");
}

// The completion takes no customer or contract from the link area; it offers the completable
// specifications of the whole company. Otherwise the start follows the same pattern, with a
// failure leaving through CmdExit_Click.
void MASTER::VEK00500_FormLoad() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00500_InitForm();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00500_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) return CmdExit_Click();

  QString code = SysFrtg().yesNo370;
  short ignored = 0;
  TESTNEJA_CheckYesNo(code, ignored);
  LblFtkod->setText(code);
  PaintAnswer(LblFtkod);

  int count = 0;
  VEK00500_FillSpecList(count);
  listHigh_ = count - 1;
  listIndex_ = 0;
  steppingStarted_ = false;

  SetField(TxtNmmr, true, color::kWhite);
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  if (TxtNmmr->hasFocus()) TxtNmmr_GotFocus();
  else TxtNmmr->setFocus();
}

void MASTER::VEK00500_InitForm() {
  TidVisa->setInterval(1000);
  SetField(CboNmmr, false, kFieldGrey);
  SetField(TxtNmmr, false, kFieldGrey);
  VEK00500_DisableAll();
}

// Stops the idle timer too, which is why VEK00500_NumberGotFocus starts it after this call.
void MASTER::VEK00500_DisableAll() {
  QList<QPushButton*> buttons{CmdBort, CmdKlar, CmdBryt, CmdExit};
  for (QPushButton* b : CmdNmr) buttons << b;
  buttons << CmdSudda << CmdSpara << CmdUpp << CmdNer;
  for (QPushButton* b : buttons) SetButton(b, false, color::kGrey);
  TidVisa->stop();
}

// Channels are named one by one because they have gaps: 2 and 8 to 10 are unused, so the package
// files keep 11 to 13 as on the other sides.
void MASTER::VEK00500_OpenFiles(short& status) {
  static const ChannelFile steps[] = {{1, SYS_FRTG_Open},  {3, QEM_LSHD_Open},  {4, QEM_LSPD_Open},
                                      {5, QEM_LSPI_Open},  {6, QEM_FSHD_Open},  {7, QEM_LSSP_Open},
                                      {11, WUT_PSML_Open}, {12, WUT_PSFL_Open}, {13, WUT_PSHL_Open}};
  OpenChannels(steps, status);
}

// Lists from the highest number down, as on the customer side, but across customers. An empty
// result gives a message and leaves the form open, with the list and the arrows disabled.
void MASTER::VEK00500_FillSpecList(int& count) {
  SetField(CboNmmr, false, kFieldGrey);
  FrameState& f = Frame();
  {
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    CboNmmr->clear();
    f.focusTextLock = lock;
  }
  count = 0;
  const QString prefix = CompanyKey() + "S";
  QString key = prefix + QString(6, QChar(0xFF));
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, side_.headChannel, 2, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    key = found;
    QEM_LSHD_Unpack();
    const DeliverySpecHeadRecord& h = QemLshd();
    if (!Completable(h)) continue;
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    CboNmmr->addItem(h.specNumber + " " + h.registrationDate);
    f.focusTextLock = lock;
    ++count;
    LblIndex->setText(QString::number(count));
  }
  if (count == 0) {
    AUTOMORE_ShowMessage(U("För SELEKTERING av SPECIFIKATION finns INGA registrerade!") + f.paragraphBreak +
                             "Skall REGISTRERAS via VEK-001/002 programmen!",
                         2);
  } else {
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    CboNmmr->setCurrentIndex(0);
    f.focusTextLock = lock;
  }
  listSize_ = count;
  AUTOMORE_DoEvents();
}

void MASTER::VEK00500_ClearShown() {
  FrameState& f = Frame();
  SetLocked(TxtNmmr, QString());
  for (QLabel* l : {LblKnamn, LblDatum, LblFskod, LblFtkod, LblPfkod, LblKoden, LblGrupp, LblIdent, LblKtnmr,
                    LblArnmr})
    l->clear();
  // The three code labels keep the colours of the last check until they are painted again, so they
  // are reset together with their texts.
  for (QLabel* l : {LblFskod, LblFtkod, LblPfkod}) {
    SetForeColor(l, color::kBlack);
    SetBackColor(l, kFieldGrey);
  }
  f.idleCounter = 0;
}

// Starts over with an empty display. completionDeletable_ goes back to false, since the right to
// delete belongs to the specification that was shown before.
void MASTER::VEK00500_NumberGotFocus() {
  SetStatus(U("Tryck [SIFFRA] för TILLDELNING av SPECIFIKATIONS-nummer!"));
  VEK00500_DisableAll();
  VEK00500_ClearShown();
  completionDeletable_ = false;
  activeField_ = 0;
  SetButton(CmdExit, true, color::kLightYellow);
  TidVisa->start();
  for (QPushButton* b : CmdNmr) SetButton(b, true, kPadGrey);
  SetLocked(TxtNmmr, QString());
  SetListTextLocked(QString());
  listIndex_ = 0;
  steppingStarted_ = false;
  if (listSize_ > 0) {
    SetField(CboNmmr, true, color::kWhite);
    SetButton(CmdUpp, true, kPadGrey);
    SetButton(CmdNer, true, kPadGrey);
  }
  SetBackColor(TxtNmmr, color::kYellow);
}

void MASTER::VEK00500_ListGotFocus() {
  GOTFOCUS_ShowChooseHint("SPECIFIKATION");
  VEK00500_DisableAll();
  activeField_ = 0;
  SetButton(CmdExit, true, color::kLightYellow);
  SetLocked(TxtNmmr, QString());
  SetListTextLocked(QString());
  SetBackColor(CboNmmr, color::kYellow);
}

// Shows an existing specification and opens [Nästa]; this side creates no numbers. A blank, zero
// or unknown number, or one that belongs to a production order, leads back to the entry.
void MASTER::VEK00500_CheckSpecification() {
  FrameState& f = Frame();
  f.focusTextLock = 1;
  VEK00500_DisableAll();
  SetField(TxtNmmr, false, kFieldGrey);
  SetField(CboNmmr, false, kFieldGrey);
  completionDeletable_ = false;
  QString number = TxtNmmr->text();
  if (NumericValue(number) > 0) {
    SPARTBLT_PadLeftZeros(number, 6);
    TxtNmmr->setText(number);
    SetBackColor(TxtNmmr, kLightGreen);
    short result = 1;
    // Read without holding the record, as nothing is changed here. VEK00500_DeleteClick reads it
    // again under lock before it deletes.
    BTRSUBIO_Read(HeadKey(number), side_.headChannel, 0, 1, result);
    if (result == 0) {
      QEM_LSHD_Unpack();
      VEK00500_ShowSpecification();
      const DeliverySpecHeadRecord& h = QemLshd();
      const QString head = "Angivet SPECIFIKATIONS-nummer '" + number + "' ";
      if (h.productionOrderDelivery == "J") {
        AUTOMORE_ShowMessage(head + U("tillhör PRODUKTIONS-order!") + f.paragraphBreak + "PRODUKTIONS-order: " +
                                 h.productionOrderNumber,
                             2);
      } else {
        if (h.printed == "J") AUTOMORE_ShowMessage(head + U("är UTSKRIVET redan!"), 1);
        if (h.truckLoaded != "J") AUTOMORE_ShowMessage(head + U("är EJ typ TRUCK-lastat!"), 1);
        // Only what the list would offer may be deleted: an invoiced one keeps its packages.
        completionDeletable_ = Completable(h);
        if (completionDeletable_) SetButton(CmdBort, true, kSalmon);
        specNumber_ = number;
        int notes = 0;
        CountDeliveryNotes(notes);
        // CountDeliveryNotes writes the label only when it meets a note, so a count of 0 has to be
        // shown from here.
        LblAntal->setText(QString::number(notes));
        SetButton(CmdKlar, true, kLightGreen);
        f.focusTextLock = 0;
        Focus(CmdKlar);
        return;
      }
    }
  }
  SetField(TxtNmmr, true, color::kWhite);
  f.focusTextLock = 0;
  Focus(TxtNmmr);
}

void MASTER::VEK00500_ShowSpecification() {
  const DeliverySpecHeadRecord& h = QemLshd();
  LblKnamn->setText(h.customerName);
  LblDatum->setText(h.registrationDate);
  LblFskod->setText(h.severalNotes);
  LblPfkod->setText(h.certification);
  LblKoden->setText(h.customerCountry);
  LblGrupp->setText(h.customerGroup);
  LblIdent->setText(h.customerIdentity);
  LblKtnmr->setText(h.contractNumber);
  LblArnmr->setText(h.callOffNumber);
}

// The codes are painted when [Nästa] gets the focus, each directly after its own check, because
// both checks leave their colours in the same place.
void MASTER::VEK00500_ColourCodes() {
  short ignored = 0;
  QString split = LblFskod->text();
  TESTNEJA_CheckYesNo(split, ignored);
  LblFskod->setText(split);
  PaintAnswer(LblFskod);
  QString certification = LblPfkod->text();
  TESTCKOD_CheckCode(certification, ignored);
  LblPfkod->setText(certification);
  PaintAnswer(LblPfkod);
}

void MASTER::VEK00500_NextGotFocus() {
  SetStatus(U("Tryck [NÄSTA] för ANROP av REGISTRERING av LEVERANS-uppgifter!"));
  VEK00500_ColourCodes();
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  SetButton(CmdBryt, true, kLightRed);
}

// Changes nothing in the specification: it passes the number on and chooses the program from the
// head that the number check left in QemLshd(). Customer delivery is tested first, then contract
// delivery.
void MASTER::VEK00500_NextClick() {
  AUTOLOAD_BeginBusy();
  VEK00500_DisableAll();
  const DeliverySpecHeadRecord& h = QemLshd();
  LinkAreaRecord& r = LinkArea();
  r.parameter = Fit(specNumber_, 60);
  r.extraParameter.clear();
  r.systemCode = "VEK";
  const QString program = h.customerDelivery == "J" ? "VEK00104" : h.contractDelivery == "J" ? "VEK00203" : "";
  if (program.isEmpty()) {
    // Neither side's delivery: there is nowhere to go on to.
    AUTOLOAD_EndBusy();
    SetButton(CmdExit, true, color::kLightYellow);
    Focus(CmdExit);
    return;
  }
  LeaveFor(program);
}

// Also the way out after a failed start, reached through CmdExit_Click. The channels are closed
// before control returns to the menu.
void MASTER::VEK00500_MenuClick() {
  VEK00500_DisableAll();
  BTRWRARD_CloseAll();
  LinkArea().returnCode = "U";
  PROGLOAD_ForceReturnToMenu();
}

// Deletes in two stages. The head from the number check is enough to turn away a contract
// delivery; after the question the head is read again under lock, as another workstation may have
// invoiced it in the meantime. status stays 1 unless the deletion finishes.
void MASTER::VEK00500_DeleteClick() {
  FrameState& f = Frame();
  VEK00500_DisableAll();
  f.focusTextLock = 1;
  // A raised abort flag would skip every step of the deletion and still end "done".
  AUTOMORE_ClearAbort();
  const QString key = HeadKey(specNumber_);
  const QString head = "Angivet SPECIFIKATIONS-nummer '" + specNumber_ + "' ";
  short status = 1;
  if (QemLshd().contractDelivery == "J") {
    // The contract side's postings are only undone by the contract program's deletion.
    AUTOMORE_ShowMessage(head + U("tillhör KUND-kontrakt!") + f.paragraphBreak +
                             "Skall TAS BORT via VEK-00201 programmet!",
                         2);
  } else {
    QUESTION_AskDelete(TxtNmmr->text(), "SPECIFIKATIONS");
    if (Question().answer == kYes) {
      // Held from here to its deletion, and deleted only while the list would still show it.
      short result = 1;
      BTRSUBIO_Read(key, side_.headChannel, 2, 1, result);
      if (result == 0) {
        QEM_LSHD_Unpack();
        if (Completable(QemLshd())) {
          VEK00500_DeleteSpecification(status);
        } else {
          AUTOMORE_ShowMessage(head + (QemLshd().truckLoaded == "J" ? U("tillhör FAKTURA redan!")
                                                                       : U("är EJ typ TRUCK-lastat!")),
                               2);
        }
        // A head that was refused or only partly deleted stays stored, so its lock is released for
        // others.
        if (status != 0) BTRSUBIO_Unlock(key, side_.headChannel, result);
      }
      if (status == 0) {
        completionDeletable_ = false;
        int count = 0;
        CountDeliveryNotes(count);
        LblAntal->setText(QString::number(count));
        SetField(TxtNmmr, true, color::kWhite);
        f.focusTextLock = 0;
        Focus(TxtNmmr);
        return;
      }
    }
  }
  // Reached after a refusal, a no or a failed deletion. An abort raised on the way is cleared, so
  // that it does not affect the next action, and the specification stays on show with its buttons.
  AUTOMORE_ClearAbort();
  SetButton(CmdBort, true, kSalmon);
  SetButton(CmdBryt, true, kLightRed);
  SetButton(CmdKlar, true, kLightGreen);
  f.focusTextLock = 0;
  Focus(CmdKlar);
}

}  // namespace vek::VEK00103
