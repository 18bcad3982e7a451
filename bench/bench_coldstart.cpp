// The start of the real program, in a fresh process, from exec to its main window shown with the
// whole register (and the first activation's work done), on a generated register of each size
// named on the command line (default 60000 and 120000 entries):
//   bench/bench_coldstart [entries...]        TRAVENKO_COLDSTART_RUNS=5 (runs of each kind)
// Cold runs first drop the page cache: all of it when the benchmark may (as root, through
// /proc/sys/vm/drop_caches), otherwise the pages of the database files and the program file.
// Warm runs follow without dropping anything. Then come starts after an unclean end, warm: before
// each, the lock file of a program that no longer runs is left in the program folder and the
// year folders of the register are absent (moved to an archive, as a translator keeps Data/
// small), so the start runs its recovery; TRAVENKO_COLDSTART_UNCLEAN_RUNS sets how many (by
// default as many as of the other kinds), and the boxes such a start showed are counted.
// The program is the travenko built beside the
// benchmark (TRAVENKO_PROGRAM names another); the moment the window is shown is taken by
// ColdStartProbe, which only this benchmark loads into the program.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>
#include "bench/BenchSupport.h"

namespace {

struct Run {
    double ms = 0;         // exec to the window shown
    double residentMb = 0; // VmRSS when shown
    double peakMb = 0;     // ru_maxrss
    long minorFaults = 0, majorFaults = 0;
    int boxes = 0;    // message boxes shown before the window
    int boxLines = 0; // lines of the longest of them
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void dropFile(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return;
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

// Drops the page cache; true when all of it was dropped.
bool dropCaches(const QString& databaseFile, const QString& program) {
    sync();
    QFile drop(QStringLiteral("/proc/sys/vm/drop_caches"));
    if (drop.open(QIODevice::WriteOnly) && drop.write("1\n") == 2) return true;
    for (const char* suffix : {"", "-wal", "-shm"}) dropFile(databaseFile + QString::fromLatin1(suffix));
    dropFile(program);
    return false;
}

// One start of the program; false when no window was reported within ten minutes.
bool startOnce(const QByteArray& program, const QByteArray& probe, Run& run) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        setenv("LD_PRELOAD", probe.constData(), 1);
        setenv("TRAVENKO_COLDSTART_FD", QByteArray::number(fds[1]).constData(), 1);
        execl(program.constData(), program.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    char line[96] = {};
    ssize_t got = 0;
    if (poll(&p, 1, 600000) == 1) got = read(fds[0], line, sizeof line - 1);
    close(fds[0]);
    // The program then ends on its own; one that does not within a minute is ended.
    int status = 0;
    rusage usage{};
    bool ended = false;
    for (int i = 0; got > 0 && i < 600 && !ended; ++i) {
        ended = wait4(pid, &status, WNOHANG, &usage) == pid;
        if (!ended) usleep(100000);
    }
    if (!ended) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        std::fprintf(stderr, "the program did not end by itself and was stopped\n");
    }
    long long shown = 0;
    long residentKb = 0;
    if (got <= 0 || std::sscanf(line, "%lld %ld %d %d", &shown, &residentKb, &run.boxes, &run.boxLines) < 2)
        return false;
    run.ms = double(shown - start) / 1e6;
    run.residentMb = double(residentKb) / 1024;
    run.peakMb = double(usage.ru_maxrss) / 1024;
    run.minorFaults = usage.ru_minflt;
    run.majorFaults = usage.ru_majflt;
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void printRuns(const char* kind, int entries, const std::vector<Run>& runs) {
    std::vector<double> ms, resident, peak, minor, major;
    for (const Run& r : runs) {
        ms.push_back(r.ms);
        resident.push_back(r.residentMb);
        peak.push_back(r.peakMb);
        minor.push_back(double(r.minorFaults));
        major.push_back(double(r.majorFaults));
    }
    std::printf("%-8s %8d %9.0f (%5.0f .. %5.0f) %10.1f %8.1f %10.0f %8.0f\n", kind, entries, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), median(resident),
                median(peak), median(minor), median(major));
}

// What an unclean end leaves for the next start, on a register whose year folders were moved
// away: the lock of a process that no longer runs (the largest process id is never in use).
// Every kind of translation has its template, as in a register in use.
void leaveUncleanEnd(const QString& folder, const QString& databaseFile) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* kinds = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Id_Jezyk FROM Jezyk", -1, &kinds, nullptr) == SQLITE_OK)
            while (sqlite3_step(kinds) == SQLITE_ROW)
                QFile::copy(folder + QStringLiteral("Data/Szablony/Default.doc"),
                            folder + QStringLiteral("Data/Szablony/%1.doc").arg(sqlite3_column_int(kinds, 0)));
        sqlite3_finalize(kinds);
    }
    sqlite3_close(db);
    for (const QFileInfo& year : QDir(folder + QStringLiteral("Data")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (year.fileName().size() == 4 && year.fileName().toInt() > 0) QDir(year.filePath()).removeRecursively();
    QFile lock(folder + QStringLiteral("travenko.lock"));
    if (lock.open(QIODevice::WriteOnly | QIODevice::Truncate))
        lock.write(QByteArray("4194304\ntravenko\n") + QSysInfo::machineHostName().toUtf8() + "\n");
}

void printBoxes(const std::vector<Run>& runs) {
    int boxes = 0, lines = 0;
    for (const Run& r : runs) {
        boxes = std::max(boxes, r.boxes);
        lines = std::max(lines, r.boxLines);
    }
    std::printf("%-8s %8s boxes before the window: %d, the longest %d lines\n", "", "", boxes, lines);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = qEnvironmentVariableIsEmpty("TRAVENKO_PROGRAM")
                                ? QDir::cleanPath(dir + QStringLiteral("/../travenko"))
                                : qEnvironmentVariable("TRAVENKO_PROGRAM");
    const QString probe = QDir(dir).absoluteFilePath(QStringLiteral("libcoldstart_probe.so"));
    if (!QFileInfo(program).isExecutable() || !QFileInfo::exists(probe)) {
        std::fprintf(stderr, "needs %s and %s\n", qPrintable(program), qPrintable(probe));
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(QByteArray(argv[i]).toInt());
    if (sizes.empty()) sizes = {60000, 120000};
    const int runs = std::max(1, qEnvironmentVariableIntValue("TRAVENKO_COLDSTART_RUNS"));
    const int count = qEnvironmentVariableIsSet("TRAVENKO_COLDSTART_RUNS") ? runs : 5;
    const int uncleanCount = qEnvironmentVariableIsSet("TRAVENKO_COLDSTART_UNCLEAN_RUNS")
                                 ? qEnvironmentVariableIntValue("TRAVENKO_COLDSTART_UNCLEAN_RUNS")
                                 : count;

    struct Results {
        int entries = 0;
        std::vector<Run> cold, warm, unclean;
    };
    std::vector<Results> results;
    bool wholeCache = true;
    int failures = 0;
    for (int entries : sizes) {
        bench::Program register_ = bench::prepareGeneratedRegister(bench::registerSizeFor(entries));
        Results of{entries, {}, {}, {}};
        for (int i = 0; i < 2 * count + uncleanCount; ++i) {
            const bool isCold = i < count;
            const bool isUnclean = i >= 2 * count;
            if (isCold) wholeCache = dropCaches(register_.databaseFile, program) && wholeCache;
            if (isUnclean)
                leaveUncleanEnd(register_.dir->path() + QStringLiteral("/Travenko/"), register_.databaseFile);
            Run r;
            if (!startOnce(QFile::encodeName(program), QFile::encodeName(probe), r)) {
                std::fprintf(stderr, "the program showed no window within ten minutes\n");
                ++failures;
                continue;
            }
            (isCold ? of.cold : isUnclean ? of.unclean : of.warm).push_back(r);
        }
        results.push_back(of);
    }
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("\nstart of %s to its main window shown, %d runs each; page cache dropped: %s; load %.2f %.2f %.2f\n",
                qPrintable(program), count, wholeCache ? "all of it" : "the database and program files", load[0],
                load[1], load[2]);
    std::printf("%-8s %8s %9s %15s %10s %8s %10s %8s\n", "start", "entries", "ms", "(fastest..slowest)", "RSS MB",
                "peak MB", "minflt", "majflt");
    for (const Results& r : results) {
        if (!r.cold.empty()) printRuns("cold", r.entries, r.cold);
        if (!r.warm.empty()) printRuns("warm", r.entries, r.warm);
        if (!r.unclean.empty()) {
            printRuns("unclean", r.entries, r.unclean);
            printBoxes(r.unclean);
        }
    }
    return failures ? 1 : 0;
}
