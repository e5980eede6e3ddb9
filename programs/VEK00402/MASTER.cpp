/*
 * Lets a delivery against a customer contract be chosen for printing and reads the records that
 * the choice depends on. A number pair handed over at the start is looked up at once and, if the
 * note, specification and customer are found, continues in CmdFtyp_Click; otherwise the entry
 * opens. A typed specification number goes through VEK00402_CheckSpecificationForPrint, which also
 * reads the contract head. The readers share the records behind QemLshd, QemKthd and YafKund. The
 * specification head must be unpacked first, because the contract and customer keys are built from
 * it.
 */
#include "programs/VEK00402/MASTER.h"

#include "documents/QEMUSFSP.h"
#include "frame/AUTOMORE.h"
#include "frame/BTROPASS.h"
#include "frame/BTRSUBIO.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEMTLSHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/TouchForm.h"

namespace vek::VEK00402 {

namespace {

using namespace touch;
using deliveryprint::AllDigits;

constexpr quint32 kLoadOrder = 0xEBEDCD;

QString U(const char* text) { return QString::fromUtf8(text); }

// Record keys start with the company code, so it has to fill exactly three places.
QString Company() { return Fit(SysFrtg().companyCode, 3); }

QString WithoutBlanks(QString text) {
  text.remove(' ');
  return text;
}

}  // namespace

MASTER::MASTER() : DeliveryPrintForm("VEK00402", U(" UtSkrift KontraktLeverans!"), "VEK00404", 33) {
  clearsNoteField_ = true;
}

// ---- Start ----

void MASTER::Form_Load() {
  if (!StartSteps("2022-10-19", 9)) return;

  // Places count from 1: "12345601" gives specification 123456 and note 01.
  const QString parameter = Fit(LinkArea().parameter, 60);
  if (!IsBlank(parameter)) {
    specNumber = Cut(parameter, 1, 6);
    noteNumber = Cut(parameter, 7, 2);
    TxtSnmr->setText(specNumber);
    TxtFnmr->setText(noteNumber);
    // Starts as failed, so numbers that are not all digits skip the reads below and end in
    // OpenEntry.
    short result = 1;
    // Both numbers become part of a file name: digits only.
    if (AllDigits(specNumber) && AllDigits(noteNumber)) {
      lastSpecNumber = specNumber;
      BTRSUBIO_Read(Company() + "S" + specNumber + noteNumber, 2, 0, 1, result);
    }
    if (result == 0) {
      QEM_FSHD_Unpack();
      VEK00402_ReadSpecHead(result);
    }
    // The contract head is the print's to read: a handed-over note goes straight on.
    if (result == 0) VEK00402_ReadCustomer(result);
    if (result == 0) {
      QEMTLSHD_NormaliseSpecHead();
      Enable(CmdFtyp, kLightGrey);
      Lock(false);
      CmdFtyp_Click();
      return;
    }
  }
  OpenEntry();
}

// A file's channel is its place in the table, counted from 1: QEM-LSHD stands third and is read on
// channel 3. A new file belongs at the end, since one put in between would shift the channels
// after it, and the reads name those as plain numbers.
void MASTER::VEK00402_OpenFiles(short& result) {
  // The page change reads its captions on the multilingual texts' channel.
  PrintLines().textChannel = 30;
  struct Open {
    const char* tail;
    bool required;
  };
  static const Open files[] = {
      {"\\SYS\\SYS-FRTG.BTR", true},  {"\\QEM\\QEM-FSHD.BTR", true},  {"\\QEM\\QEM-LSHD.BTR", true},
      {"\\QEM\\QEM-LSPI.BTR", true},  {"\\QEM\\QEM-LSPD.BTR", true},  {"\\QEM\\QEM-KTHD.BTR", true},
      {"\\QEM\\QEM-ARHD.BTR", true},  {"\\YAF\\YAF-KUND.BTR", true},  {"\\WUT\\WUT-LFID.BTR", true},
      {"\\WUT\\WUT-KTKD.BTR", true},  {"\\WUT\\WUT-UFKD.BTR", true},  {"\\WUT\\WUT-FTKD.BTR", true},
      {"\\QEM\\QEM-KTPD.BTR", true},  {"\\QEM\\QEM-ARPD.BTR", true},  {"\\WUT\\WUT-PSML.BTR", false},
      {"\\WUT\\WUT-PSFL.BTR", false}, {"\\WUT\\WUT-PSHL.BTR", false}, {"\\WUT\\WUT-DSNA.BTR", false},
      {"\\QEM\\QEM-LSAP.BTR", false}, {"\\DUQ\\DUQ-ATKL.BTR", true},  {"\\DUQ\\DUQ-AVID.BTR", true},
      {"\\QEM\\QEM-TEXT.BTR", false}, {"\\QEM\\QEM-DATA.BTR", false}, {"\\WUT\\WUT-TSKD.BTR", true},
      {"\\SYS\\SYS-DATA.BTR", true},  {"\\SYS\\SYS-BANK.BTR", true},  {"\\SYS\\SYS-IBAN.BTR", true},
      {"\\NOX\\NOX-HAMN.BTR", true},  {"\\QEM\\QEM-LSKA.BTR", false}, {"\\MOF\\MOF-TEXT.BTR", true},
      {"\\MOF\\MOF-DATA.BTR", true},  {"\\SYS\\SYS-SORT.BTR", true},  {"\\QEM\\QEM-LSSP.BTR", false},
      {"\\YAF\\YAF-XTRA.BTR", true},
  };
  result = 0;
  for (short channel = 1; channel <= short(std::size(files)); ++channel) {
    short opened = 1;
    BTROPASS_OpenRecordFile(files[channel - 1].tail, channel, opened);
    // A file not marked as required may fail to open and the result stays 0. The first required
    // file that fails ends the loop with 1 and leaves the later channels unopened.
    if (opened != 0 && files[channel - 1].required) {
      result = 1;
      return;
    }
  }
}

// ---- Specification ----

void MASTER::VEK00402_CheckSpecificationForPrint() {
  TakeSpecNumber();
  short result = 1;
  VEK00402_ReadSpecHead(result);
  if (result == 0) {
    const DeliverySpecHeadRecord& h = QemLshd();
    const QString& gap = Frame().paragraphBreak;
    // A specification outside a contract (N) and a posted one (J) are each refused with their own
    // message. N is tested first, so a head with both shows only that one.
    if (h.contractDelivery == "N") {
      AUTOMORE_ShowMessage("Angivet SPECIFIKATIONS-nummer '" + specNumber + U("' är EJ till KUND-kontrakt!") + gap +
                               "KUND-id: " + WithoutBlanks(h.customerCountry + h.customerGroup + h.customerIdentity),
                           2);
      result = 1;
    } else if (h.posted == "J") {
      AUTOMORE_ShowMessage("Angivet SPECIFIKATIONS-nummer '" + specNumber +
                               U("' är AJOURFÖRT och UTSKRIFT kan EJ utföras!") + gap +
                               U("Tillhörande PAKET är ÖVERFÖRDA till ANNAT gällande HISTORIK-register!") + gap +
                               U("AJOURFÖRINGS-datum: ") + h.postingDate,
                           2);
      result = 1;
    }
  }
  // Each step runs only while the result is 0, so one refusal skips the rest and leads back to the
  // specification number.
  if (result == 0) VEK00402_ReadContractHead(result);
  if (result == 0) VEK00402_ReadCustomer(result);
  if (result == 0) {
    QEMTLSHD_NormaliseSpecHead();
    OnToNoteNumber();
    return;
  }
  BackToSpecNumber();
}

// Leaves the head in QemLshd for the readers that follow. When the number is not found nothing is
// unpacked, so QemLshd still holds whatever was there before.
void MASTER::VEK00402_ReadSpecHead(short& result) {
  BTRSUBIO_Read(Company() + "S" + Fit(specNumber, 6), 3, 0, 0, result);
  if (result != 0) {
    AUTOMORE_ShowMessage("Angivet SPECIFIKATION-nummer '" + specNumber + "' saknas!", 2);
    result = 1;
    return;
  }
  QEM_LSHD_Unpack();
  VEK00402_ShowSpecFlags();
  result = 0;
}

void MASTER::VEK00402_ShowSpecFlags() {
  const DeliverySpecHeadRecord& h = QemLshd();
  // The codes are only shown here, so what the checks report about them is dropped and cannot stop
  // the print.
  short ignored = 0;
  ShowYesNo(LblFkod, h.invoiced, ignored);
  ShowYesNo(Lbl2kod, h.certificationActive, ignored);
  ShowCode(Lbl1kod, h.certification, ignored);
  Lbl3kod->setText(h.logoCode);
  if (h.logoCode == "0") {
    SetForeColor(Lbl3kod, color::kWhite);
    SetBackColor(Lbl3kod, color::kDarkRed);
  } else {
    SetForeColor(Lbl3kod, color::kBlack);
    SetBackColor(Lbl3kod, kLoadOrder);
  }
}

void MASTER::VEK00402_ReadContractHead(short& result) {
  BTRSUBIO_Read(Company() + "K" + Fit(QemLshd().contractNumber, 6), 6, 0, 1, result);
  if (result != 0) {
    result = 1;
    return;
  }
  QEM_KTHD_Unpack();
  QEMTKTHD_NormaliseContractHead();
}

void MASTER::VEK00402_ReadCustomer(short& result) {
  const DeliverySpecHeadRecord& h = QemLshd();
  // The key has 3 + 2 + 3 + 15 = 23 places. Each part is brought to its full width, or a short
  // group would shift the identity behind it.
  BTRSUBIO_Read(Company() + Fit(h.customerCountry, 2) + Fit(h.customerGroup, 3) + Fit(h.customerIdentity, 15), 8, 0,
                1, result);
  if (result != 0) {
    result = 1;
    return;
  }
  YAF_KUND_Unpack();
  // The Qarex code decides: a bad Lego code alone does not stop the print.
  ShowYesNo(LblLkod, YafKund().ownNamePrinting, result);
  ShowYesNo(LblWkod, YafKund().packingExport, result);
}

}  // namespace vek::VEK00402
