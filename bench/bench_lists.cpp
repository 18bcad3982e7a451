// How fast the lists answer on a large register: the period filter (ROKClick, all three
// searches) for one year and for the whole register, one quick-filter keystroke on the
// register page and on the client page, and the register printout of one year in each layout,
// and the order description file Metryka.tvkm of an order of 1 and of 31 entries, each on the
// main window's real path (the search builds its statement, the query opens and reads its rows,
// the grid's model is reset over them, the register list's statistics are counted; the
// printout walks the list and writes its page; the description file is written afresh). The floor: the very statements
// that path ran, captured from the connection, run bare through the SQLite C API on a second
// connection of the same process, every row stepped and every column read.
// Then, measured by hand: start-up to the main window with the whole register (with the
// memory the program then holds), and the register keystroke at 15,000, 30,000, 60,000 and
// 120,000 entries, window and bare side by side, so that the growth shows.
//
// Run: bench/bench_lists [--benchmark_repetitions=N]   (the program folder is a temporary one)
// Instruction counts of one scenario, for example the printout:
//   TRAVENKO_BENCH_QUICK=1 valgrind --tool=callgrind --collect-atstart=no
//     --toggle-collect='TRepertoriumTlumacza::PodgladRepertoriumClick()' bench/bench_lists
//     --benchmark_filter=printout/standard/window
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "app/ProgramKey.h"
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "bench/BenchSupport.h"
#include "bench/RegisterGenerator.h"
#include "install/Setup.h"
#include "lists/PeriodButtons.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/Shell.h"

namespace {

TRepertoriumTlumacza* M = nullptr;
bench::ConsoleMessages* Messages = nullptr;
QString DatabaseFile;

// The statements the program runs on its connection while `work` runs, with their values.
std::vector<std::string> capture(const std::function<void()>& work) {
    static std::vector<std::string>* sink = nullptr;
    std::vector<std::string> out;
    sink = &out;
    sqlite3* db = M->Database->handle();
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void*, void* p, void*) -> int {
            auto* stmt = static_cast<sqlite3_stmt*>(p);
            if (char* sql = sqlite3_expanded_sql(stmt)) {
                // Statements that SQLite runs for itself (schema reads) are not the program's.
                if (sink && std::strncmp(sql, "--", 2) != 0) sink->push_back(sql);
                sqlite3_free(sql);
            }
            return 0;
        },
        nullptr);
    work();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    sink = nullptr;
    return out;
}

// Runs the statements bare: prepare, step every row, read every column.
size_t runBare(sqlite3* db, const std::vector<std::string>& statements) {
    size_t bytes = 0;
    for (const std::string& s : statements) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, s.c_str(), int(s.size()), &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(db));
            std::abort();
        }
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(st, c)) {
                    case SQLITE_INTEGER:
                        bytes += size_t(sqlite3_column_int64(st, c) & 1);
                        break;
                    case SQLITE_FLOAT:
                        bytes += sqlite3_column_double(st, c) > 0;
                        break;
                    case SQLITE_TEXT:
                        sqlite3_column_text(st, c);
                        bytes += size_t(sqlite3_column_bytes(st, c));
                        break;
                    default:
                        break;
                }
            }
        }
        sqlite3_finalize(st);
    }
    return bytes;
}

// ---- the scenarios, each on the main window --------------------------------------------

void choosePeriod(QPushButton* down) {
    for (QAbstractButton* b : M->GrupaOkresu->Buttons()) b->setChecked(false);
    if (down) M->GrupaOkresu->SetDown(down, true);
    M->RRok->blockSignals(true);
    M->RRok->setText(QStringLiteral("2016"));
    M->RRok->blockSignals(false);
}

void clearStrips() {
    for (QLineEdit* e : {M->KNazwa, M->RNazwa}) {
        e->blockSignals(true);
        e->clear();
        e->blockSignals(false);
    }
    M->CzyscKryteriaSzukaniaClick();
}

struct Scenario {
    const char* name;
    std::function<void()> prepare; // puts the window in the state the step starts from
    std::function<void()> step;    // one user action
};

// A keystroke alternates between two prefixes of a common surname, as typing and deleting
// the last letter would.
int Keys = 0;
const QString kPrefixes[2] = {QStringLiteral("Ko"), QStringLiteral("Kow")};

void chooseLayout(int layout) {
    platform::TRegistry reg;
    reg.OpenKey(app::kProgramKey, true);
    reg.WriteInteger(QStringLiteral("WydrukRepertorium"), layout);
}

// The register list of one year, as the printout starts from it.
void oneYear(int layout) {
    clearStrips();
    choosePeriod(M->ROK);
    M->ROKClick();
    M->System->setCurrentWidget(M->Repertorium);
    chooseLayout(layout);
}

