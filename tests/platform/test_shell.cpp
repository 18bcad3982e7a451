#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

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
        // The desktop's application entries and associations: none but the test's own.
        ASSERT_TRUE(desktop.isValid());
        // The types of files stay known (the shared MIME database is reached from there too).
        const QString mime =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mime", QStandardPaths::LocateDirectory);
        ASSERT_TRUE(QDir().mkpath(desktop.filePath("XDG_DATA_DIRS")));
        if (!mime.isEmpty()) QFile::link(mime, desktop.filePath("XDG_DATA_DIRS/mime"));
        for (const char* name : kXdgFolders) {
            saved.push_back({name, qgetenv(name)});
            qputenv(name, QFile::encodeName(desktop.filePath(QString::fromLatin1(name))));
        }
        auto messages = std::make_unique<testsupport::ScriptedMessages>();
        scripted = messages.get();
        platform::Services::setMessages(std::move(messages));
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        for (const auto& [name, value] : saved) qputenv(name, value);
        platform::Services::reset();
    }
    // A program on PATH running the shell script `body`.
    void addScript(const QString& name, const QByteArray& body) {
        QFile f(bin.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\nPATH=/usr/bin:/bin\n" + body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Lets events run until `done` or 30 s have passed.
    static void waitUntil(const std::function<bool()>& done) {
        QDeadlineTimer deadline(30000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
    }
    static bool busy() {
        return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
    }
    // An application entry of the desktop that opens files of `mimeType`.
    void addApplication(const QString& name, const QString& mimeType) {
        const QString folder = desktop.filePath("XDG_DATA_DIRS/applications");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile f(folder + "/" + name + ".desktop");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" + name.toUtf8() +
                " %f\nMimeType=" + mimeType.toUtf8() + ";\n");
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

    static constexpr const char* kXdgFolders[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME",
                                                  "XDG_CONFIG_DIRS"};
    QTemporaryDir bin, work, desktop;
    QByteArray savedPath;
    std::vector<std::pair<const char*, QByteArray>> saved;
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

    // xdg-open that finds no application for the file answers 3 once it has looked: said then
    // (the desktop has an application entry for documents, which xdg-open could not use).
    addApplication("writer", "application/msword");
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

// A Windows program whose stand-in is not installed, and a document to be printed where no
// printer is set up, are said once, naming what is missing (or in the command's own words).
TEST_F(ShellTest, WhatIsMissingForAProgramOrAPrintIsSaidOnce) {
    struct PrinterShell : SystemShell {
        QString printer;
        QString defaultPrinter() const override { return printer; }
    } shell;
    QFile doc(work.filePath("12-2026.doc"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    const QString sofficeOut = work.filePath("soffice.out");
    addProgram("soffice", sofficeOut);
    const struct {
        const char* verb;
        QString file;
        const char* noProgram;
        QStringList said;
    } cases[] = {
        {"", "Calc.exe", "", {"kalkulatora", "gnome-calculator, galculator, kcalc, qalculate-gtk, xcalc"}},
        {"open", R"(C:\WINDOWS\system32\calc.exe)", "", {"kalkulatora"}},
        {"open", work.filePath("Quastro.exe"), "", {"xdg-email", "xdg-utils"}},
        {"open",
         work.filePath("Quastro.exe"),
         "Zlecenie 7-2026 nie zostało wysłane.",
         {"Zlecenie 7-2026 nie zostało wysłane."}},
        {"print", doc.fileName(), "", {doc.fileName(), "drukarki"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.file));
        scripted->clearRecord();
        EXPECT_LE(shell.ShellExecute(nullptr, c.verb, c.file, "", work.path(), platform::SW_SHOWNORMAL,
                                     QString::fromUtf8(c.noProgram)),
                  32);
        ASSERT_EQ(scripted->boxes.size(), 1u);
        for (const QString& part : c.said) EXPECT_TRUE(scripted->boxes[0].text.contains(part)) << qPrintable(part);
    }
    EXPECT_FALSE(QFile::exists(sofficeOut)) << "LibreOffice is not asked to print without a printer";

    // With a printer set up LibreOffice prints the document on it, and nothing is said.
    shell.printer = "Biuro";
    scripted->clearRecord();
    EXPECT_EQ(shell.ShellExecute(nullptr, "print", doc.fileName(), "", work.path(), platform::SW_SHOWNORMAL), 42);
    EXPECT_EQ(recorded(sofficeOut), (QStringList{work.path(), "--headless", "-p", doc.fileName()}));
    EXPECT_TRUE(scripted->boxes.empty());
}

// The mail program is awaited under the busy cursor: when xdg-email answers that there is no
// mail program, the command's words are said once, as soon as it has answered; when it hands
// the mail on, nothing is said. Every file goes along as an attachment.
TEST_F(ShellTest, TheMailProgramsAnswerIsAwaitedUnderTheBusyCursor) {
    SystemShell shell;
    const QString out = work.filePath("mail.out");
    const QString parameters = R"(--attach "/tmp/Data/TEMP/Send_Z-7-2026.tvk" --attach "/tmp/Data/TEMP/15 2026.doc")";
    const QString notSent = "Zlecenie 7-2026 nie zostało wysłane.";
    for (const int answer : {3, 0}) {
        SCOPED_TRACE(answer);
        QFile::remove(out);
        addScript("xdg-email",
                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + QFile::encodeName(out) + "\"\n[ " +
                      QByteArray::number(answer) +
                      " = 0 ] || echo \"xdg-email: no method available for opening 'mailto:'\" >&2\nexit " +
                      QByteArray::number(answer) + "\n");
        scripted->clearRecord();
        EXPECT_EQ(shell.ShellExecute(nullptr, "open", work.filePath("Quastro.exe"), parameters, work.path(),
                                     platform::SW_HIDE, notSent),
                  42);
        EXPECT_TRUE(busy());
        waitUntil([] { return !busy(); });
        EXPECT_FALSE(busy());
        QCoreApplication::processEvents();
        if (answer == 3) {
            ASSERT_EQ(scripted->boxes.size(), 1u);
            EXPECT_EQ(scripted->boxes[0].text, notSent);
        } else {
            EXPECT_TRUE(scripted->boxes.empty());
        }
        EXPECT_EQ(recorded(out), (QStringList{"--attach", "/tmp/Data/TEMP/Send_Z-7-2026.tvk", "--attach",
                                              "/tmp/Data/TEMP/15 2026.doc"}));
    }
}

// A file that no application of the desktop takes is answered at once, without waiting for
// xdg-open to look everywhere; an application entry for its type, or an association the user
// made, leaves the answer to xdg-open.
TEST_F(ShellTest, AFileNoApplicationTakesIsAnsweredAtOnce) {
    SystemShell shell;
    QFile doc(work.filePath("zalacznik.doc"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    const QString out = work.filePath("xdg-open.out");
    addProgram("xdg-open", out);

    EXPECT_EQ(shell.ShellExecute(nullptr, "open", doc.fileName(), "", work.path(), platform::SW_SHOWNORMAL), 31);
    ASSERT_EQ(scripted->boxes.size(), 1u);
    EXPECT_TRUE(scripted->boxes[0].text.contains(doc.fileName()));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(QFile::exists(out)) << "xdg-open was not asked";

    const QString config = desktop.filePath("XDG_CONFIG_HOME");
    ASSERT_TRUE(QDir().mkpath(config));
    QFile associations(config + "/mimeapps.list");
    ASSERT_TRUE(associations.open(QIODevice::WriteOnly));
    associations.write("[Added Associations]\napplication/msword=edytor.desktop;\n");
    associations.close();
    scripted->clearRecord();
    EXPECT_EQ(shell.ShellExecute(nullptr, "open", doc.fileName(), "", work.path(), platform::SW_SHOWNORMAL), 42);
    EXPECT_EQ(recorded(out), (QStringList{work.path(), doc.fileName()}));
    waitUntil([] { return !busy(); });
    EXPECT_TRUE(scripted->boxes.empty());
}

} // namespace
