// The display of the lists: the drawing of the order and register cells, the document
// information panel, the similar documents, the list statistics, the grids' Enter and double
// click, and what follows a move to another row of the order or register list.
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include "app/ProgramKey.h"
#include "app/URepertorium.h"
#include "exchange/UZalaczniki.h"
#include "lists/CellDrawing.h"
#include "platform/Format.h"
#include "platform/Handlers.h"
#include "platform/Registry.h"

using platform::TQuery;

namespace {

QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(QString::fromLatin1(name), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A group of captions with their value labels, one pair a line.
QGroupBox* captionGroup(QWidget* parent, const QString& title,
                        std::initializer_list<std::pair<QString, QLabel*>> rows) {
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    int line = 0;
    for (const auto& [caption, label] : rows) {
        label->setParent(box);
        grid->addWidget(new QLabel(caption, box), line, 0);
        grid->addWidget(label, line, 1);
        ++line;
    }
    grid->setColumnStretch(1, 1);
    return box;
}

// The row indicator of a list grid: a narrow column of blank row titles with a marker at the
// current row.
class TRowIndicator : public QHeaderView {
public:
    explicit TRowIndicator(QTableView* grid) : QHeaderView(Qt::Vertical, grid), m_grid(grid) {
        setSectionResizeMode(QHeaderView::Fixed);
        setDefaultSectionSize(qMax(18, fontMetrics().height() + 4));
        setHighlightSections(false);
        QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, viewport(),
                         [this] { viewport()->update(); });
    }

protected:
    QSize sectionSizeFromContents(int) const override { return QSize(kWidth, defaultSectionSize()); }
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = rect;
        opt.section = logicalIndex;
        opt.text.clear();
        style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
        const QModelIndex current = m_grid->currentIndex();
        if (!current.isValid() || current.row() != logicalIndex) return;
        // A small triangle pointing at the row.
        const QPoint c = rect.center();
        const QPolygon marker({QPoint(c.x() - 2, c.y() - 4), QPoint(c.x() + 2, c.y()), QPoint(c.x() - 2, c.y() + 4)});
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(palette().color(QPalette::WindowText));
        painter->setBrush(palette().color(QPalette::WindowText));
        painter->drawPolygon(marker);
        painter->restore();
    }

private:
    static constexpr int kWidth = 12;
    QTableView* m_grid;
};

// The look every list grid shares: the row indicator, rows of one line as high as the pictures
// need, and the selection shown in the same colours whether the grid has the focus or not.
void dressListGrid(QTableView* grid) {
    if (!grid) return;
    auto* indicator = new TRowIndicator(grid);
    grid->setVerticalHeader(indicator);
    indicator->show();
    grid->setWordWrap(false);
    QPalette pal = grid->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    grid->setPalette(pal);
}

} // namespace

void TRepertoriumTlumacza::BuildPanelInformacji() {
    auto* column = new QVBoxLayout(PanelInformacji);
    column->setContentsMargins(2, 0, 0, 0);

    Stan = valueLabel(PanelInformacji, "Stan");
    Termin = valueLabel(PanelInformacji, "Termin");
    LiczbaStron = valueLabel(PanelInformacji, "LiczbaStron");
    LiczbaEgzemplarzy = valueLabel(PanelInformacji, "LiczbaEgzemplarzy");
    Wynagrodzenie = valueLabel(PanelInformacji, "Wynagrodzenie");
    auto* info = captionGroup(PanelInformacji, QStringLiteral("Informacje o dokumencie"),
                              {{QStringLiteral("Stan:"), Stan},
                               {QStringLiteral("Termin:"), Termin},
                               {QStringLiteral("Liczba stron:"), LiczbaStron},
                               {QStringLiteral("Liczba egz.:"), LiczbaEgzemplarzy},
                               {QStringLiteral("Wynagrodz.:"), Wynagrodzenie}});
    info->setObjectName(QStringLiteral("GrupaInformacje"));
    column->addWidget(info);

    auto* similar = new QGroupBox(QStringLiteral("Podobne dokumenty w kategorii"), PanelInformacji);
    similar->setObjectName(QStringLiteral("GrupaPodobne"));
    auto* similarLayout = new QVBoxLayout(similar);
    similarLayout->setContentsMargins(2, 2, 2, 2);
    GInne = new platform::TDBGrid(similar, QStringLiteral("GInne"));
    GInne->setQuery(QInne);
    GInne->setColumns({{QStringLiteral("Flaga"), QStringLiteral("Flaga"), 17},
                       {QStringLiteral("DokumentInstytucja"), QStringLiteral("Instytucja"), 144},
                       {QStringLiteral("DokumentOznaczenie"), QStringLiteral("Oznaczenie"), 78},
                       {QStringLiteral("NumerAll"), QStringLiteral("Numer Id"), 64},
                       {QStringLiteral("Numer"), QStringLiteral("Numer"), 64},
                       {QStringLiteral("Rok"), QStringLiteral("Rok"), 64}});
    similarLayout->addWidget(GInne);
    column->addWidget(similar, 1);

    Zlecen = valueLabel(PanelInformacji, "Zlecen");
    Wpisow = valueLabel(PanelInformacji, "Wpisow");
    Stron = valueLabel(PanelInformacji, "Stron");
    WynagrodzenieSuma = valueLabel(PanelInformacji, "WynagrodzenieSuma");
    auto* stats = captionGroup(PanelInformacji, QStringLiteral("Statystyka listy"),
                               {{QStringLiteral("Zleceń:"), Zlecen},
                                {QStringLiteral("Wpisów:"), Wpisow},
                                {QStringLiteral("Stron:"), Stron},
                                {QStringLiteral("Wynagrodz:"), WynagrodzenieSuma}});
    stats->setObjectName(QStringLiteral("GrupaStatystyka"));
    column->addWidget(stats);
}

