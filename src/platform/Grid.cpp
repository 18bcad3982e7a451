// Grids and labels bound to a query. The model reads the query's rows in memory; the grid's
// current row and the query's current row follow each other.
#include "platform/Grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>
#include "platform/Format.h"

namespace platform {

// ---- QueryModel ------------------------------------------------------------------------

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

void QueryModel::setQuery(TQuery* query) {
    // The same query again keeps its connections and skips the reset.
    if (m_query == query) return;
    // Cuts the old query's signals so that a query set earlier can no longer reset this model.
    if (m_query) disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    if (query) {
        connect(query, &TQuery::opened, this, &QueryModel::reload);
        connect(query, &TQuery::closed, this, &QueryModel::reload);
        connect(query, &QObject::destroyed, this, &QueryModel::reload);
    }
    // Runs even for a null query, so the view resets to zero rows and zero mapped fields.
    reload();
}

void QueryModel::setColumns(std::vector<GridColumn> columns) {
    m_columns = std::move(columns);
    // New columns change which fields must be looked up, so the mapping is rebuilt under a reset.
    reload();
}

void QueryModel::reload() {
    beginResetModel();
    // Every column starts unmapped (-1), so a closed query, or a field it lacks, gives blank cells
    // rather than another column's text.
    m_fieldIndex.assign(m_columns.size(), -1);
    // Field positions are looked up only in an open query.
    if (m_query && m_query->Active()) {
        for (size_t i = 0; i < m_columns.size(); ++i) m_fieldIndex[i] = m_query->FieldIndex(m_columns[i].FieldName);
    }
    endResetModel();
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    if (parent.isValid() || !m_query) return 0;
    return m_query->RecordCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

int QueryModel::fieldIndex(int gridColumn) const {
    // For example, column 5 of a three-column grid maps to -1, like a missing field.
    if (gridColumn < 0 || gridColumn >= int(m_fieldIndex.size())) return -1;
    return m_fieldIndex[size_t(gridColumn)];
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_query || index.column() >= int(m_columns.size())) return {};
    switch (role) {
        case Qt::DisplayRole: {
            const int field = fieldIndex(index.column());
            // An unmapped column shows an empty string in every row.
            return field >= 0 ? m_query->cellText(index.row(), field) : QString();
        }
        case Qt::TextAlignmentRole:
            return int(m_columns[size_t(index.column())].Alignment); // as the delegate reads it
        default:
            return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < int(m_columns.size())) {
        if (role == Qt::DisplayRole) return m_columns[size_t(section)].Title;
        if (role == Qt::TextAlignmentRole) return int(m_columns[size_t(section)].Alignment);
    }
    // Other roles, and vertical headers, get the base class's answer.
    return QAbstractTableModel::headerData(section, orientation, role);
}

// ---- TDBGrid ---------------------------------------------------------------------------

TDBGrid::TDBGrid(QWidget* parent, const QString& name) : QTableView(parent), m_model(new QueryModel(this)) {
    setObjectName(name);
    setModel(m_model);
    // Whole rows, one at a time, never edited in place: the grid only shows and picks records.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // Without the guard, SetRecNo's currentChanged would call followQuery, which would set the
        // view's current index while it is still changing.
        if (m_syncing || !current.isValid()) return;
        TQuery* q = query();
        if (!q || !q->Active()) return;
        m_syncing = true;
        // The view's row goes to SetRecNo unchanged, matching followQuery, which takes RecNo as a
        // view row.
        q->SetRecNo(current.row());
        m_syncing = false;
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { emit titleClick(columnField(column), column); });
    // After a reset (the query opened or closed) the view has no current row: take the query's.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        TQuery* q = query();
        // A closed or missing query gives -1, which clears the selection.
        followQuery(q ? q->RecNo() : -1);
        fitDateColumns();
    });
}

void TDBGrid::setQuery(TQuery* query) {
    // Only this grid's own connections to the old query are cut here; the model cuts its own in
    // setQuery.
    if (TQuery* old = m_model->query()) disconnect(old, nullptr, this, nullptr);
    m_model->setQuery(query);
    if (query) connect(query, &TQuery::currentChanged, this, &TDBGrid::followQuery);
    followQuery(query ? query->RecNo() : -1);
}

