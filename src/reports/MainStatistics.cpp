// The statistics page of the main window: how the work of the current period spreads over the
// kinds of day, the days of the week, the months and the days of the month, in one of three
// measures (the amount due of the orders, the number of entries, the number of orders).
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include "app/URepertorium.h"
#include "platform/Handlers.h"
#include "reports/Chart.h"

namespace {

const char* const kRodzajeDni[] = {"Rob", "So", "Ni"};
const char* const kDniTygodnia[] = {"Pn", "Wt", "Sr", "Cz", "Pi", "So", "Ni"};
const char* const kMiesiace[] = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze", "Lip", "Sie", "Wrz", "Paz", "Lis", "Gru"};

QPushButton* przyciskMiary(QWidget* parent, QButtonGroup* grupa, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    grupa->addButton(b);
    return b;
}

// The scratch query is closed however the rebuild ends.
struct Zamknij {
    platform::TQuery* q;
    ~Zamknij() { q->Close(); }
};

} // namespace

void TRepertoriumTlumacza::BuildStatisticsPage() {
    auto* page = new QVBoxLayout(Statystyka);
    page->setContentsMargins(4, 4, 4, 4);

    // The measure buttons.
    auto* strip = new QHBoxLayout();
    auto* grupa = new QButtonGroup(Statystyka);
    grupa->setObjectName(QStringLiteral("GrupaStatystyki"));
    grupa->setExclusive(true);
    StatPobranaKwota = przyciskMiary(Statystyka, grupa, "StatPobranaKwota", QStringLiteral("Pobrana kwota"));
    StatIloscDokumentow = przyciskMiary(Statystyka, grupa, "StatIloscDokumentow", QStringLiteral("Ilość dokumentów"));
    StatIloscZlecen = przyciskMiary(Statystyka, grupa, "StatIloscZlecen", QStringLiteral("Ilość zleceń"));
    StatPobranaKwota->setChecked(true);
    for (QPushButton* b : {StatPobranaKwota, StatIloscDokumentow, StatIloscZlecen}) {
        strip->addWidget(b);
        platform::on(b, &QPushButton::clicked, this, [this] { StatystykaShow(); });
    }
    strip->addStretch(1);
    page->addLayout(strip);

    // The pie on the left, the weekdays over the months on the right, the days of the month
    // below, the full width; splitters between them.
    auto* pionowy = new QSplitter(Qt::Vertical, Statystyka);
    pionowy->setObjectName(QStringLiteral("StatystykaPodzial"));
    auto* gora = new QSplitter(Qt::Horizontal, pionowy);
    gora->setObjectName(QStringLiteral("StatystykaPodzialGora"));
    auto* prawy = new QSplitter(Qt::Vertical);
    prawy->setObjectName(QStringLiteral("StatystykaPodzialPrawy"));
    using reports::TWykres;
    CH1 = new TWykres(TWykres::Rodzaj::Kolowy, QStringLiteral("CH1"), QStringLiteral("Rozkład wg rodzaju dnia"),
                      QStringLiteral("Series1"), gora);
    CH2 = new TWykres(TWykres::Rodzaj::Slupkowy, QStringLiteral("CH2"), QStringLiteral("Rozkład wg dni tygodnia"),
                      QStringLiteral("Series2"), prawy);
    CH3 = new TWykres(TWykres::Rodzaj::Slupkowy, QStringLiteral("CH3"), QStringLiteral("Rozkład miesięcy"),
                      QStringLiteral("Series3"), prawy);
    CH4 = new TWykres(TWykres::Rodzaj::Slupkowy, QStringLiteral("CH4"), QStringLiteral("Rozkład dni w miesiącu"),
                      QStringLiteral("Series4"), pionowy);
    gora->addWidget(CH1);
    gora->addWidget(prawy);
    prawy->addWidget(CH2);
    prawy->addWidget(CH3);
    pionowy->insertWidget(0, gora);
    pionowy->addWidget(CH4);
    gora->setStretchFactor(0, 2);
    gora->setStretchFactor(1, 3);
    pionowy->setStretchFactor(0, 2);
    pionowy->setStretchFactor(1, 1);
    page->addWidget(pionowy, 1);
    Series1 = CH1->Seria();
    Series2 = CH2->Seria();
    Series3 = CH3->Seria();
    Series4 = CH4->Seria();

    QObject::connect(System, &QTabWidget::currentChanged, this, [this](int) {
        if (System->currentWidget() == Statystyka) platform::guarded([this] { StatystykaShow(); });
    });
}

