#pragma once
// Grids and labels bound to a query: a row model over a TQuery, a QTableView whose current row
// follows the query's current row both ways, and a data-bound label.
#include <QAbstractTableModel>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <vector>
#include "platform/Database.h"

namespace platform {

struct GridColumn {
    QString FieldName;
    QString Title;
    int Width = 80;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(QObject* parent = nullptr);
    void setQuery(TQuery* query);
    TQuery* query() const { return m_query; }
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return m_columns; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The query's column behind a grid column; -1 when the query has no such field.
    int fieldIndex(int gridColumn) const;

private:
    void reload();
    QPointer<TQuery> m_query;
    std::vector<GridColumn> m_columns;
    std::vector<int> m_fieldIndex;
};

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr, const QString& name = QString());
    void setQuery(TQuery* query);
    TQuery* query() const { return m_model->query(); }
    void setColumns(std::vector<GridColumn> columns);
    QueryModel* queryModel() const { return m_model; }
    // The field name of a grid column.
    QString columnField(int column) const;

signals:
    // The user clicked a column title (the field name of that column).
    void titleClick(const QString& fieldName, int column);
    // Double click and Enter on a row.
    void rowDoubleClicked();
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void followQuery(int row);
    // Widens every date column that is too narrow for the widest date (see Grid.cpp).
    void fitDateColumns();
    QueryModel* m_model;
    bool m_syncing = false;
};

// A label that shows one field of the current row of a query.
class TDBText : public QLabel {
    Q_OBJECT
public:
    TDBText(QWidget* parent, const QString& name, TQuery* query, const QString& field);
    void refresh();

private:
    QPointer<TQuery> m_query;
    QString m_field;
};

} // namespace platform
