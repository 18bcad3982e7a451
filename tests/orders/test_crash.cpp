// The register after the program is killed (SIGKILL) at random instants while it enters
// written orders through the real order dialog. The test starts this test program again as a
// driver that enters orders without end (CrashDriver.DISABLED_EnterOrders), kills it after a
// random time, then starts it as a checker (CrashDriver.DISABLED_Check): the program started
// once on the folder, as the user would after the kill, then the register and the files are
// examined. The driver keeps a journal of what it did and when each command returned.
//
// TRAVENKO_CRASH_KILLS sets the number of kills (a few by default, so that the whole suite
// stays quick; scripts/crash-test.sh runs hundreds), TRAVENKO_CRASH_SEED the random seed.
#include <gtest/gtest.h>
#include <signal.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <map>
#include <random>
#include "OrdersFixture.h"
#include "app/ProgramKey.h"
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "install/Setup.h"
#include "orders/UFirstTime.h"
#include "orders/UZlecenie.h"
#include "platform/Activation.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Services.h"
#include "platform/Tag.h"

using orderstest::DocumentInput;
using orderstest::OrdersFixture;

namespace {

QString journalOf(const QString& programFolder) { return QDir::cleanPath(programFolder + "../crash-journal.txt"); }

// One line of the journal: fields separated by tabs, the time (ms since the epoch) last.
void journal(const QString& programFolder, const QStringList& fields) {
    QFile f(journalOf(programFolder));
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        f.write(
            ((fields + QStringList{QString::number(QDateTime::currentMSecsSinceEpoch())}).join('\t') + '\n').toUtf8());
        f.flush();
    }
}

QList<QStringList> readJournal(const QString& programFolder) {
    QList<QStringList> out;
    QFile f(journalOf(programFolder));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty()) out << QString::fromUtf8(line).split('\t');
    return out;
}

// The measured length of one scripted entry (ms): the mean time from a driver's being ready to
// the return of its first confirmation (the first entry of a start is the slow one), over the
// drivers journalled so far that got that far; 0 before the first.
qint64 entryLengthMs(const QString& programFolder) {
    qint64 ready = -1, sum = 0, n = 0;
    for (const QStringList& line : readJournal(programFolder)) {
        if (line[0] == "ready") ready = line.back().toLongLong();
        else if (line[0] == "confirmed" && ready >= 0) {
            sum += line.back().toLongLong() - ready;
            ++n;
            ready = -1;
        }
    }
    return n ? sum / n : 0;
}

// The driver and the checker run on the folder that the test starting them laid out; they find
// it through the environment they inherit (registry file, connection settings).
class CrashDriver : public OrdersFixture {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TRAVENKO_CRASH_DRIVER")) GTEST_SKIP() << "started by CrashTest only";
        useInheritedFolder();
        szablony = programFolder + "Data/Szablony/";
        temp = programFolder + "Data/TEMP/";
        outside = QDir::cleanPath(programFolder + "../outside") + "/";
        klientId = idOf("SELECT Id_Klient FROM Klient WHERE Nazwisko='Kowalski'");
    }

    // Starts the program on the folder; the first-run dialog, when the register asks for it,
    // is answered with the numbering from zero.
    void start() {
        if (scalar("SELECT count(*) FROM Repertorium").toInt() <= 1)
            messages->expectModal("TFirstTime", [](QDialog* d) {
                auto* f = static_cast<TFirstTime*>(d);
                f->RBZero->click();
                f->OK->click();
            });
        main = static_cast<TRepertoriumTlumacza*>(app::StartUp(false));
        ASSERT_NE(main, nullptr) << messages->texts().join("\n").toStdString();
        main->Timer->stop();
        platform::ActivationTracker::instance().ensureFirstActivation();
        settle();
    }
};