// An order of `entries` written entries (copies of the register's first ones), whose
// description file Metryka.tvkm is then written afresh into the program's temporary folder.
constexpr int kDescribedOrder = 900000;
void describedOrder(int entries) {
    M->Database->Execute(QStringLiteral("DELETE FROM Repertorium WHERE Id_Zlecenie=%1").arg(kDescribedOrder));
    M->Database->Execute(QStringLiteral("DELETE FROM Zlecenie WHERE Id_Zlecenie=%1").arg(kDescribedOrder));
    M->Database->Execute(
        QStringLiteral("INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, "
                       "DoZaplaty, Zamkniete, Zaplacone) SELECT %1, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, "
                       "DataWydania, DoZaplaty, Zamkniete, Zaplacone FROM Zlecenie WHERE Id_Zlecenie="
                       "(SELECT min(Id_Zlecenie) FROM Zlecenie WHERE Id_Klient>0)")
            .arg(kDescribedOrder));
    M->Database->Execute(QStringLiteral("INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, "
                                        "Numer, Rok, NumerAll, Czynnosc, DokumentOznaczenie, DokumentInstytucja, "
                                        "PisemneLiczbaStron, PobraneWynagrodzenie) "
                                        "SELECT %1, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, NumerAll, Czynnosc, "
                                        "DokumentOznaczenie, DokumentInstytucja, PisemneLiczbaStron, "
                                        "PobraneWynagrodzenie FROM Repertorium WHERE Id_Kategoria>0 AND Id_Jezyk>0 "
                                        "ORDER BY Id_Repertorium LIMIT %2")
                             .arg(kDescribedOrder)
                             .arg(entries));
}
void describe() {
    const QString folder = QDir::tempPath() + QStringLiteral("/travenko-bench-metryka");
    QDir().mkpath(folder);
    QFile::remove(folder + QStringLiteral("/Metryka.tvkm"));
    M->BudujMetryke(kDescribedOrder, folder);
}

std::vector<Scenario> scenarios() {
    return {
        {"ROKClick/year",
         [] {
             clearStrips();
             choosePeriod(M->ROK);
         },
         [] { M->ROKClick(); }},
        {"ROKClick/whole",
         [] {
             clearStrips();
             choosePeriod(nullptr);
         },
         [] { M->ROKClick(); }},
        {"keystroke/register",
         [] {
             choosePeriod(nullptr);
             clearStrips();
             M->System->setCurrentWidget(M->Repertorium);
         },
         [] { M->RNazwa->setText(kPrefixes[Keys++ % 2]); }},
        {"keystroke/clients",
         [] {
             choosePeriod(nullptr);
             clearStrips();
             M->System->setCurrentWidget(M->Klienci);
         },
         [] { M->KNazwa->setText(kPrefixes[Keys++ % 2]); }},
        {"printout/standard", [] { oneYear(0); }, [] { M->PodgladRepertoriumClick(); }},
        {"printout/narrow", [] { oneYear(1); }, [] { M->PodgladRepertoriumClick(); }},
        {"printout/rearranged", [] { oneYear(2); }, [] { M->PodgladRepertoriumClick(); }},
        {"description/1 entry", [] { describedOrder(1); }, describe},
        {"description/31 entries", [] { describedOrder(31); }, describe},
    };
}

// ---- measured by hand: start-up and growth -------------------------------------------

struct Spread {
    double median = 0, min = 0, max = 0;
};

Spread spreadOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    Spread s;
    if (ms.empty()) return s;
    s.median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    s.min = ms.front();
    s.max = ms.back();
    return s;
}

template <typename Fn>
Spread timeRuns(int runs, Fn&& fn) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return spreadOf(ms);
}

// The program's memory in MB from /proc: now (VmRSS) and at its peak (VmHWM).
std::pair<double, double> memoryMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    double rss = 0, hwm = 0;
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() < 2) continue;
            if (parts[0] == "VmRSS:") rss = parts[1].toDouble() / 1024;
            if (parts[0] == "VmHWM:") hwm = parts[1].toDouble() / 1024;
        }
    }
    return {rss, hwm};
}

// Start-up as the user has it: every window created, the main window shown, its first
// activation (the three searches of the whole register and the statistics).
void startProgram() {
    M = static_cast<TRepertoriumTlumacza*>(app::StartUp(false));
    platform::ActivationTracker::instance().ensureFirstActivation();
    QApplication::processEvents();
}

// A fresh register of that many entries in the program folder's database file.
void regenerate(int entries) {
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(DatabaseFile + QString::fromLatin1(suffix));
    install::createDatabase(DatabaseFile);
    bench::generateRegister(DatabaseFile, bench::registerSizeFor(entries));
}

