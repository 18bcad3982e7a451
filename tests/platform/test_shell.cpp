#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/Services.h"
#include "platform/Shell.h"
#include "support/ScriptedMessages.h"

using platform::mappedProgram;
using platform::splitParameters;
using platform::SystemShell;

namespace {

TEST(SplitParameters, WindowsRules) {
    const struct {
        const char* parameters;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"a -tzip", {"a", "-tzip"}},
        {"  a\t b  ", {"a", "b"}},
        {R"(a "C:\Program Files\x.zip" "/home/u/Data/2007/Z-1-2007/*")",
         {"a", R"(C:\Program Files\x.zip)", "/home/u/Data/2007/Z-1-2007/*"}},
        {R"(pre"quoted part"post next)", {"prequoted partpost", "next"}},
        {R"("" x)", {"", "x"}},
        {R"(say \"hi\")", {"say", R"("hi")"}},
        {R"("a \"b\" c")", {R"(a "b" c)"}},
        {R"("a ""b"" c")", {R"(a "b" c)"}},
        {R"(C:\dir\ file)", {R"(C:\dir\)", "file"}},
        {R"("C:\dir\\" next)", {R"(C:\dir\)", "next"}},
        {R"(a\\\"b)", {R"(a\"b)"}},
        {R"("unclosed quote)", {"unclosed quote"}},
        {R"($(touch x) `id` ;|&)", {"$(touch", "x)", "`id`", ";|&"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitParameters(QString::fromUtf8(c.parameters)), c.expected) << c.parameters;
}

// PATH set to a folder of our own for the length of a test.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin.isValid());
        ASSERT_TRUE(work.isValid());
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        auto messages = std::make_unique<testsupport::ScriptedMessages>();
        scripted = messages.get();
        platform::Services::setMessages(std::move(messages));
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        platform::Services::reset();
    }
    // A program on PATH that writes its working folder and arguments, one a line, to `out`.
    QString addProgram(const QString& name, const QString& out) {
        const QString path = bin.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "#!/bin/sh\nPATH=/usr/bin:/bin\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
            "done; } > \"" +
            QFile::encodeName(out) + ".part\"\nmv \"" + QFile::encodeName(out) + ".part\" \"" + QFile::encodeName(out) +
            "\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // What a started program wrote (it runs detached: wait for it to finish writing).
    QStringList recorded(const QString& out) {
        QDeadlineTimer deadline(30000);
        while (!QFile::exists(out) && !deadline.hasExpired()) QThread::msleep(20);
        QFile f(out);
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("(the program did not run)")};
        QString text = QString::fromUtf8(f.readAll());
        text.chop(1);
        return text.split('\n');
    }

    QTemporaryDir bin, work;
    QByteArray savedPath;
    testsupport::ScriptedMessages* scripted = nullptr;
};

TEST_F(ShellTest, WindowsProgramNamesMapToTheirStandIns) {
    EXPECT_EQ(mappedProgram("calc.exe"), QString()); // no calculator installed
    addProgram("xcalc", work.filePath("unused"));
    addProgram("galculator", work.filePath("unused"));
    const struct {
        const char* windowsName;
        const char* expected;
    } cases[] = {
        {"calc.exe", "galculator"}, // the first of the list that is found
        {"Calc.exe", "galculator"},
        {R"(C:\WINDOWS\system32\CALC.EXE)", "galculator"},
        {"7zG.exe", "7zz"},
        {R"(C:\Program Files\7-Zip\7zG.exe)", "7zz"},
        {"/opt/7-Zip/7ZG.EXE", "7zz"},
        {"notepad.exe", ""},
        {"calc", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(mappedProgram(c.windowsName), QString::fromUtf8(c.expected)) << c.windowsName;
}

TEST_F(ShellTest, WhatCannotBeStartedFailsWithoutAMessage) {
    SystemShell shell;
    const struct {
        const char* verb;
        QString file;
    } cases[] = {
        {"open", "calc.exe"}, // no calculator on PATH
        {"", "Quastro.exe"},
        {"open", work.filePath("missing.doc")},
        {"print", work.filePath("missing.doc")},
        {"open", ""},
        {"open", "no-such-program"},
    };
    for (const auto& c : cases)
        EXPECT_LE(shell.ShellExecute(nullptr, c.verb, c.file, "", work.path(), platform::SW_SHOWNORMAL), 32)
            << c.verb << " " << qPrintable(c.file);
    EXPECT_TRUE(scripted->boxes.empty());
}

// When nothing on this machine can open or print an existing file, the user is told once,
// with the file and what is missing; the call still answers as the Windows call would.
TEST_F(ShellTest, NoProgramForAFileIsSaidOnce) {
    SystemShell shell;
    QFile doc(work.filePath("12-2026.doc"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();

    // Printing a document with no LibreOffice on the machine.
    EXPECT_LE(shell.ShellExecute(nullptr, "print", doc.fileName(), "", work.path(), platform::SW_SHOWNORMAL), 32);
    ASSERT_EQ(scripted->boxes.size(), 1u);
    EXPECT_TRUE(scripted->boxes[0].text.contains(doc.fileName()));
    EXPECT_TRUE(scripted->boxes[0].text.contains("LibreOffice"));

    // Opening it with no xdg-open at all.
    scripted->clearRecord();
    EXPECT_LE(shell.ShellExecute(nullptr, "open", doc.fileName(), "", work.path(), platform::SW_SHOWNORMAL), 32);
    ASSERT_EQ(scripted->boxes.size(), 1u);
    EXPECT_TRUE(scripted->boxes[0].text.contains(doc.fileName()));

    // xdg-open that finds no application for the file answers 3 once it has looked: said then.
    const auto fakeXdgOpen = [&](int code) {
        QFile f(bin.filePath("xdg-open"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\nexit " + QByteArray::number(code) + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const auto waitForBox = [&] {
        QDeadlineTimer deadline(30000);
        while (scripted->boxes.empty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
    };
    fakeXdgOpen(3);
    scripted->clearRecord();
    EXPECT_EQ(shell.ShellExecute(nullptr, "open", doc.fileName(), "", work.path(), platform::SW_SHOWNORMAL), 42);
    waitForBox();
    ASSERT_EQ(scripted->boxes.size(), 1u);
    EXPECT_TRUE(scripted->boxes[0].text.contains(doc.fileName()));

    // One that opens it says nothing.
    fakeXdgOpen(0);
    scripted->clearRecord();
    EXPECT_EQ(shell.ShellExecute(nullptr, "open", doc.fileName(), "", work.path(), platform::SW_SHOWNORMAL), 42);
    QDeadlineTimer settle(1500);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(scripted->boxes.empty());

    // The recording double can stand for such a machine: the same single message.
    platform::RecordingShell recording;
    recording.noApplication = true;
    scripted->clearRecord();
    EXPECT_EQ(recording.ShellExecute(nullptr, "open", doc.fileName(), "", "", platform::SW_SHOWNORMAL), 31);
    ASSERT_EQ(scripted->boxes.size(), 1u);
    EXPECT_EQ(recording.calls.size(), 1u);
}

TEST_F(ShellTest, ProgramsStartWithTheirArgumentsInTheirFolder) {
    SystemShell shell;
    const QString calcOut = work.filePath("calc.out");
    addProgram("kcalc", calcOut);
    EXPECT_EQ(shell.ShellExecute(nullptr, "open", "Calc.exe", "", work.path(), platform::SW_SHOWNORMAL), 42);
    EXPECT_EQ(recorded(calcOut), QStringList{work.path()});

    // A program named by its path gets the parameters as separate arguments, none of them read
    // by a shell.
    const QString toolOut = work.filePath("tool.out");
    const QString tool = addProgram("tool", toolOut);
    EXPECT_EQ(shell.ShellExecute(nullptr, "", tool, R"(a "b c" $(touch${IFS}oops) ;x)", work.path(),
                                 platform::SW_SHOWNORMAL),
              42);
    EXPECT_EQ(recorded(toolOut), (QStringList{work.path(), "a", "b c", "$(touch${IFS}oops)", ";x"}));
    EXPECT_FALSE(QFile::exists(work.filePath("oops")));
    EXPECT_TRUE(scripted->boxes.empty());
}

} // namespace