TEST_F(CrashDriver, DISABLED_EnterOrders) {
    start();
    int seq = 0;
    for (const QStringList& line : readJournal(programFolder))
        if (line.size() > 1) seq = std::max(seq, line[1].toInt());
    std::mt19937 rng(unsigned(QCoreApplication::applicationPid()));
    journal(programFolder, {"ready"});
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        ++seq;
        const QString s = QString::number(seq);
        const int documents = 1 + int(rng() % 3);
        QStringList attachments;
        for (int k = 0, n = int(rng() % 3); k < n; ++k) {
            attachments << QString("z%1-%2.txt").arg(seq).arg(k);
            writeFile(outside + attachments.back(), ("attachment " + attachments.back()).toUtf8());
        }
        int id = 0;
        newOrder([&](TZlecenie* z) {
            id = platform::tag(z);
            journal(programFolder, {"order", s, QString::number(id)});
            pickClient(z, "Kow");
            for (int d = 0; d < documents; ++d) {
                DocumentInput doc;
                doc.oznaczenie = QString("Z%1/%2").arg(seq).arg(d);
                doc.jezyk = d % 2 ? "niemiecki -> polski" : "angielski -> polski";
                if (d == 0) {
                    doc.priced = true;
                    doc.strony = QString::number(1 + seq % 4);
                    doc.stawka = "30";
                    doc.stawkaGr = "50";
                }
                addDocument(z, doc);
            }
            for (const QString& a : attachments) {
                attach(z, outside + a);
                journal(programFolder, {"staged", s, a});
            }
            journal(programFolder, {"confirming", s});
            z->SpeedButton7->click();
        });
        journal(programFolder, {"confirmed", s, QString::number(id), QString::number(documents)});
        if (!messages->boxes.empty() || !messages->unexpected.isEmpty()) {
            for (const auto& b : messages->boxes) std::printf("box: %s\n", qPrintable(b.text));
            for (const QString& u : messages->unexpected) std::printf("unexpected: %s\n", qPrintable(u));
            FAIL() << "the driver was shown something it did not expect";
        }
        messages->clearRecord();
        for (const QString& a : attachments) QFile::remove(outside + a);
    }
}