void printSpread(const char* label, const Spread& s) {
    std::printf("%-34s %9.2f  (%.2f .. %.2f)\n", label, s.median, s.min, s.max);
}

void BM_Window(benchmark::State& state, Scenario s) {
    s.prepare();
    s.step(); // the rows and caches warm
    for (auto _ : state) {
        s.step();
        benchmark::DoNotOptimize(M->GRepertorium->model()->rowCount());
    }
    if (Messages->errors) state.SkipWithError("the program showed an error");
}

void BM_Bare(benchmark::State& state, Scenario s) {
    s.prepare();
    s.step();
    // The statements of one step (both prefixes, so that the floor alternates like the step).
    std::vector<std::vector<std::string>> steps = {capture(s.step), capture(s.step)};
    sqlite3* db = platform::openSqlite(DatabaseFile);
    size_t i = 0;
    runBare(db, steps[0]);
    for (auto _ : state) benchmark::DoNotOptimize(runBare(db, steps[i++ % 2]));
    state.counters["statements"] = double(steps[0].size());
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Program program = bench::prepareGeneratedRegister();
    DatabaseFile = program.databaseFile;
    Messages = program.messages;

    // Start-up to the main window with the whole register, a few times.
    std::pair<double, double> memory;
    std::vector<double> startUps;
    // TRAVENKO_BENCH_QUICK=1: one start-up and no growth runs (for a run under callgrind, with
    // --benchmark_filter naming the scenario and --toggle-collect its step).
    const bool quick = qEnvironmentVariableIntValue("TRAVENKO_BENCH_QUICK") == 1;
    for (int i = 0; i < (quick ? 1 : 5); ++i) {
        if (i) app::DestroyWindows();
        QElapsedTimer t;
        t.start();
        startProgram();
        startUps.push_back(double(t.nsecsElapsed()) / 1e6);
        memory = memoryMb();
    }
    const Spread startUp = spreadOf(startUps);

    for (const Scenario& s : scenarios()) {
        bench::registerWindowAndBare(s.name, BM_Window, BM_Bare, s);
    }
    benchmark::Initialize(&argc, argv);
    bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-22s %12s %12s %8s %12s %12s\n", "scenario", "window ms", "bare ms", "ratio", "window sd",
                "bare sd");
    for (const Scenario& s : scenarios()) {
        const std::string w = std::string(s.name) + "/window", b = std::string(s.name) + "/bare";
        if (!reporter.medians.count(w) || !reporter.medians.count(b)) continue;
        const double wm = reporter.medians[w], bm = reporter.medians[b];
        std::printf("%-22s %12.2f %12.2f %8.2f %12.2f %12.2f\n", s.name, wm, bm, bm > 0 ? wm / bm : 0.0,
                    reporter.spreads.count(w) ? reporter.spreads[w] : 0.0,
                    reporter.spreads.count(b) ? reporter.spreads[b] : 0.0);
    }
    std::printf("(register rows listed for the whole register: %d; clients: %d)\n\n", M->QRepertorium->RecordCount(),
                M->QKlient->RecordCount());
    printSpread("start-up to the main window, ms", startUp);
    std::printf("%-34s %9.1f  (peak %.1f)\n", "memory with the register open, MB", memory.first, memory.second);
    app::DestroyWindows();

    // The register keystroke as the register grows: median (fastest .. slowest) of 30 each.
    std::printf("\n%-10s %26s %26s %7s\n", "entries", "keystroke window ms", "bare ms", "ratio");
    for (int entries : quick ? std::vector<int>{} : std::vector<int>{15000, 30000, 60000, 120000}) {
        regenerate(entries);
        startProgram();
        const Scenario key = scenarios()[2];
        key.prepare();
        key.step();
        const Spread window = timeRuns(30, key.step);
        std::vector<std::vector<std::string>> steps = {capture(key.step), capture(key.step)};
        sqlite3* db = platform::openSqlite(DatabaseFile);
        size_t i = 0;
        runBare(db, steps[0]);
        const Spread bare = timeRuns(30, [&] { benchmark::DoNotOptimize(runBare(db, steps[i++ % 2])); });
        sqlite3_close(db);
        std::printf("%-10d %10.2f (%5.2f .. %6.2f) %10.2f (%5.2f .. %6.2f) %7.2f\n", entries, window.median, window.min,
                    window.max, bare.median, bare.min, bare.max, bare.median > 0 ? window.median / bare.median : 0.0);
        app::DestroyWindows();
    }
    benchmark::Shutdown();
    return Messages->errors ? 1 : 0;
}
