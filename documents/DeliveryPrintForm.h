#pragma once
// The form of the two delivery-document print programs (customer and contract deliveries):
// the controls, the number pad, the delivery-note and copies entry, the document, orientation
// and printer choice, [OK], [AvBryt], [Lastorder] and [ÅTER]. A program derives its MASTER
// from it, opens its own files, checks the chosen specification its own way and prints.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek {

class DeliveryPrintForm : public MainForm {
  Q_OBJECT
 public:
  // program: the caption; title: the heading text; loadOrderProgram: what [Lastorder] starts;
  // sumChannel: where the index check before a print reads the position sums.
  DeliveryPrintForm(const QString& program, const QString& title, const QString& loadOrderProgram, short sumChannel);

  QLabel* RubText = nullptr;
  QLabel* RubNamn = nullptr;
  QPushButton* CmdFtyp = nullptr;
  QPushButton* CmdStyp = nullptr;
  QPushButton* CmdProg = nullptr;
  QPushButton* CmdSval = nullptr;
  QPushButton* CmdLval = nullptr;
  QPushButton* CmdBryt = nullptr;
  QPushButton* CmdKlar = nullptr;
  QPushButton* CmdSpara = nullptr;
  QPushButton* CmdSudda = nullptr;
  QPushButton* CmdInfo = nullptr;
  QPushButton* Command2 = nullptr;
  QLineEdit* TxtSnmr = nullptr;
  QLineEdit* TxtFnmr = nullptr;
  QLineEdit* TxtKant = nullptr;
  QLineEdit* TxtUkod = nullptr;
  QComboBox* CboPrnt = nullptr;
  QRadioButton* OptionS = nullptr;
  QRadioButton* OptionL = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblRtyp = nullptr;
  QLabel* LblData0 = nullptr;
  QLabel* LblFkod = nullptr;
  QLabel* Lbl1kod = nullptr;
  QLabel* Lbl2kod = nullptr;
  QLabel* Lbl3kod = nullptr;
  QLabel* LblWkod = nullptr;
  QLabel* LblValet = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblTiden = nullptr;
  QLabel* LblLftat = nullptr;
  QLabel* LblData1 = nullptr;
  QLabel* LblData2 = nullptr;
  QLabel* LblData3 = nullptr;
  QLabel* LblData4 = nullptr;
  QLabel* LblData5 = nullptr;
  QLabel* LblData6 = nullptr;
  QLabel* LblCode1 = nullptr;
  QLabel* LblCode2 = nullptr;
  QLabel* LblCode3 = nullptr;
  QLabel* LblLskod = nullptr;
  QLabel* LblLkod = nullptr;
  QLabel* LblKmkod = nullptr;
  QLabel* LblVisas = nullptr;
  QLabel* LblAntal = nullptr;
  QLabel* LblXfile = nullptr;
  QLabel* LblBfile = nullptr;
  QLabel* LblPage = nullptr;
  QLabel* LblLine = nullptr;
  QLabel* LblPrint = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label15 = nullptr;

  void CmdExit_Click() override;

  // Event handlers.
  void TxtSnmr_GotFocus();
  void TxtSnmr_Change();
  void TxtSnmr_KeyPress(int keyAscii);
  void TxtFnmr_GotFocus();
  void TxtFnmr_Change();
  void TxtFnmr_KeyPress(int keyAscii);
  void TxtKant_GotFocus();
  void TxtKant_Change();
  void TxtKant_KeyPress(int keyAscii);
  void TxtKant_LostFocus();
  void CboPrnt_GotFocus();
  void CboPrnt_Change();
  void CboPrnt_KeyPress(int keyAscii);
  void CmdFtyp_Click();
  void CmdStyp_Click();
  void CmdSval_Click();
  void CmdLval_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdNmr_Click(int index);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdProg_Click();
  void CmdExit_GotFocus();

  // The form state.
  QString specNumber;
  QString lastSpecNumber;
  QString noteNumber;
  QString documentType;
  QString orientation = "S";
  QString printName;
  short inputMode = 0;
  QString rememberedCopies;
  short languageCode = 0;
  short status = 0;

 protected:
  // The program's own steps.
  virtual void OpenFiles(short& result) = 0;
  virtual void CheckSpecificationForPrint() = 0;
  virtual void PrintDocument(short& result) = 0;

  // The start steps every print program takes before it looks at the hand-over parameter:
  // settings, hand-over, files, company, bank account, switches, length table (on its
  // channel), printers with slot 5, print code "FS" and languages. False when one failed:
  // the program has gone back already.
  bool StartSteps(const QString& versionDate, short lengthTableChannel);
  // The blank or unreadable hand-over: the entry of a specification number.
  void OpenEntry();

  // Number pad, [Rensa], [Klart], the document and orientation buttons off; idle timer off.
  void PadOff();
  void PadOn();
  // Printer list, [OK], [Lastorder], note and copies fields (and the specification field
  // while a function runs) off; idle timer off.
  void EntryOff();
  void ClearSelection();
  void InitForm();
  void CheckSpecNumberDigits();
  void AcceptDeliveryNoteNumber();
  void ShowDocumentTitle(const QString& code);
  void ChooseDocument(const QString& type);
  void ChooseOrientation(const QString& letter);
  void CheckCopiesEntry();
  void AssignChosenPrinter();
  // The specification number typed or kept, digits only, padded to six.
  void TakeSpecNumber();
  // The specification field open for keying again after a refusal.
  void BackToSpecNumber();
  // The specification accepted: on to the delivery-note field.
  void OnToNoteNumber();

  void Lock(bool on);
  void ShowYesNo(QLabel* label, const QString& value, short& result);
  void ShowCode(QLabel* label, const QString& value, short& result);

  // [Rensa] outside the specification field empties the note field (else always the
  // specification field).
  bool clearsNoteField_ = false;

 private:
  QString loadOrderProgram_;
  short sumChannel_ = 0;
};

namespace deliveryprint {
// The number with blanks removed, padded to width with leading zeros.
QString Zeros(const QString& text, int width);
bool AllDigits(const QString& text);
}  // namespace deliveryprint

}  // namespace vek