TEST_F(CrashDriver, DISABLED_Check) {
    // The next start, as the user makes it after the kill; then a clean end.
    start();
    int recoveries = 0, otherBoxes = 0;
    for (const auto& b : messages->boxes) {
        if (b.text.startsWith("Program nie został ostatnio poprawnie zakończony")) ++recoveries;
        else ++otherBoxes;
    }
    closeProgram();
    app::DestroyWindows();
    main = nullptr;

    std::map<QString, int> figure;
    figure["recovery messages"] = recoveries;
    figure["other messages"] = otherBoxes + int(messages->errors().size());
    figure["integrity not ok"] = scalar("PRAGMA integrity_check") == "ok" ? 0 : 1;
    figure["confirmed orders with an unnumbered entry"] =
        scalar(
            "SELECT count(*) FROM Zlecenie z WHERE z.REC_TMP=0 AND EXISTS (SELECT 1 FROM Repertorium r "
            "WHERE r.Id_Zlecenie=z.Id_Zlecenie AND r.Numer IS NULL)")
            .toInt();
    figure["unnumbered entries"] = scalar("SELECT count(*) FROM Repertorium WHERE Numer IS NULL").toInt();
    figure["placeholders"] = scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=1").toInt();
    figure["duplicate numbers"] =
        scalar(
            "SELECT (SELECT count(*) FROM (SELECT 1 FROM Repertorium WHERE Numer IS NOT NULL GROUP BY Rok, Numer "
            "HAVING count(*)>1)) + (SELECT count(*) FROM (SELECT 1 FROM Repertorium WHERE NumerAll IS NOT NULL "
            "GROUP BY NumerAll HAVING count(*)>1)) + (SELECT count(*) FROM (SELECT 1 FROM Zlecenie GROUP BY Rok, "
            "Numer HAVING count(*)>1))")
            .toInt();
    figure["amount due not the sum of the fees"] =
        scalar(
            "SELECT count(*) FROM Zlecenie z WHERE z.REC_TMP=0 AND abs(ifnull(z.DoZaplaty, -1) - "
            "(SELECT ifnull(Sum(PobraneWynagrodzenie), 0) FROM Repertorium r WHERE r.Id_Zlecenie=z.Id_Zlecenie)) > 0.001")
            .toInt();
    figure["confirmed orders"] = scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=0").toInt();

    // Every attachment ever staged is somewhere: in its order's folder, or kept in a recovery
    // folder of the staging folder.
    std::map<QString, QString> found; // name -> path
    QDirIterator it(programFolder + "Data", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found[QFileInfo(path).fileName()] = path;
    }
    std::map<int, int> documentsOf; // journalled as confirmed: seq -> documents
    std::map<int, int> idOfSeq;
    std::map<int, QStringList> stagedOf;
    std::map<int, bool> confirming;
    for (const QStringList& line : readJournal(programFolder)) {
        const int seq = line.value(1).toInt();
        if (line[0] == "order") idOfSeq[seq] = line.value(2).toInt();
        else if (line[0] == "staged") stagedOf[seq] << line.value(2);
        else if (line[0] == "confirming") confirming[seq] = true;
        else if (line[0] == "confirmed") documentsOf[seq] = line.value(3).toInt();
    }
    int lost = 0, recovered = 0, inConfirmation = 0, committedUnjournalled = 0, notWhole = 0;
    for (const auto& [seq, names] : stagedOf)
        for (const QString& name : names) {
            const auto f = found.find(name);
            if (f == found.end() || readFile(f->second) != ("attachment " + name).toUtf8()) ++lost;
            else if (f->second.contains("/Data/TEMP/odzyskane-")) ++recovered;
        }
    for (const auto& [seq, yes] : confirming) {
        if (documentsOf.count(seq)) continue;
        ++inConfirmation;
        if (scalar(QString("SELECT REC_TMP FROM Zlecenie WHERE Id_Zlecenie=%1").arg(idOfSeq[seq])) == "0")
            ++committedUnjournalled;
    }
    // Every order whose confirmation returned is whole: confirmed, its client, all its entries
    // numbered, their documents and its attachments in place.
    for (const auto& [seq, documents] : documentsOf) {
        const QString id = QString::number(idOfSeq[seq]);
        const QString order = scalar(
            "SELECT REC_TMP || '/' || Id_Klient || '/' || Numer || '/' || Rok FROM Zlecenie "
            "WHERE Id_Zlecenie=" +
            id);
        const QStringList o = order.split('/');
        bool whole = o.size() == 4 && o[0] == "0" && o[1] == QString::number(klientId);
        whole = whole &&
                scalar("SELECT count(*) FROM Repertorium WHERE Numer IS NOT NULL AND Id_Zlecenie=" + id) ==
                    QString::number(documents) &&
                scalar("SELECT count(*) FROM Repertorium WHERE Id_Zlecenie=" + id) == QString::number(documents);
        if (whole) {
            for (int n = 0; n < documents; ++n) {
                const QString numer = scalar(QString("SELECT Numer FROM Repertorium WHERE Id_Zlecenie=%1 "
                                                     "ORDER BY Id_Repertorium LIMIT 1 OFFSET %2")
                                                 .arg(id)
                                                 .arg(n));
                whole = whole && fileExists(programFolder + "Data/" + o[3] + "/" + numer + "-" + o[3] + ".doc");
            }
            for (const QString& name : stagedOf[seq])
                whole = whole && fileExists(programFolder + "Data/" + o[3] + "/Z-" + o[2] + "-" + o[3] + "/" + name);
        }
        if (!whole) ++notWhole;
    }
    // Every stored written entry has its document (the kinds of translation of the driver all
    // have templates), and no copy left its temporary file.
    int withoutDocument = 0, temporaries = 0;
    const QString documents = scalar(
        "SELECT group_concat(r.Rok || '/' || r.Numer || '-' || r.Rok || '.doc', '|') FROM Repertorium r, Zlecenie z "
        "WHERE r.Id_Zlecenie=z.Id_Zlecenie AND z.REC_TMP=0 AND r.Rodzaj=1 AND r.Numer IS NOT NULL");
    for (const QString& d : documents.split('|', Qt::SkipEmptyParts))
        if (!fileExists(programFolder + "Data/" + d)) ++withoutDocument;
    for (const auto& [name, path] : found)
        if (name.contains(".tmp-")) ++temporaries;
    figure["stored written entries without their document"] = withoutDocument;
    figure["temporary files of interrupted copies"] = temporaries;
    figure["attachments lost"] = lost;
    figure["attachments kept in recovery folders"] = recovered;
    figure["attachments staged"] = 0;
    for (const auto& [seq, names] : stagedOf) figure["attachments staged"] += int(names.size());
    figure["kills inside a confirmation"] = inConfirmation;
    figure["orders committed by a confirmation the kill cut short"] = committedUnjournalled;
    figure["orders journalled as confirmed"] = int(documentsOf.size());
    figure["journalled orders not whole"] = notWhole;
    for (const auto& [name, value] : figure) std::printf("FIGURE\t%s\t%d\n", qPrintable(name), value);
    std::fflush(stdout);
}

