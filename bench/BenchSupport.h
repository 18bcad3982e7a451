#pragma once
// What the benchmarks on the generated register share: a message service that never waits for
// a user, the start of the program on a temporary program folder holding the generated
// register, and a console reporter that keeps the median of every benchmark for a summary of
// the program's path against its floor.
#include <benchmark/benchmark.h>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "bench/RegisterGenerator.h"
#include "platform/Messages.h"

class TRepertoriumTlumacza;

namespace bench {

// Messages go to the terminal: boxes are answered at once, errors counted.
class ConsoleMessages : public platform::MessageService {
public:
    int MessageBox(const QString& text, const QString& caption, int flags) override;
    void ShowError(const QString& message) override;
    int ExecModal(QDialog*) override { return 0; }
    bool OpenFile(platform::FileDialogRequest&) override { return false; }
    bool SaveFile(platform::FileDialogRequest&) override { return false; }
    bool ChoosePrinter(QPrinter&) override { return false; }
    int errors = 0;
};

// A register of about that many entries over the default 20 years, with orders and clients in
// the default proportion (60,000 entries: the default size).
RegisterSize registerSizeFor(int entries);

// The program started on the generated register of the default size (20 years).
struct Program {
    std::unique_ptr<QTemporaryDir> dir;
    QString databaseFile;
    ConsoleMessages* messages = nullptr;
    TRepertoriumTlumacza* window = nullptr;
};
// Lays out the program folder, generates the register (saying how long it took), installs the
// console messages and a recording shell, pins the formats and the clock; the program is not
// started yet.
Program prepareGeneratedRegister(const RegisterSize& size = RegisterSize{});
// The same, and the program started.
Program startOnGeneratedRegister();

// Registers one scenario's "<name>/window" (the program's path) and "<name>/bare" (its floor),
// in milliseconds of real time, each run for at least two seconds.
template <class Scenario>
void registerWindowAndBare(const char* name, void (*window)(benchmark::State&, Scenario),
                           void (*bare)(benchmark::State&, Scenario), const Scenario& s) {
    for (const auto& [suffix, run] : {std::pair{"/window", window}, std::pair{"/bare", bare}})
        benchmark::RegisterBenchmark((std::string(name) + suffix).c_str(), run, s)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(2.0);
}

// Keeps the median (or the single run) of every benchmark, and the standard deviation over the
// repetitions, in milliseconds.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    std::map<std::string, double> medians;
    std::map<std::string, double> spreads;
    // One line a scenario: "<name>/window" against "<name>/bare" and their ratio.
    void PrintSummary(const std::vector<std::string>& scenarios) const;
};

} // namespace bench
