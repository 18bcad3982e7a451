// Loaded into the program only by bench_coldstart (LD_PRELOAD), never part of the program: it
// stands in for QApplication::exec, which the program enters once its main window is shown, and
// lets the event loop finish what is queued (the first activation's searches, the painting of
// the window). Then it writes the monotonic clock in nanoseconds and the resident memory in kB
// to the file descriptor named by TRAVENKO_COLDSTART_FD and leaves the event loop, so that the
// program ends as it does when closed (its folder unlocked for the next start).
// A message box shown before that (the recovery box of a start after an unclean end) is not
// shown: it is answered as closed at once, and the report adds how many boxes there were and
// how many lines the longest had.
#include <dlfcn.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int boxes = 0;
int longestBox = 0;

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void report() {
    QApplication::processEvents();
    QApplication::processEvents();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    char line[96];
    const int n = std::snprintf(line, sizeof line, "%lld %ld %d %d\n", ns, residentKb(), boxes, longestBox);
    const int fd = std::atoi(qgetenv("TRAVENKO_COLDSTART_FD").constData());
    if (fd > 0 && n > 0 && write(fd, line, size_t(n)) != n) _exit(2);
    if (fd > 0) close(fd);
    QCoreApplication::exit(0);
}

} // namespace

extern "C" int _ZN12QApplication4execEv();

// QApplication::exec().
extern "C" int _ZN12QApplication4execEv() {
    QTimer::singleShot(0, [] { report(); });
    using Exec = int (*)();
    auto* real = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN12QApplication4execEv"));
    return real ? real() : 1;
}

extern "C" int _ZN7QDialog4execEv(QDialog* dialog);

// QDialog::exec(): a message box is counted and closed unseen; any other dialog runs.
extern "C" int _ZN7QDialog4execEv(QDialog* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        ++boxes;
        longestBox = std::max(longestBox, int(box->text().count(QLatin1Char('\n'))) + 1);
        return QDialog::Rejected;
    }
    using Exec = int (*)(QDialog*);
    auto* real = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN7QDialog4execEv"));
    return real ? real(dialog) : QDialog::Rejected;
}
