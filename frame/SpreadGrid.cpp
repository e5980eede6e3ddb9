/*
 * Shows a table whose cells live in the grid's own store, written through a current column and
 * row. A write changes the store at once, but the view hears of it only at the next flush, which a
 * short timer bundles for many writes. The model therefore reports the size of the last flush
 * while it reads cells from the live store, and the methods that change the size must flush in the
 * right order. Long filling loops can call KeepResponsive between cells.
 */
#include "frame/SpreadGrid.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPointer>
#include <cmath>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"

namespace vek {

namespace {

constexpr int kPumpMilliseconds = 50;

Qt::Alignment QtAlignment(short alignment) {
  const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  return h | Qt::AlignVCenter;
}

// One shared blank cell lets Cell return a reference even for a position outside the grid.
const GridCell& EmptyCell() {
  static const GridCell cell;
  return cell;
}

}  // namespace

// The view's side of the grid: rows and columns as published by the last flush, cells read
// straight from the grid's own store.
class GridCells : public QAbstractTableModel {
 public:
  explicit GridCells(SpreadGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

  // A valid parent is a cell, and cells of a table have no children, hence 0.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : cols_; }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    // The view counts from 0 and the grid from 1: index row 0, column 0 is cell (1, 1). Grid row 0
    // holds the column headings.
    return CellData(grid_->Cell(index.column() + 1, index.row() + 1), role);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    const GridCell& cell = grid_->Cell(section + 1, 0);
    if (role == Qt::DisplayRole) return cell.text;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(QtAlignment(cell.alignment));
    return {};
  }

  // Publishes the grid's present size and content to the view.
  void Publish(bool contentChanged) {
    const int rows = grid_->maxRows_;
    const int cols = grid_->maxCols_;
    // A new column count resets the whole model, which also publishes the rows and makes the view
    // read everything again, so no further signals are needed.
    if (cols != cols_) {
      beginResetModel();
      rows_ = rows;
      cols_ = cols;
      endResetModel();
      return;
    }
    if (rows > rows_) {
      // Qt wants the first and last new row, and the count changed between begin and end: growing
      // from 10 to 12 announces rows 10 to 11.
      beginInsertRows(QModelIndex(), rows_, rows - 1);
      rows_ = rows;
      endInsertRows();
    } else if (rows < rows_) {
      beginRemoveRows(QModelIndex(), rows, rows_ - 1);
      rows_ = rows;
      endRemoveRows();
    }
    // An empty table has no valid corner indexes to report.
    if (contentChanged && rows_ > 0 && cols_ > 0) {
      emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
      emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }
  }

 private:
  static QVariant CellData(const GridCell& cell, int role) {
    switch (role) {
      case Qt::DisplayRole: return cell.text;
      case Qt::BackgroundRole: return VbColor(cell.backColor);
      case Qt::ForegroundRole: return VbColor(cell.foreColor);
      case Qt::TextAlignmentRole: return QVariant::fromValue(QtAlignment(cell.alignment));
      default: return {};
    }
  }

