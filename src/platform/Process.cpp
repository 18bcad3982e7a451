/*
 * Runs a program found by a path that contains a slash, or by name on PATH, in a given folder with
 * all three standard streams on the null device. It reports NotStarted when the executable or the
 * folder is missing or the start fails. Otherwise it reports a timeout, a crash or the exit code.
 */
#include "platform/Process.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QString& folder, int timeoutMs) {
    ProcessResult result;
    // A path that exists but is not executable becomes empty here, which leads to NotStarted.
    const QString executable = program.contains(QLatin1Char('/'))
                                   ? (QFileInfo(program).isExecutable() ? program : QString())
                                   : QStandardPaths::findExecutable(program);
    if (executable.isEmpty() || !QFileInfo(folder).isDir()) return result;
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // The same timeoutMs bounds the start and then, separately, the run, so the whole wait can
    // reach twice timeoutMs.
    if (!process.waitForStarted(timeoutMs)) return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // After kill, an unbounded wait lets the process end before QProcess is destroyed.
        process.waitForFinished(-1);
        result.outcome = ProcessResult::TimedOut;
        return result;
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        result.outcome = ProcessResult::Crashed;
        return result;
    }
    result.outcome = ProcessResult::Finished;
    result.exitCode = process.exitCode();
    return result;
}

} // namespace platform
