#pragma once
// The position queries: one read-only form that lists the records of one number, ten rows a
// page, and ends with [STÄNG]. Built three times: VEK000FP the positions of an invoice,
// VEK000LP the packages of a delivery note, VEK000PP the price sums of a specification. Started
// beside or after another program with the number in the hand-over parameter; writes no
// record and no hand-over file and starts nothing.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <array>

#include "frame/MainForm.h"

namespace vek::VEK000FP {

enum class Listing { InvoicePositions, SpecPackages, SpecPriceSums };

// What tells the three builds apart.
struct Build {
  Listing listing = Listing::InvoicePositions;
  QString programName;  // window caption
  QString title;        // RubText
};
// The build by its program name: "VEK000LP" packages, "VEK000PP" price sums, else invoice positions.
Build BuildOf(const QString& programName);
// The build this library was compiled as.
Build ThisBuild();

// The row table holds at most this many rows; a page shows ten.
constexpr short kMaxRows = 1000;
constexpr short kPageRows = 10;

class MASTER : public MainForm {
  Q_OBJECT
 public:
  explicit MASTER(const Build& build = ThisBuild());

  QLabel* RubText = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* Label24 = nullptr;  // "Företag:"
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  // Label2(0) the caption of the first number, Label2(1) .. Label2(7) the column headings.
  std::array<QLabel*, 8> Label2{};
  QLabel* Label3 = nullptr;  // caption of the second number or field of the build, if any
  QLabel* Label4 = nullptr;  // VEK000FP: "Specifikation:"
  QLabel* Label5 = nullptr;  // VEK000FP: "Språk:"; VEK000LP/PP: the count's caption
  QLabel* LblFtnmr = nullptr;   // VEK000FP
  QLabel* LblDatum = nullptr;   // VEK000FP
  QLabel* LblLsnmr = nullptr;   // VEK000FP
  QLabel* LblSpkod = nullptr;   // VEK000FP
  QLabel* LblSnmmr = nullptr;   // VEK000LP, VEK000PP
  QLabel* LblFnmmr = nullptr;   // VEK000LP
  std::array<QLabel*, kPageRows> LblRad{};
  QLabel* LblAntal = nullptr;
  QLabel* LblIndex = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;

  const Build& build() const { return build_; }

  void Form_Load() override;
  void CmdExit_Click() override;
  void CmdExit_GotFocus();
  void CmdUpp_Click();
  void CmdNer_Click();

  void VEK000FP_ShowInvoiceHead(short& status);
  void VEK000FP_ListInvoicePositions(short& count);
  void VEK000LP_ListSpecPackages(short& count);
  void VEK000PP_ListSpecPriceSums(short& count);
  void PositionQuery_ShowPage();
  void PositionQuery_ResetPaging();

  // What the query holds (read by tests).
  const QStringList& Rows() const { return rows_; }
  short Count() const { return count_; }
  short PageStart() const { return pageStart_; }

 private:
  void OpenFiles(short& status);
  void ShowNumbers();
  // The walk every list shares: from prefix + blanks up to the key length, one row a record.
  void FillRows(short channel, const QString& prefix, int keyLength, void (*unpack)(), QString (*rowText)(),
                short& count);
  void ShowCount(short count);
  void AfterPaging();

  Build build_;
  QStringList rows_;
  short count_ = 0;
  short highestRow_ = -1;
  short pageStart_ = 0;
  QString number_;  // the invoice or specification handed over
  QString note_;    // VEK000LP: the delivery note handed over
};

}  // namespace vek::VEK000FP
