#pragma once
// The spreadsheet grid: a read-only table worked through one active cell at a time, as the
// suite's programs drive it. Row 0 is the heading row, data rows are numbered from 1,
// columns from 1. Cells keep the suite's colour numbers (0x00BBGGRR); column widths are the
// suite's numbers, shown as that many average character widths of the grid's font, 0 hiding
// the column. Changes are kept at once and shown together at most every 100 ms, so a long
// listing costs no repaint per cell or row.
#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QString>
#include <QTableView>
#include <QTimer>
#include <vector>

namespace vek {

struct GridCell {
  QString text;
  quint32 backColor = 0xFFFFFF;
  quint32 foreColor = 0x000000;
  short alignment = 0;  // 0 left, 1 right, 2 centre
};

class GridCells;

class SpreadGrid : public QTableView {
  Q_OBJECT
 public:
  explicit SpreadGrid(QWidget* parent = nullptr);
  ~SpreadGrid() override;

  // The active cell.
  int Col() const { return col_; }
  void SetCol(int col) { col_ = col; }
  int Row() const { return row_; }
  void SetRow(int row) { row_ = row; }
  // Text, colours and alignment of the active cell; outside the grid a write does nothing
  // and a read gives an empty white cell.
  QString Text() const;
  void SetText(const QString& text);
  quint32 BackColor() const;
  void SetBackColor(quint32 bgr);
  quint32 ForeColor() const;
  void SetForeColor(quint32 bgr);
  short TypeHAlign() const;
  void SetTypeHAlign(short alignment);

  // Width of a column 1 to MaxCols; false (nothing changed) for another column or a width
  // that is negative or not a number.
  double ColWidth(int col) const;
  bool SetColWidth(int col, double width);
  int MaxRows() const { return maxRows_; }
  void SetMaxRows(int rows);
  int MaxCols() const { return maxCols_; }
  void SetMaxCols(int cols);

  // Any cell (row 0 the headings), for readers that do not move the active cell.
  const GridCell& Cell(int col, int row) const;
  // Pixel width that a column of the given width gets.
  int PixelWidth(double width) const;

  // Shows what changed since the last showing (the view reads the cells from then on).
  void Flush();
  // Lets the window handle its events, through the frame's one wait, when the last time is
  // 50 ms ago or more: a long listing stays responsive without an event turn per cell.
  void KeepResponsive();

 signals:
  // A click on a data cell (column and row from 1).
  void CellClicked(int col, int row);

 private:
  friend class GridCells;
  GridCell* ActiveCell();
  const GridCell* CellAt(int col, int row) const;
  void ScheduleFlush();
  void ApplyWidth(int col);

  GridCells* model_ = nullptr;
  std::vector<std::vector<GridCell>> cells_;  // rows 0 .. maxRows_, each maxCols_ cells
  std::vector<double> widths_;                // column c at c - 1
  int col_ = 0;
  int row_ = 0;
  int maxRows_ = 0;
  int maxCols_ = 0;
  QTimer flushTimer_;  // shows the changes at most every 100 ms while a listing runs
  bool contentChanged_ = false;
  QElapsedTimer pump_;
};

// The main form's grid "GridBox", which the grid procedures work on; null without one.
SpreadGrid* MainGrid();

}  // namespace vek