void TRepertoriumTlumacza::StatystykaShow() { BudujStatystyki(); }

void TRepertoriumTlumacza::BudujStatystyki() {
    // Step 1: the buckets, index 0 unused.
    std::array<double, 4> rodzajDnia{};
    std::array<double, 8> dzienTygodnia{};
    std::array<double, 13> miesiac{};
    std::array<double, 32> dzienMiesiaca{};

    // Step 2. The upper bound of a date range is its last day, as in the lists; a year's or a
    // month's is the first day after it.
    const QString& D = PoleDatyPodstawowej;
    const bool zakres = Zak && Zak->isChecked();
    const QString okres = OkresOd.isEmpty() ? QString()
                                            : QStringLiteral("Zlecenie.") + D + QStringLiteral(">=") + OkresOd +
                                                  QStringLiteral(" AND Zlecenie.") + D +
                                                  (zakres ? QStringLiteral("<=") : QStringLiteral("<")) + OkresDo;
    const bool kwota = StatPobranaKwota->isChecked();
    // An order that was never stored (a placeholder) and its entries count nowhere.
    const QString zapisane = QStringLiteral(" WHERE Zlecenie.REC_TMP=false");
    QString zdanie;
    if (kwota) {
        zdanie = QStringLiteral("SELECT DoZaplaty,") + D + QStringLiteral(" FROM Zlecenie") + zapisane;
    } else if (StatIloscZlecen->isChecked()) {
        zdanie = QStringLiteral("SELECT Id_Zlecenie,") + D + QStringLiteral(" FROM Zlecenie") + zapisane;
    } else {
        zdanie = QStringLiteral("SELECT Repertorium.Id_Repertorium,Zlecenie.") + D +
                 QStringLiteral(" FROM Repertorium, Zlecenie") + zapisane +
                 QStringLiteral(" AND Zlecenie.Id_Zlecenie = Repertorium.Id_Zlecenie");
    }
    if (!okres.isEmpty()) zdanie += QStringLiteral(" AND ") + okres;

    // Steps 3 and 4. A statement the database rejects ends the rebuild here, and the charts
    // keep their points.
    {
        platform::TQuery* q = CharASK;
        q->Close();
        q->SQL.Clear();
        q->SQL.Add(zdanie);
        const Zamknij zamknij{q};
        q->Open();
        const platform::TField data = q->FieldByName(D);
        const platform::TField wartosc = kwota ? q->FieldByName(QStringLiteral("DoZaplaty")) : platform::TField();
        for (q->First(); !q->Eof(); q->Next()) {
            // A row without a date in the date basis belongs to no day.
            const QDate d = data.AsDateTime();
            if (!d.isValid()) continue;
            const double v = kwota ? wartosc.AsFloat() : 1.0;
            const int dzien = d.dayOfWeek(); // 1 Monday .. 7 Sunday
            dzienTygodnia[size_t(dzien)] += v;
            dzienMiesiaca[size_t(d.day())] += v;
            miesiac[size_t(d.month())] += v;
            rodzajDnia[dzien <= 5 ? 1 : dzien == 6 ? 2 : 3] += v;
        }
    }

    // Steps 5 and 6: every bucket, also an empty one, in index order.
    for (reports::TSeria* s : {Series1, Series2, Series3, Series4}) s->Clear();
    for (int i = 1; i <= 3; ++i) Series1->Add(rodzajDnia[size_t(i)], QString::fromLatin1(kRodzajeDni[i - 1]));
    for (int i = 1; i <= 7; ++i) Series2->Add(dzienTygodnia[size_t(i)], QString::fromLatin1(kDniTygodnia[i - 1]));
    for (int i = 1; i <= 12; ++i) Series3->Add(miesiac[size_t(i)], QString::fromLatin1(kMiesiace[i - 1]));
    for (int i = 1; i <= 31; ++i) Series4->Add(dzienMiesiaca[size_t(i)], QString::number(i));
}
