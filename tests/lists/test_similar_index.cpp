// The similar documents of the current entry (those of its category and kind of translation)
// are read through the index on both columns: a new database has it from the setup, a database
// of an older setup gets it when the program starts, and keeps it.
#include <sqlite3.h>
#include <QTabWidget>
#include "ListsFixture.h"
#include "platform/Database.h"

using namespace liststest;

namespace {

class SimilarIndexTest : public ListsFixture {
protected:
    bool hasIndex() {
        return scalar(
                   "SELECT count(*) FROM sqlite_master WHERE type='index' AND "
                   "name='Repertorium_KategoriaJezyk'") == QStringLiteral("1");
    }
    // How SQLite runs the similar-documents statement on the program's connection.
    QString plan() {
        QString statement = main->QInne->SQL.Text();
        statement.replace(QStringLiteral(":Id_Kategoria"), QStringLiteral("1"));
        statement.replace(QStringLiteral(":Id_Jezyk"), QStringLiteral("1"));
        statement.replace(QStringLiteral(":Id_Repertorium"), QStringLiteral("1"));
        const QByteArray sql = "EXPLAIN QUERY PLAN " + platform::jetToSqlite(statement).toUtf8();
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(main->Database->handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK);
        QString out;
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + QLatin1Char('\n');
        sqlite3_finalize(st);
        return out;
    }
    QList<qint64> similarNumbers() {
        QList<qint64> out;
        const int c = main->QInne->FieldIndex(QStringLiteral("NumerAll"));
        for (int r = 0; r < main->QInne->RecordCount(); ++r) out << main->QInne->cellInt(r, c);
        return out;
    }
};

TEST_F(SimilarIndexTest, NewAndOlderDatabasesServeTheSimilarDocumentsThroughTheIndex) {
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older database" : "new database");
        if (older) exec("DROP INDEX Repertorium_KategoriaJezyk");
        EXPECT_EQ(hasIndex(), !older);
        startProgram();
        EXPECT_TRUE(hasIndex());
        EXPECT_TRUE(plan().contains(QStringLiteral("Repertorium_KategoriaJezyk"))) << plan().toStdString();
        // Entry 7 (category 1, PL-DE, open) is like the closed entry 1 alone.
        main->System->setCurrentWidget(main->Repertorium);
        const int id = main->QRepertorium->FieldIndex(QStringLiteral("id_repertorium"));
        for (int r = 0; r < main->QRepertorium->RecordCount(); ++r)
            if (main->QRepertorium->cellInt(r, id) == 7) main->QRepertorium->SetRecNo(r);
        EXPECT_EQ(similarNumbers(), (QList<qint64>{1}));
        closeProgram();
    }
    // The index stays in the file.
    EXPECT_TRUE(hasIndex());
}

} // namespace