class CrashTest : public OrdersFixture {
protected:
    // Runs this test program as driver or checker; returns its output.
    std::unique_ptr<QProcess> child(const QString& test) {
        QProcessEnvironment env;
        env.insert("TRAVENKO_CRASH_DRIVER", "1");
        return startThisTestProgram("CrashDriver." + test, env);
    }
};

TEST_F(CrashTest, KilledAtRandomInstantsWhileEnteringOrdersTheRegisterStaysWhole) {
    const int kills =
        qEnvironmentVariableIsEmpty("TRAVENKO_CRASH_KILLS") ? 4 : qEnvironmentVariableIntValue("TRAVENKO_CRASH_KILLS");
    const unsigned seed = qEnvironmentVariableIsEmpty("TRAVENKO_CRASH_SEED")
                              ? std::random_device{}()
                              : unsigned(qEnvironmentVariableIntValue("TRAVENKO_CRASH_SEED"));
    std::printf("seed %u, %d kills\n", seed, kills);
    std::mt19937 rng(seed);
    const bool verbose = !qEnvironmentVariableIsEmpty("TRAVENKO_CRASH_KILLS");
    std::map<QString, int> last;
    int killedAfterReady = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE(k);
        std::unique_ptr<QProcess> driver = child("DISABLED_EnterOrders");
        ASSERT_TRUE(driver->waitForStarted(30000));
        // The kill falls anywhere over the driver's first entry (from its start now and then),
        // drawn over the measured length of that entry, so that kills land inside
        // confirmations too, however fast or loaded the machine. The first run measures it.
        const bool afterReady = rng() % 8 != 0;
        if (afterReady) {
            // Its line "ready", not the test program's own lines before it.
            QByteArray said;
            while (!said.endsWith("ready\n") && driver->state() == QProcess::Running)
                if (driver->canReadLine()) said += driver->readLine();
                else driver->waitForReadyRead(100);
            ASSERT_EQ(driver->state(), QProcess::Running) << said.toStdString();
            ++killedAfterReady;
        }
        qint64 length = entryLengthMs(programFolder);
        while (length == 0 && driver->state() == QProcess::Running) {
            driver->waitForFinished(50);
            length = entryLengthMs(programFolder);
        }
        const int delay = int(rng() % unsigned(length + 1));
        QThread::msleep(unsigned(delay));
        ASSERT_EQ(driver->state(), QProcess::Running)
            << driver->readAllStandardOutput().toStdString() << driver->readAllStandardError().toStdString();
        ::kill(pid_t(driver->processId()), SIGKILL);
        driver->waitForFinished(30000);

        std::unique_ptr<QProcess> checker = child("DISABLED_Check");
        ASSERT_TRUE(checker->waitForFinished(120000));
        const QString out = QString::fromUtf8(checker->readAllStandardOutput());
        ASSERT_EQ(checker->exitCode(), 0) << out.toStdString() << checker->readAllStandardError().toStdString();
        std::map<QString, int> f;
        for (const QString& line : out.split('\n'))
            if (line.startsWith("FIGURE\t")) f[line.section('\t', 1, 1)] = line.section('\t', 2, 2).toInt();
        ASSERT_FALSE(f.empty()) << out.toStdString();
        for (const char* zero :
             {"integrity not ok", "confirmed orders with an unnumbered entry", "unnumbered entries", "placeholders",
              "duplicate numbers", "amount due not the sum of the fees", "attachments lost",
              "journalled orders not whole", "other messages", "stored written entries without their document",
              "temporary files of interrupted copies"})
            EXPECT_EQ(f[zero], 0) << zero << " after kill " << k;
        EXPECT_LE(f["recovery messages"], 1);
        for (const auto& [name, value] : f)
            if (name == "recovery messages") last["starts that told of a recovery"] += value;
            else last[name] = value;
        if (verbose)
            std::printf("kill %d after %d ms (an entry takes %lld ms): %d orders confirmed\n", k + 1, delay,
                        static_cast<long long>(length), f["confirmed orders"]);
    }
    last["kills"] = kills;
    last["kills after the driver was ready"] = killedAfterReady;
    for (const auto& [name, value] : last) std::printf("%s: %d\n", qPrintable(name), value);
    std::printf("kills inside a confirmation: %d of %d (%d after its commit)\n", last["kills inside a confirmation"],
                kills, last["orders committed by a confirmation the kill cut short"]);
}

} // namespace