void TRepertoriumTlumacza::AttachListDisplay() {
    for (QTableView* grid : {static_cast<QTableView*>(GKlient), static_cast<QTableView*>(GZlecenie),
                             static_cast<QTableView*>(GRepertorium)})
        dressListGrid(grid);

    // Cell drawing.
    if (GRepertorium)
        GRepertorium->setItemDelegate(new lists::TListCellDelegate(lists::ListKind::Register, GRepertorium));
    if (GZlecenie) GZlecenie->setItemDelegate(new lists::TListCellDelegate(lists::ListKind::Orders, GZlecenie));
    if (GInne) GInne->setItemDelegate(new lists::TListCellDelegate(lists::ListKind::Similar, GInne));

    // The register list: statistics on opening; the similar documents and the information
    // panel follow its current row.
    platform::on(QRepertorium, &TQuery::opened, this, [this] { QRepertoriumAfterOpen(); });
    platform::on(QRepertorium, &TQuery::currentChanged, this, [this] {
        // An open list of similar documents runs again for the new current entry (with no
        // entry it lists nothing).
        if (QInne->Active()) {
            QInne->Close();
            QInne->Open();
        }
    });
    platform::on(QRepertorium, &TQuery::currentChanged, this, [this] {
        if (QRepertorium->Active() && QRepertorium->RecordCount() > 0) QRepertoriumAfterScroll();
    });
    platform::on(QZlecenia, &TQuery::currentChanged, this, [this] {
        if (QZlecenia->Active() && QZlecenia->RecordCount() > 0) QZleceniaAfterScroll();
    });

    // Showing the orders and register pages.
    QObject::connect(System, &QTabWidget::currentChanged, this, [this](int) {
        QWidget* page = System->currentWidget();
        if (page == Zlecenia) platform::guarded([this] { ZleceniaShow(); });
        else if (page == Repertorium) platform::guarded([this] { RepertoriumShow(); });
    });

    // Enter and double click. The key goes on to the grid after the handler.
    if (GKlient) {
        platform::on(GKlient, &platform::TDBGrid::enterPressed, this, [this] { GKlientKeyDown(); });
        platform::on(GKlient, &platform::TDBGrid::rowDoubleClicked, this, [this] { PokazZleceniaClick(); });
    }
    if (GZlecenie) {
        platform::on(GZlecenie, &platform::TDBGrid::enterPressed, this, [this] { GZlecenieKeyDown(); });
        platform::on(GZlecenie, &platform::TDBGrid::rowDoubleClicked, this, [this] { PokazDokumentyClick(); });
    }
    if (GRepertorium) {
        platform::on(GRepertorium, &platform::TDBGrid::enterPressed, this, [this] { GRepertoriumKeyDown(); });
        platform::on(GRepertorium, &platform::TDBGrid::rowDoubleClicked, this, [this] { GRepertoriumDblClick(); });
    }
    if (GInne) platform::on(GInne, &platform::TDBGrid::rowDoubleClicked, this, [this] { GInneDblClick(); });
}

void TRepertoriumTlumacza::GKlientKeyDown() { PokazZleceniaClick(); }
void TRepertoriumTlumacza::GZlecenieKeyDown() { PokazDokumentyClick(); }
void TRepertoriumTlumacza::GRepertoriumKeyDown() { EdytujDokumentClick(); }
void TRepertoriumTlumacza::GRepertoriumDblClick() { EdytujDokumentClick(); }

