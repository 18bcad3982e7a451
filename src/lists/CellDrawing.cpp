/*
 * Decides and paints how cells look in the register, orders and similar-documents grids. cellLook
 * reads fields of one query row by name through Row and returns a CellLook: font flags,
 * replacement text and an image-list position. It never touches a painter. TListCellDelegate::look
 * finds the query behind the grid's QueryModel and calls cellLook. initStyleOption turns the
 * result into font, palette, alignment and hidden text, and paint lets the base class draw before
 * placing the icon. The base paint calls initStyleOption, so each painted cell works out its look
 * twice.
 */
#include "lists/CellDrawing.h"

#include <QApplication>
#include <QPainter>
#include "app/ImageList.h"
#include "data/SqlText.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "platform/Numbers.h"

namespace lists {

namespace {

// The only colour for unpaid entries; initStyleOption sets it as both Text and HighlightedText.
const QColor kUnpaid(Qt::blue);

// A field of a row read by name; a list without it reads as empty (drawing never raises).
struct Row {
    // Held by reference, so a Row must not outlive the query it reads.
    const platform::TQuery& q;
    int row;
    // FieldIndex gives a negative index for a field the list lacks; the readers below turn that
    // into null or 0.
    int column(const QString& name) const { return q.FieldIndex(name); }
    bool isNull(const QString& name) const {
        const int c = column(name);
        return c < 0 || q.cellIsNull(row, c);
    }
    qint64 integer(const QString& name) const {
        const int c = column(name);
        return c < 0 ? 0 : q.cellInt(row, c);
    }
    // Any nonzero value counts as set. A missing field reads 0, so a list without Zaplacone shows
    // every entry as unpaid.
    bool yes(const QString& name) const { return integer(name) != 0; }
};

bool is(const QString& field, const char* name) { return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

// The state icon by kind of order and state; -1 for a kind that draws nothing.
int stateIcon(qint64 kind, bool closed, bool registerList) {
    // Kind 3 gives one icon whether open or closed. Kind 1 picks register or order pictures by
    // registerList.
    switch (kind) {
        case 1:
            if (registerList) return closed ? app::imgRepertoriumZamkniete : app::imgRepertoriumOtwarte;
            return closed ? app::imgZlecenieZamkniete : app::imgZlecenieOtwarte;
        case 2:
            return closed ? app::imgUstneZamkniete : app::imgUstneOtwarte;
        case 3:
            return app::imgOdmowa;
        default:
            return -1;
    }
}

int flagIcon(qint64 flag) {
    if (flag == 0) return app::imgPusty;
    // Flags 1 to 7 take consecutive positions from imgFlaga1, so flag 3 gives imgFlaga1 + 2. A
    // negative flag or one above 7 gives -1.
    if (flag >= 1 && flag <= 7) return app::imgFlaga1 + int(flag) - 1;
    return -1;
}

} // namespace

// Codes outside 0..5 give an empty string, including the -1 that cellLook passes for non-numeric
// text.
QString czynnoscText(int code) {
    switch (code) {
        case 0:
            return QStringLiteral("Sporządzenie i poświadczenie");
        case 1:
            return QStringLiteral("Sprawdzenie i poświadczenie");
        case 2:
            return QStringLiteral("Sporządzenie poświadczonego odpisu");
        case 3:
            return QStringLiteral("Sprawdzenie i poświadczenie odpisu");
        case 4:
            return QStringLiteral("Tłumaczenie ustne");
        case 5:
            return QStringLiteral("Odmowa tłumaczenia");
        default:
            return QString();
    }
}

// Field names are compared ignoring case, so "CZYNNOSC" matches "czynnosc".
CellLook cellLook(ListKind kind, const platform::TQuery& q, int row, const QString& field, const QString& text) {
    const Row r{q, row};
    CellLook look;
    look.text = text;
    switch (kind) {
        case ListKind::Register:
            // The font of the whole row: struck out alone, or blue while the order is not paid.
            if (r.yes(QStringLiteral("Skreslone"))) look.strikeOut = true;
            else if (!r.yes(QStringLiteral("Zaplacone"))) look.blue = true;
            // An empty cell keeps only the row font and gets no activity text, state icon or flag
            // icon.
            if (text.isEmpty()) break;
            if (is(field, "czynnosc")) {
                // Text "2" becomes code 2 and shows "Sporządzenie poświadczonego odpisu"; text "x"
                // becomes -1 and shows nothing.
                const int code = platform::StrToIntDef(text, -1);
                look.text = czynnoscText(code);
                look.topLeft = true;
            } else if (is(field, "zamkniete")) {
                look.iconCell = true;
                // The cell's own value is the closed flag and the row's Rodzaj picks the picture;
                // with Rodzaj 2 and a nonzero value this draws imgUstneZamkniete.
                look.icon = stateIcon(r.integer(QStringLiteral("Rodzaj")), r.yes(field), true);
            } else if (is(field, "Flaga")) {
                look.iconCell = true;
                look.icon = flagIcon(r.integer(field));
            }
            break;
        case ListKind::Orders:
            if (!r.yes(QStringLiteral("Zaplacone"))) look.blue = true;
            // The empty-text check guards only the state icon; DoZaplaty goes through data::Kwota
            // whatever its text.
            if (is(field, "Zamkniete") && !text.isEmpty()) {
                look.iconCell = true;
                look.icon = stateIcon(r.integer(QStringLiteral("Rodzaj")), r.yes(field), false);
            } else if (is(field, "DoZaplaty")) {
                look.text = data::Kwota(text);
                look.topLeft = true;
            }
            break;
        case ListKind::Similar:
            // The similar-documents list changes neither font nor colour; only its flag column is
            // replaced.
            if (is(field, "Flaga") && !text.isEmpty()) {
                look.iconCell = true;
                look.icon = flagIcon(r.integer(field));
            }
            break;
    }
    return look;
}

TListCellDelegate::TListCellDelegate(ListKind kind, QObject* parent) : QStyledItemDelegate(parent), m_kind(kind) {}

CellLook TListCellDelegate::look(const QModelIndex& index) const {
    const auto* model = qobject_cast<const platform::QueryModel*>(index.model());
    const platform::TQuery* q = model ? model->query() : nullptr;
    const QString text = index.data(Qt::DisplayRole).toString();
    // Falls back to the grid's own text when the model is not a QueryModel, its query is closed,
    // or the column lies past the model's column list.
    if (!q || !q->Active() || index.column() >= int(model->columns().size())) {
        CellLook plain;
        plain.text = text;
        return plain;
    }
    return cellLook(m_kind, *q, index.row(), model->columns()[size_t(index.column())].FieldName, text);
}

void TListCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const CellLook l = look(index);
    if (l.strikeOut) option->font.setStrikeOut(true);
    if (l.blue) {
        // Blue in every cell of the row, the selected row too.
        option->palette.setColor(QPalette::Text, kUnpaid);
        option->palette.setColor(QPalette::HighlightedText, kUnpaid);
    }
    if (l.iconCell) {
        // Clearing both the text and HasDisplay stops the base class drawing the raw value under
        // the icon. A cell whose icon is -1 is therefore left blank.
        option->text.clear();
        option->features &= ~QStyleOptionViewItem::HasDisplay;
    } else {
        option->text = l.text;
        if (l.topLeft) {
            // Written on one line from the corner, cut off where the cell ends.
            option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
            // Wrapping is turned off and elision disabled together, otherwise the replaced text
            // could break onto a second line or end in an ellipsis.
            option->features &= ~QStyleOptionViewItem::WrapText;
            option->textElideMode = Qt::ElideNone;
        }
    }
}

void TListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const CellLook l = look(index);
    // With no picture the cell stays exactly as the base class drew it.
    if (l.icon < 0) return;
    // The pixmap is requested at the painter device's pixel ratio; without a device, ratio 1.0 is
    // used.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = app::imagePixmap(l.icon, ratio);
    // Drawn at its own size from the cell's top-left corner, not scaled to the cell.
    painter->drawPixmap(option.rect.topLeft(), pm);
}

} // namespace lists
