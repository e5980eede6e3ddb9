#pragma once
// The package grid of the stock query filled from package records, as the query's listing
// fills it, without the walk that reads them: the grid's own cost.
#include <QString>

#include <vector>

#include "frame/BTRCHANL.h"
#include "programs/VEK000PL/GRIDINIT.h"
#include "programs/VEK000PL/MASTER.h"
#include "records/WUT/WUT_PSML.h"

namespace vek::bench {

// Lays the grid out afresh and fills a row a record; the rows the grid then counts.
inline int FillStockGrid(VEK000PL::MASTER& form, const std::vector<QString>& records) {
  form.VEK000PL_SetUpGrid();
  form.SetRowCounter(0);
  for (const QString& record : records) {
    RecordBuffer() = record;
    WUT_PSML_Unpack();
    form.VEK000PL_FillGridRow();
    GRIDINIT_ShadeTenthRow();
  }
  form.GridBox->Flush();
  return form.RowCounter();
}

}  // namespace vek::bench
