/*
 * Provides the shared setup for benchmarks that run the program against a generated register. A
 * temporary program folder is laid out and filled by generateRegister. Process-wide services are
 * then replaced with console messages and a recording shell before any start.
 * startOnGeneratedRegister calls prepareGeneratedRegister first, because app::StartUp needs that
 * setup already in place. SummaryReporter collects per-benchmark times as Google Benchmark reports
 * them, and PrintSummary later pairs each scenario's window and bare times.
 */
#include "bench/BenchSupport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "bench/RegisterGenerator.h"
#include "install/Setup.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Services.h"
#include "platform/Shell.h"

namespace bench {

// Writes the text to stderr and answers as if OK were pressed, so no run ever blocks on a box; the
// caption and flags are ignored.
int ConsoleMessages::MessageBox(const QString& text, const QString&, int) {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return platform::IDOK;
}

void ConsoleMessages::ShowError(const QString& message) {
    std::fprintf(stderr, "error: %s\n", qPrintable(message));
    // Each error is counted in the public errors field, so a benchmark can read it after a run.
    ++errors;
}

RegisterSize registerSizeFor(int entries) {
    RegisterSize size; // 60,000 entries, 25,000 orders, 5,000 clients over 20 years
    // Everything is scaled linearly from the 60,000-entry base: 120,000 entries give 6,000 entries
    // a year, 50,000 orders and 10,000 clients.
    size.entriesPerYear = entries / size.years;
    // The product goes through qint64 because 25,000 × 120,000 already exceeds the int range.
    size.orders = int(qint64(size.orders) * entries / 60000);
    size.clients = int(qint64(size.clients) * entries / 60000);
    return size;
}

Program prepareGeneratedRegister(const RegisterSize& size) {
    Program p;
    p.dir = std::make_unique<QTemporaryDir>();
    const QString root = p.dir->path();
    // The environment points configuration paths into the temporary directory, and it is set
    // before the program folder is laid out so that every later step sees it.
    qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
    qputenv("TRAVENKO_REGISTRY", (root + "/config/MorvenWare/registry.reg").toLocal8Bit());
    qputenv("TRAVENKO_ALIASES", (root + "/config/MorvenWare/aliases.ini").toLocal8Bit());
    const QString folder = root + "/Travenko/";
    install::setupProgramFolder(folder);
    p.databaseFile = install::databaseFileFor(folder);

    QElapsedTimer timer;
    timer.start();
    const RegisterCounts counts = generateRegister(p.databaseFile, size);
    std::printf("Generated register: %d clients, %d orders, %d entries over 20 years in %.1f s\n", counts.clients,
                counts.orders, counts.entries, timer.elapsed() / 1000.0);

    // The raw pointer is kept before ownership passes to Services, so p.messages stays usable for
    // as long as Services holds that object.
    auto messages = std::make_unique<ConsoleMessages>();
    p.messages = messages.get();
    platform::Services::setMessages(std::move(messages));
    platform::Services::setShell(std::make_unique<platform::RecordingShell>());
    platform::pinPolishFormats();
    platform::setClock(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    return p;
}

Program startOnGeneratedRegister() {
    // Always uses the default size, whatever the caller might want.
    Program p = prepareGeneratedRegister();
    p.window = static_cast<TRepertoriumTlumacza*>(app::StartUp(false));
    return p;
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        // A median aggregate exists only when a benchmark had repetitions; with one repetition,
        // the single iteration run stands in for it.
        const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
        if (median || single) medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "stddev")
            spreads[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
}

// A scenario lacking either measurement is skipped. The ratio is window over bare, so 2.00 means
// the program's path took twice its floor.
void SummaryReporter::PrintSummary(const std::vector<std::string>& scenarios) const {
    std::printf("\n%-22s %12s %12s %8s\n", "scenario", "window ms", "bare ms", "ratio");
    for (const std::string& s : scenarios) {
        const auto w = medians.find(s + "/window");
        const auto b = medians.find(s + "/bare");
        if (w == medians.end() || b == medians.end()) continue;
        std::printf("%-22s %12.2f %12.2f %8.2f\n", s.c_str(), w->second, b->second, w->second / b->second);
    }
}

} // namespace bench