  SpreadGrid* grid_;
  int rows_ = 0;
  int cols_ = 0;
};

SpreadGrid::SpreadGrid(QWidget* parent) : QTableView(parent) {
  setFont(QFont("Arial", 9));
  model_ = new GridCells(this);
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
  // The heading row exists from the start, so the store has maxRows_ + 1 rows.
  cells_.resize(1);
  connect(this, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { emit CellClicked(index.column() + 1, index.row() + 1); });
  flushTimer_.setSingleShot(true);
  flushTimer_.setInterval(100);
  connect(&flushTimer_, &QTimer::timeout, this, [this] { Flush(); });
  pump_.start();
}

SpreadGrid::~SpreadGrid() = default;

const GridCell* SpreadGrid::CellAt(int col, int row) const {
  // Row 0 is allowed but column 0 is not: column 3 of the headings is cells_[0][2].
  if (row < 0 || row > maxRows_ || col < 1 || col > maxCols_) return nullptr;
  return &cells_[size_t(row)][size_t(col - 1)];
}

const GridCell& SpreadGrid::Cell(int col, int row) const {
  const GridCell* cell = CellAt(col, row);
  return cell ? *cell : EmptyCell();
}

// The setters write through this. It marks the change before the value is stored, which works
// because the timer fires only from the event loop; outside the grid it gives null and the write
// is dropped.
GridCell* SpreadGrid::ActiveCell() {
  if (!CellAt(col_, row_)) return nullptr;
  contentChanged_ = true;
  ScheduleFlush();
  return &cells_[size_t(row_)][size_t(col_ - 1)];
}

QString SpreadGrid::Text() const { return Cell(col_, row_).text; }
quint32 SpreadGrid::BackColor() const { return Cell(col_, row_).backColor; }
quint32 SpreadGrid::ForeColor() const { return Cell(col_, row_).foreColor; }
short SpreadGrid::TypeHAlign() const { return Cell(col_, row_).alignment; }

void SpreadGrid::SetText(const QString& text) {
  if (GridCell* c = ActiveCell()) c->text = text;
}
void SpreadGrid::SetBackColor(quint32 bgr) {
  if (GridCell* c = ActiveCell()) c->backColor = bgr;
}
void SpreadGrid::SetForeColor(quint32 bgr) {
  if (GridCell* c = ActiveCell()) c->foreColor = bgr;
}
void SpreadGrid::SetTypeHAlign(short alignment) {
  if (GridCell* c = ActiveCell()) c->alignment = alignment;
}

double SpreadGrid::ColWidth(int col) const {
  return col >= 1 && col <= maxCols_ ? widths_[size_t(col - 1)] : 0.0;
}

bool SpreadGrid::SetColWidth(int col, double width) {
  // The finite test is needed because NaN would pass the comparison with 0.
  if (col < 1 || col > maxCols_ || !std::isfinite(width) || width < 0) return false;
  if (widths_[size_t(col - 1)] == width) return true;
  widths_[size_t(col - 1)] = width;
  ApplyWidth(col);
  return true;
}

int SpreadGrid::PixelWidth(double width) const {
  // Widths are in average characters of the font: 10 at 6.4 pixels each gives 64.
  return int(std::lround(width * QFontMetricsF(font()).averageCharWidth()));
}

void SpreadGrid::ApplyWidth(int col) {
  const double width = widths_[size_t(col - 1)];
  // New columns start with width 0 and so stay hidden until SetColWidth gives them one.
  if (width <= 0) {
    setColumnHidden(col - 1, true);
  } else {
    setColumnHidden(col - 1, false);
    setColumnWidth(col - 1, PixelWidth(width));
  }
}

void SpreadGrid::SetMaxRows(int rows) {
  if (rows < 0) rows = 0;
  // With 10 rows in the store, 7 published and 5 asked for, this flush first brings the view to
  // 10; the one below then removes rows 5 to 9, counted from 0.
  if (rows < maxRows_) Flush();  // the view lets go of the rows before they go
  maxRows_ = rows;
  cells_.resize(size_t(rows) + 1, std::vector<GridCell>(size_t(maxCols_)));
  // The view may not go on counting rows that are gone, so shrinking is published at once. Growth
  // waits for the timer, which turns many single added rows into one insert.
  if (rows < model_->rowCount()) Flush();
  else ScheduleFlush();
}

void SpreadGrid::SetMaxCols(int cols) {
  if (cols < 0) cols = 0;
  Flush();
  maxCols_ = cols;
  for (auto& row : cells_) row.resize(size_t(cols));
  widths_.resize(size_t(cols), 0.0);
  contentChanged_ = true;
  Flush();
  // Comes after the flush because the view must have the columns before their widths can be set.
  for (int c = 1; c <= maxCols_; ++c) ApplyWidth(c);
}

void SpreadGrid::ScheduleFlush() {
  // A running timer is not restarted; otherwise steady writing would keep pushing the flush back.
  if (!flushTimer_.isActive()) flushTimer_.start();
}

void SpreadGrid::Flush() {
  flushTimer_.stop();
  // The mark is taken and cleared before publishing, so a write made while the view reacts counts
  // for the next flush.
  const bool changed = contentChanged_;
  contentChanged_ = false;
  model_->Publish(changed);
}

void SpreadGrid::KeepResponsive() {
  if (pump_.elapsed() < kPumpMilliseconds) return;
  AUTOMORE_DoEvents();
  // Restarted after the call, so the pause is counted from its end, however long it took.
  pump_.restart();
}

SpreadGrid* MainGrid() {
  // Looked up once per main form: the grid procedures run several times a cell.
  static QPointer<SpreadGrid> grid;
  // A QPointer becomes null when its object is destroyed, so a lost grid or a new main form leads
  // to a fresh search instead of a dangling pointer.
  static QPointer<MainForm> owner;
  MainForm* master = Frame().master;
  if (!master) return nullptr;
  if (!grid || owner.data() != master) {
    grid = master->findChild<SpreadGrid*>("GridBox");
    owner = master;
  }
  // Null when the form has no such child; the search is then repeated at the next call.
  return grid.data();
}

}  // namespace vek