void TRepertoriumTlumacza::OdswiezZalaczniki(TQuery* list, const QString& rokField) {
    if (!Zalaczniki || !Zalaczniki->isVisible() || list->RecordCount() < 1) return;
    const QString path = app::programFolder();
    const QString numer = list->FieldByName(QStringLiteral("Zlecenie")).AsString();
    const QString rok = list->FieldByName(rokField).AsString();
    const QString mask = path + QStringLiteral("Data/") + rok + QStringLiteral("/Z-") + numer + QStringLiteral("-") +
                         rok + QStringLiteral("/*.*");
    if (auto* l = Zalaczniki->findChild<QLabel*>(QStringLiteral("Numer")))
        l->setText(numer + QStringLiteral("-") + rok);
    if (auto* l = Zalaczniki->findChild<QLabel*>(QStringLiteral("Data")))
        l->setText(list->FieldByName(QStringLiteral("DataPrzyjecia")).AsString());
    if (auto* l = Zalaczniki->findChild<QLabel*>(QStringLiteral("Klient")))
        l->setText(list->FieldByName(QStringLiteral("Nazwisko")).AsString());
    // The window lists the order's folder (a slot or invokable of the attachments window).
    if (Zalaczniki->metaObject()->indexOfMethod("WyswietlTEMP(QString)") >= 0)
        QMetaObject::invokeMethod(Zalaczniki, "WyswietlTEMP", Qt::DirectConnection, Q_ARG(QString, mask));
}

void TRepertoriumTlumacza::QZleceniaAfterScroll() {
    // The attachments window follows the order list only while its page is the one shown, so
    // that a list reopened behind another page never moves the window to another order.
    if (System->currentWidget() == Zlecenia) OdswiezZalaczniki(QZlecenia, QStringLiteral("Rok"));
}

void TRepertoriumTlumacza::QRepertoriumAfterScroll() {
    if (QRepertorium->RecordCount() < 1) return;
    if (System->currentWidget() == Repertorium) OdswiezZalaczniki(QRepertorium, QStringLiteral("rok"));
    // The information panel.
    Stan->setText(QRepertorium->FieldByName(QStringLiteral("Zamkniete")).AsBoolean() ? QStringLiteral("Zamknięte")
                                                                                     : QStringLiteral("Otwarte"));
    Termin->setText(QRepertorium->FieldByName(QStringLiteral("DataWydania")).AsString());
    LiczbaStron->setText(QRepertorium->FieldByName(QStringLiteral("PisemneLiczbaStron")).AsString());
    LiczbaEgzemplarzy->setText(QRepertorium->FieldByName(QStringLiteral("PisemneLiczbaEgzemplarzy")).AsString());
    Wynagrodzenie->setText(Kwota(QRepertorium->FieldByName(QStringLiteral("PobraneWynagrodzenie")).AsString()));
}

void TRepertoriumTlumacza::QRepertoriumAfterOpen() {
    // Step 1: the similar documents, for the current entry.
    if (!QInne->Active()) QInne->Open();
    // Step 2.
    if (QRepertorium->RecordCount() == 0) {
        Zlecen->setText(QStringLiteral("0"));
        Wpisow->setText(QStringLiteral("0"));
        Stron->setText(QStringLiteral("0"));
        WynagrodzenieSuma->setText(QStringLiteral("0,00"));
        return;
    }
    // Steps 3 to 5, from the rows the list has just read: the number of entries, the sums
    // of their pages and fees, and the orders among them, counted by their ids, so that
    // orders of different years with the same number count apart.
    Zlecen->setText(QStringLiteral("0"));
    Wpisow->setText(QString::number(QRepertorium->RecordCount()));
    const QVariant str = QRepertorium->ColumnSum(QStringLiteral("PisemneLiczbaStron"));
    Stron->setText(!str.isValid()                        ? QString()
                   : str.typeId() == QMetaType::LongLong ? QString::number(str.toLongLong())
                                                         : platform::FloatToStr(str.toDouble()));
    // Two decimal places, halves to even.
    const double wyn =
        std::nearbyint(QRepertorium->ColumnSum(QStringLiteral("PobraneWynagrodzenie")).toDouble() * 100.0) / 100.0;
    WynagrodzenieSuma->setText(Kwota(platform::FloatToStr(wyn)));
    Zlecen->setText(QString::number(QRepertorium->DistinctCount(QStringLiteral("id_zlecenie"))));
}

void TRepertoriumTlumacza::RepertoriumShow() {
    if (QRepertorium->RecordCount() > 0) OdswiezZalaczniki(QRepertorium, QStringLiteral("rok"));
    if (GRepertorium) GRepertorium->setFocus();
}

void TRepertoriumTlumacza::ZleceniaShow() {
    if (QZlecenia->RecordCount() > 0) OdswiezZalaczniki(QZlecenia, QStringLiteral("Rok"));
    if (GZlecenie) GZlecenie->setFocus();
}