void TDBGrid::setColumns(std::vector<GridColumn> columns) {
    m_model->setColumns(std::move(columns));
    const auto& cols = m_model->columns();
    // The designed widths first; fitDateColumns may then widen date columns, never narrow them.
    for (size_t i = 0; i < cols.size(); ++i) setColumnWidth(int(i), cols[i].Width);
    fitDateColumns();
    TQuery* q = query();
    followQuery(q ? q->RecNo() : -1);
}

// A date reads in the process-wide short format, and with the month's name once the status
// bar's clock has ticked ("28 październik 2026"): a date column is at least as wide as the
// widest date of either form, whatever its designed width; a wider one stays as it is.
void TDBGrid::fitDateColumns() {
    TQuery* q = query();
    // Without an open query the fields' kinds are unknown, so nothing is widened.
    if (!q || !q->Active()) return;
    // -1 means not measured yet: the dates are measured once, at the first date column, and only
    // if there is one.
    int widest = -1;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const int field = m_model->fieldIndex(c);
        if (field < 0 || q->columnKind(field) != FieldKind::Date) continue;
        if (widest < 0) {
            const QFontMetrics fm(font());
            const QStringList& months = formats().LongMonthNames;
            for (int m = 1; m <= 12; ++m) {
                // Day 28 exists in every month; each month is measured because month names differ
                // in width.
                widest = std::max(widest, fm.horizontalAdvance(DateToStr(QDate(2000, m, 28))));
                // A list shorter than twelve names skips the named form for the missing months.
                if (m <= months.size())
                    widest = std::max(widest, fm.horizontalAdvance(QStringLiteral("28 %1 2000").arg(months[m - 1])));
            }
            // The cell's margins, as the item delegate lays its text out, and the grid line.
            widest += 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
        }
        if (columnWidth(c) < widest) setColumnWidth(c, widest);
    }
}

QString TDBGrid::columnField(int column) const {
    const auto& cols = m_model->columns();
    return column >= 0 && column < int(cols.size()) ? cols[size_t(column)].FieldName : QString();
}

void TDBGrid::followQuery(int row) {
    // A call made while the grid is itself moving the query is ignored.
    if (m_syncing) return;
    m_syncing = true;
    QItemSelectionModel* sel = selectionModel();
    // A row outside 0..rowCount-1, such as -1 or a stale RecNo, or a grid with no columns, clears
    // the selection.
    if (row >= 0 && row < m_model->rowCount() && m_model->columnCount() > 0) {
        // The user's current column is kept as the row moves.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex index = m_model->index(row, column);
        sel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        sel->clear();
    }
    m_syncing = false;
}

void TDBGrid::keyPressEvent(QKeyEvent* event) {
    // The signal goes out before the grid moves its current row for the key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit enterPressed();
    // The key goes on to the grid.
    QTableView::keyPressEvent(event);
}

void TDBGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class runs first, so the clicked row is current, and the query is on it, when the
    // signal goes out.
    QTableView::mouseDoubleClickEvent(event);
    emit rowDoubleClicked();
}

// ---- TDBText ---------------------------------------------------------------------------

TDBText::TDBText(QWidget* parent, const QString& name, TQuery* query, const QString& field)
    : QLabel(parent), m_query(query), m_field(field) {
    setObjectName(name);
    if (query) {
        connect(query, &TQuery::opened, this, &TDBText::refresh);
        connect(query, &TQuery::closed, this, &TDBText::refresh);
        connect(query, &TQuery::currentChanged, this, &TDBText::refresh);
    }
    refresh();
}

void TDBText::refresh() {
    QString text;
    if (m_query && m_query->Active()) {
        // Looked up on every refresh, since a reopened query may place the field elsewhere.
        const int column = m_query->FieldIndex(m_field);
        // The current record's text; the label is blank when the field is missing or the query is
        // closed.
        if (column >= 0) text = m_query->cellText(m_query->RecNo(), column);
    }
    setText(text);
}

} // namespace platform
