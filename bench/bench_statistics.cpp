// How fast the statistics page answers on a large register: one rebuild of its charts
// (BudujStatystyki: the statement built, run through CharASK, every row read and bucketed, the
// four series refilled) followed by the drawing of the four charts, in each of the three
// measures, for one year and for the whole register. The floor: the very statement of the
// rebuild run bare through the SQLite C API on a second connection of the same process, every
// row stepped and both columns read.
//
// Run: bench/bench_statistics [--benchmark_repetitions=N]   (the program folder is a temporary one)
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <string>
#include <vector>
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "bench/BenchSupport.h"
#include "lists/PeriodButtons.h"
#include "platform/Database.h"
#include "reports/Chart.h"

namespace {

TRepertoriumTlumacza* W = nullptr;
bench::ConsoleMessages* Errors = nullptr;
QString DatabaseFile;

struct Scenario {
    const char* name;
    bool wholeRegister;
    QPushButton* TRepertoriumTlumacza::*measure;
};

const Scenario kScenarios[] = {
    {"amount/year", false, &TRepertoriumTlumacza::StatPobranaKwota},
    {"amount/whole", true, &TRepertoriumTlumacza::StatPobranaKwota},
    {"orders/whole", true, &TRepertoriumTlumacza::StatIloscZlecen},
    {"entries/year", false, &TRepertoriumTlumacza::StatIloscDokumentow},
    {"entries/whole", true, &TRepertoriumTlumacza::StatIloscDokumentow},
};

// The statistics page showing, the period chosen (the year 2016 or no period), the measure down.
void prepare(const Scenario& s) {
    for (QAbstractButton* b : W->GrupaOkresu->Buttons()) b->setChecked(false);
    if (!s.wholeRegister) W->GrupaOkresu->SetDown(W->ROK, true);
    W->RRok->blockSignals(true);
    W->RRok->setText(QStringLiteral("2016"));
    W->RRok->blockSignals(false);
    (W->*s.measure)->setChecked(true);
    W->System->blockSignals(true);
    W->System->setCurrentWidget(W->Statystyka);
    W->System->blockSignals(false);
    W->ROKClick(); // the searches set the period bounds and rebuild the charts
}

void rebuild() {
    W->BudujStatystyki();
    for (reports::TWykres* ch : {W->CH1, W->CH2, W->CH3, W->CH4}) ch->Odswiez();
}

void BM_Rebuild(benchmark::State& state, Scenario s) {
    prepare(s);
    rebuild();
    for (auto _ : state) {
        rebuild();
        benchmark::DoNotOptimize(W->Series4->Point(30).Wartosc);
    }
    double rows = 0;
    for (const auto& p : W->Series1->Points()) rows += p.Wartosc;
    state.counters["sum"] = rows;
    if (Errors->errors) state.SkipWithError("the program showed an error");
}

// The rebuild's statement, bare: prepared, every row stepped, both columns read.
void BM_Bare(benchmark::State& state, Scenario s) {
    prepare(s);
    rebuild();
    const std::string sql = platform::jetToSqlite(W->CharASK->SQL.Text()).toStdString();
    sqlite3* db = platform::openSqlite(DatabaseFile);
    size_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        rows = 0;
        double sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sum += sqlite3_column_double(st, 0);
            benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
        sqlite3_finalize(st);
    }
    state.counters["rows"] = double(rows);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Program program = bench::startOnGeneratedRegister();
    W = program.window;
    Errors = program.messages;
    DatabaseFile = program.databaseFile;
    W->resize(1100, 800);

    std::vector<std::string> names;
    for (const Scenario& s : kScenarios) {
        names.push_back(s.name);
        bench::registerWindowAndBare(s.name, BM_Rebuild, BM_Bare, s);
    }
    benchmark::Initialize(&argc, argv);
    bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary(names);
    const int errors = Errors->errors;
    app::DestroyWindows();
    benchmark::Shutdown();
    return errors ? 1 : 0;
}
