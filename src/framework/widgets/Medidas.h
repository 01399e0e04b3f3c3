#pragma once

class QTableView;
class QWidget;

namespace ds {
class Field;
}

namespace fw {

// How wide a field's values usually are, in characters: its display width
// when it has one, the length of its mask, the size of a text column (long
// texts count less than their size: a name of 50 characters is seldom
// longer than 35), the usual figures of numbers and dates. Grids and boxes
// are made wide enough for that, so values are not cut.
int caracteresTipicos(const ds::Field &campo);

// Pixels that many characters of the field take in the widget's font.
int anchoTipico(const QWidget *control, const ds::Field &campo);

// A read-only grid of rows over a record set (through ds::RecordSetModel):
// whole rows are selected, each row is one line high, texts show without
// the trailing blanks of fixed-length columns, Tab leaves the grid,
// and each column takes the width of its field's usual value or of its
// heading, whichever is wider, once its columns are known (again whenever
// the model's columns change). With `verTodas` the grid is never narrower
// than all its columns (a grid inside a record window, which grows to show
// it); without, it scrolls across when its window is narrower (a browse
// window, whose own size asks for all the columns).
void prepararRejilla(QTableView *rejilla, bool verTodas);

// The width the grid needs to show all its columns side by side, frame and
// vertical scroll bar included.
int anchoRejilla(const QTableView *rejilla);

// The height the grid needs to show its heading and `filas` rows.
int altoRejilla(const QTableView *rejilla, int filas);

} // namespace fw
