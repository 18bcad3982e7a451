#pragma once
// How the cells of the order list, the register list and the similar-documents list are drawn:
// the font by the entry's state (struck out, order not paid), the activity text, the state
// icon by kind of order, the flag icon and the amount due. The decision for one cell is a
// plain function (CellLook) so that it can be checked without painting; the delegate paints it.
#include <QString>
#include <QStyledItemDelegate>

namespace platform {
class TQuery;
}

namespace lists {

// The activity texts by code 0..5; "" for any other code.
QString czynnoscText(int code);

struct CellLook {
    bool strikeOut = false; // the entry is struck out
    bool blue = false;      // the entry's order is not paid
    int icon = -1;          // image-list position drawn at the cell's top-left corner
    bool iconCell = false;  // the cell shows an icon (or nothing) instead of its text
    QString text;           // the text drawn (the field's text unless replaced)
    bool topLeft = false;   // the text is written at the top-left corner, left-aligned
};

enum class ListKind { Register, Orders, Similar };

// The look of the cell in column `field` of row `row` of the list query `q`, whose text as the
// grid shows it is `text`. Fields are read by name, letter case ignored; a field the list does
// not have reads as empty.
CellLook cellLook(ListKind kind, const platform::TQuery& q, int row, const QString& field, const QString& text);

// The grid delegate of GRepertorium (Register), GZlecenie (Orders) and GInne (Similar). The
// grid's model is a platform::QueryModel.
class TListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TListCellDelegate(ListKind kind, QObject* parent);
    ListKind kind() const { return m_kind; }
    // The look of a cell of the grid (a default look when the model has no query).
    CellLook look(const QModelIndex& index) const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    ListKind m_kind;
};

} // namespace lists
