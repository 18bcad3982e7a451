// The start of the real program, in a fresh process, from exec to its main window shown with the
// whole register (and the first activation's work done), on a generated register of each size
// named on the command line (default 60000 and 120000 entries):
//   bench/bench_coldstart [entries...]        TRAVENKO_COLDSTART_RUNS=5 (runs of each kind)
// Cold runs first drop the page cache: all of it when the benchmark may (as root, through
// /proc/sys/vm/drop_caches), otherwise the pages of the database files and the program file.
// Warm runs follow without dropping anything. The program is the travenko built beside the
// benchmark (TRAVENKO_PROGRAM names another); the moment the window is shown is taken by
// ColdStartProbe, which only this benchmark loads into the program.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// One start of the program; false when no window was reported within two minutes.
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
    char line[64] = {};
    ssize_t got = 0;
    if (poll(&p, 1, 120000) == 1) got = read(fds[0], line, sizeof line - 1);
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
    if (got <= 0 || std::sscanf(line, "%lld %ld", &shown, &residentKb) != 2) return false;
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
    std::printf("%-6s %8d %9.0f (%5.0f .. %5.0f) %10.1f %8.1f %10.0f %8.0f\n", kind, entries, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), median(resident),
                median(peak), median(minor), median(major));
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

    std::vector<std::pair<int, std::pair<std::vector<Run>, std::vector<Run>>>> results;
    bool wholeCache = true;
    int failures = 0;
    for (int entries : sizes) {
        bench::Program register_ = bench::prepareGeneratedRegister(bench::registerSizeFor(entries));
        std::vector<Run> cold, warm;
        for (int i = 0; i < 2 * count; ++i) {
            const bool isCold = i < count;
            if (isCold) wholeCache = dropCaches(register_.databaseFile, program) && wholeCache;
            Run r;
            if (!startOnce(QFile::encodeName(program), QFile::encodeName(probe), r)) {
                std::fprintf(stderr, "the program showed no window within two minutes (a message box?)\n");
                ++failures;
                continue;
            }
            (isCold ? cold : warm).push_back(r);
        }
        results.push_back({entries, {cold, warm}});
    }
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("\nstart of %s to its main window shown, %d runs each; page cache dropped: %s; load %.2f %.2f %.2f\n",
                qPrintable(program), count, wholeCache ? "all of it" : "the database and program files", load[0],
                load[1], load[2]);
    std::printf("%-6s %8s %9s %15s %10s %8s %10s %8s\n", "start", "entries", "ms", "(fastest..slowest)", "RSS MB",
                "peak MB", "minflt", "majflt");
    for (const auto& [entries, both] : results) {
        if (!both.first.empty()) printRuns("cold", entries, both.first);
        if (!both.second.empty()) printRuns("warm", entries, both.second);
    }
    return failures ? 1 : 0;
}
