#pragma once
// Running a program and waiting for it: an argument list (never a command line that a shell
// parses), a working folder, a bounded wait and the exit status. Its input is empty and its
// output is discarded, so the program can never stop to ask something.
#include <QString>
#include <QStringList>

namespace platform {

struct ProcessResult {
    enum Outcome {
        NotStarted, // the program is not there or cannot be run
        Finished,   // it ended on its own; exitCode holds its status
        Crashed,    // it ended on a signal
        TimedOut,   // it ran past the bound and was stopped
    };
    Outcome outcome = NotStarted;
    int exitCode = -1;
    bool succeeded() const { return outcome == Finished && exitCode == 0; }
};

// Runs `program` (a path, or a name looked up on PATH) with `arguments` in `folder` and waits
// at most `timeoutMs` milliseconds for it to end; a program still running then is killed and
// reaped before this returns.
ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QString& folder, int timeoutMs);

} // namespace platform
