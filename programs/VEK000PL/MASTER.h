#pragma once
// The package stock query: every package of one store that is still in stock, one grid row
// a package, listed once at start. Started beside the package change program with the store
// code in the hand-over record; completes the store's sort index on the way and writes
// nothing else. Rows can be marked; [STÄNG] ends it.
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "frame/MainForm.h"
#include "frame/SpreadGrid.h"
#include "records/WUT/PackageRecord.h"

namespace vek::VEK000PL {

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLabel* RubNamn = nullptr;
  QLabel* Label24 = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* Label26 = nullptr;
  QLabel* LblKmkod = nullptr;
  SpreadGrid* GridBox = nullptr;
  QLabel* LblIndex = nullptr;
  QPushButton* CmdInfo = nullptr;
  QPushButton* Command2 = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;
  void CmdExit_GotFocus();
  void GridBox_GotFocus();
  void GridBox_Click(int col, int row);

  void VEK000PL_OpenFiles(short& status);
  void VEK000PL_ListStorePackages(short& rowCounter);
  void VEK000PL_ListMlPackages(short& status);
  void VEK000PL_ListFlPackages(short& status);
  void VEK000PL_ListHlPackages(short& status);
  void VEK000PL_SetUpGrid();
  void VEK000PL_FillGridRow();
  void VEK000PL_ShowExecutionAndVariant();

  // What the listing keeps (read by tests).
  const QString& StoreCode() const { return storeCode_; }
  short RowCounter() const { return rowCounter_; }
  short RowsUsed() const { return rowsUsed_; }
  // The listing's row counter, for a listing that goes on from a given row.
  void SetRowCounter(short rows) { rowCounter_ = rows; }
  const QString& SavedCellText() const { return savedCellText_; }

 private:
  struct StoreChoice;
  static const StoreChoice* ChoiceFor(const QString& storeCode);
  void ListPackages(const StoreChoice& store, short& status);

  QString storeCode_ = " ";
  QString readKey_;
  QString executionName_;
  QString variantName_;
  QString previousPackage_;
  QString savedCellText_;
  QString tableIdentity_;
  short rowCounter_ = 0;
  short rowsUsed_ = 0;
  short firstRow_ = 1;
  short highestRow_ = 14;
};

}  // namespace vek::VEK000PL
