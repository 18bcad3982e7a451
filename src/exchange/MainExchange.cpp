// The exchange commands of the main window: the attachments window, the order's description
// file, the order package (a 7-Zip archive of the order folder) and the mail tool.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>
#include <initializer_list>
#include <vector>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "exchange/FileList.h"
#include "exchange/Package.h"
#include "exchange/UZalaczniki.h"
#include "orders/EntryPaths.h"
#include "orders/Settings.h"
#include "orders/Staging.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/Shell.h"

namespace {

int g_archiverTimeoutMs = 5 * 60 * 1000;
std::function<void(const QString&)> g_handingOnStep;

// ---- the description file ----

// How a key's value is written.
enum class Form {
    Integer, // the column's integer value, 0 when missing
    Flag,    // "1" or "0"
    Number,  // general decimal text with the decimal separator of the process-wide format
    Text,    // the column's text (a date in the short date format, yes/no as True/False)
    Ok,      // always "ok"
    Zero,    // always "0"
};

struct Key {
    const char* key;
    Form form;
    const char* column; // the table's column; nullptr for the forms that read none
};

const std::vector<Key> kKlient = {
    {"Id_Klient", Form::Integer, "Klient.Id_Klient"},
    {"Nazwisko", Form::Text, "Klient.Nazwisko"},
    {"Imie", Form::Text, "Klient.Imie"},
    {"Nip", Form::Text, "Klient.NIP"},
    {"Regon", Form::Text, "Klient.REGON"},
    {"Kraj", Form::Text, "Klient.Kraj"},
    {"Miejscowosc", Form::Text, "Klient.Miejscowosc"},
    {"Wojewodztwo", Form::Text, "Klient.Wojewodztwo"},
    {"KodPocztowy", Form::Text, "Klient.KodPocztowy"},
    {"Ulica", Form::Text, "Klient.Ulica"},
    {"Dom", Form::Text, "Klient.Dom"},
    {"Lokal", Form::Text, "Klient.Lokal"},
    {"Telefon", Form::Text, "Klient.Telefon"},
    {"Fax", Form::Text, "Klient.Fax"},
    {"Email", Form::Text, "Klient.Email"},
    {"OsobaKontaktowa", Form::Text, "Klient.OsobaKontaktowa"},
    {"Uwagi", Form::Text, "Klient.Uwagi"},
    {"Id_Klient_Primary", Form::Integer, "Klient.Id_Klient_Primary"},
    {"Id_Klient_Secondary", Form::Integer, "Klient.Id_Klient_Secondary"},
    {"Data1", Form::Integer, "Klient.Data1"},
    {"Data2", Form::Integer, "Klient.Data2"},
};

const std::vector<Key> kZlecenie = {
    {"Id_Zlecenie", Form::Integer, "Zlecenie.Id_Zlecenie"},
    {"Id_Klient", Form::Integer, "Zlecenie.Id_Klient"},
    {"Rodzaj", Form::Integer, "Zlecenie.Rodzaj"},
    {"Zamkniete", Form::Flag, "Zlecenie.Zamkniete"},
    {"Zaplacone", Form::Flag, "Zlecenie.Zaplacone"},
    {"Numer", Form::Integer, "Zlecenie.Numer"},
    {"Rok", Form::Integer, "Zlecenie.Rok"},
    {"DataPrzyjecia", Form::Text, "Zlecenie.DataPrzyjecia"},
    {"DataWydania", Form::Text, "Zlecenie.DataWydania"},
    {"DoZaplaty", Form::Number, "Zlecenie.DoZaplaty"},
    {"REC_DATA", Form::Text, "Zlecenie.REC_DATA"},
    {"REC_TMP", Form::Text, "Zlecenie.REC_TMP"},
    {"Id_Zlecenie_Primary", Form::Integer, "Zlecenie.Id_Zlecenie_Primary"},
    {"Id_Zlecenie_Secondary", Form::Integer, "Zlecenie.Id_Zlecenie_Secondary"},
    {"Data1", Form::Integer, "Zlecenie.Data1"},
    {"Data2", Form::Integer, "Zlecenie.Data2"},
    {"Faktura", Form::Text, "Zlecenie.Faktura"},
};

const std::vector<Key> kWpis = {
    {"Id_Repertorium", Form::Integer, "Repertorium.Id_Repertorium"},
    {"Skreslone", Form::Zero, nullptr},
    {"Rodzaj", Form::Integer, "Repertorium.Rodzaj"},
    {"Zamkniete", Form::Zero, nullptr},
    {"Numer", Form::Integer, "Repertorium.Numer"},
    {"Rok", Form::Integer, "Repertorium.Rok"},
    {"Id_Zlecenie", Form::Integer, "Repertorium.Id_Zlecenie"},
    {"Id_Kategoria", Form::Integer, "Repertorium.Id_Kategoria"},
    {"Id_Jezyk", Form::Integer, "Repertorium.Id_Jezyk"},
    {"DokumentOznaczenie", Form::Ok, nullptr},
    {"DokumentInstytucja", Form::Ok, nullptr},
    {"DokumentData", Form::Ok, nullptr},
    {"DokumentUwagi", Form::Ok, nullptr},
    {"Czynnosc", Form::Integer, "Repertorium.Czynnosc"},
    {"PisemneLiczbaStron", Form::Integer, "Repertorium.PisemneLiczbaStron"},
    {"PisemneLiczbaWyrazow", Form::Integer, "Repertorium.PisemneLiczbaWyrazow"},
    {"PisemneLiczbaZnakow", Form::Integer, "Repertorium.PisemneLiczbaZnakow"},
    {"PisemneLiczbaEgzemplarzy", Form::Integer, "Repertorium.PisemneLiczbaEgzemplarzy"},
    {"PobraneWynagrodzenie", Form::Number, "Repertorium.PobraneWynagrodzenie"},
    {"UstneMiejsce", Form::Text, "Repertorium.UstneMiejsce"},
    {"UstneZakres", Form::Text, "Repertorium.UstneZakres"},
    {"UstneCzasTrwania", Form::Text, "Repertorium.UstneCzasTrwania"},
    {"OdmowaKomu", Form::Text, "Repertorium.OdmowaKomu"},
    {"OdmowaData", Form::Text, "Repertorium.OdmowaData"},
    {"OdmowaPrzyczyna", Form::Text, "Repertorium.OdmowaPrzyczyna"},
    {"REC_DATA", Form::Text, "Repertorium.REC_DATA"},
    {"NumerAll", Form::Integer, "Repertorium.NumerAll"},
    {"Id_Repertorium_Primary", Form::Integer, "Repertorium.Id_Repertorium_Primary"},
    {"Id_Repertorium_Secondary", Form::Integer, "Repertorium.Id_Repertorium_Secondaty"},
    {"Data1", Form::Integer, "Repertorium.Data1"},
    {"Data2", Form::Integer, "Repertorium.Data2"},
    {"Kategoria", Form::Text, "Kategoria.Kategoria"},
    {"Skrot", Form::Text, "Jezyk.Skrot"},
    {"JezykSrc", Form::Text, "Jezyk.JezykSrc"},
    {"JezykDest", Form::Text, "Jezyk.JezykDest"},
    {"Stawka", Form::Number, "Jezyk.Stawka"},
    {"StawkaIlosc", Form::Integer, "Jezyk.StawkaIlosc"},
    {"StawkaZa", Form::Text, "Jezyk.StawkaZa"},
    {"DokumentReferencyjny", Form::Text, "Jezyk.DokumentReferencyjny"},
};

// Each column is read under a name of its own ("Klient.Data1" as "Klient_Data1"), so that the
// columns that several tables share never hide one another.
QString alias(const char* column) { return QString::fromLatin1(column).replace(QLatin1Char('.'), QLatin1Char('_')); }

// The select list of the keys' columns and of `extra` columns, one column a line.
void addColumns(platform::TStrings& sql, std::initializer_list<const std::vector<Key>*> sections,
                std::initializer_list<const char*> extra = {}) {
    QStringList columns;
    for (const std::vector<Key>* keys : sections)
        for (const Key& k : *keys)
            if (k.column) columns << QString::fromLatin1(k.column) + QStringLiteral(" AS ") + alias(k.column);
    for (const char* column : extra) columns << QString::fromLatin1(column) + QStringLiteral(" AS ") + alias(column);
    sql.Add(QStringLiteral("SELECT"));
    for (qsizetype i = 0; i < columns.size(); ++i)
        sql.Add(QStringLiteral("  ") + columns[i] + (i + 1 < columns.size() ? QStringLiteral(",") : QString()));
}

QString value(const platform::TQuery* q, const Key& k) {
    const auto field = [&] { return q->FieldByName(alias(k.column)); };
    switch (k.form) {
        case Form::Integer:
            return QString::number(field().AsLargeInt());
        case Form::Flag:
            return field().AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
        case Form::Number:
            return platform::FloatToStr(field().AsFloat());
        case Form::Text:
            return field().AsString();
        case Form::Ok:
            return QStringLiteral("ok");
        case Form::Zero:
            return QStringLiteral("0");
    }
    return QString();
}

void writeSection(platform::TIniFile& ini, const QString& section, const std::vector<Key>& keys,
                  const platform::TQuery* q) {
    for (const Key& k : keys) ini.WriteString(section, QString::fromLatin1(k.key), value(q, k));
}

// ---- the package ----

QString sevenZipFolder() {
    platform::TRegistry reg;
    if (!reg.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\7-Zip"))) return QString();
    return reg.ReadString(QStringLiteral("Path"));
}

// The wait cursor while the archiver runs.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// A failure of the archiver or of the disk under it, with what to check.
QString checkArchiver(const QString& problem) {
    return problem + QStringLiteral(".\nSprawdź program 7-Zip (7zz) i wolne miejsce na dysku.");
}

// Why the archiver gave no archive, with what to check; "" when it gave one. An archiver that
// is not installed (a bare name found nowhere on PATH) is named with its package.
QString archiverProblem(const platform::ProcessResult& r, const QString& program, const QString& archive) {
    switch (r.outcome) {
        case platform::ProcessResult::NotStarted:
            if (!program.contains(QLatin1Char('/')) && QStandardPaths::findExecutable(program).isEmpty())
                return QStringLiteral("na tym komputerze nie ma programu %1 (pakiet 7zip).").arg(program);
            return checkArchiver(QStringLiteral("nie można uruchomić programu %1").arg(program));
        case platform::ProcessResult::TimedOut:
            return checkArchiver(QStringLiteral("program %1 nie zakończył pracy w ciągu %2 s i został zatrzymany")
                                     .arg(program)
                                     .arg(g_archiverTimeoutMs / 1000.0));
        case platform::ProcessResult::Crashed:
            return checkArchiver(QStringLiteral("program %1 przerwał pracę").arg(program));
        case platform::ProcessResult::Finished:
            if (r.exitCode != 0)
                return checkArchiver(
                    QStringLiteral("program %1 zakończył pracę z błędem (kod %2)").arg(program).arg(r.exitCode));
            break;
    }
    if (!platform::FileExists(archive) || QFileInfo(archive).size() == 0)
        return checkArchiver(QStringLiteral("program %1 nie utworzył archiwum %2").arg(program, archive));
    return QString();
}

// Why the archive made is not a whole 7-Zip archive, with what to check; "" when it is. An
// archiver may write something else and still end well (a full disk, a broken or stand-in
// program): the archive must begin with the 7-Zip signature and pass the archiver's own test
// (`7zz t`) before it leaves as a package.
QString unreadableArchive(const QString& program, const QString& archive, const QString& folder) {
    static const QByteArray signature("7z\xBC\xAF\x27\x1C", 6);
    QFile file(archive);
    const bool signed7z = file.open(QIODevice::ReadOnly) && file.read(signature.size()) == signature;
    file.close();
    if (signed7z) {
        const platform::ProcessResult test =
            platform::RunProcess(program, {QStringLiteral("t"), QFileInfo(archive).fileName()}, folder,
                                 g_archiverTimeoutMs);
        if (test.succeeded()) return QString();
    }
    return checkArchiver(
        QStringLiteral("archiwum %1 utworzone przez program %2 jest uszkodzone (nie przeszło sprawdzenia "
                       "„7zz t”)")
            .arg(archive, program));
}

// ---- documents that go by mail ----

// Copies an entry's document into the working folder `work`, to go to the mail tool. "" when
// the copy is made; else why not, in the user's words (a document that is not there, or one
// that cannot be read or copied, with the system's reason).
QString copyForMail(const QString& document, const QString& work) {
    QString reason;
    if (platform::CopyFile(document, work + platform::ExtractFileName(document), false, &reason, work))
        return QString();
    if (!QFileInfo::exists(document))
        return QStringLiteral("plik %1 nie istnieje").arg(QDir::toNativeSeparators(document));
    return QStringLiteral("nie można skopiować pliku %1: %2").arg(QDir::toNativeSeparators(document), reason);
}

// What the user can do about documents that could not go with the mail, each named as the box
// lists it: bring back those that are not there (`missing`), check the permissions of those
// that are there and could not be copied (`uncopied`), then attach them to the mail by hand. A
// document not made yet is in neither list: its own line says when the program makes it.
QString leftOutAdvice(const QStringList& missing, const QStringList& uncopied) {
    QString text;
    const QString sep = QStringLiteral(", ");
    if (missing.size() == 1)
        text += QStringLiteral(
                    "Jeśli dokument %1 przeniesiono (na przykład do folderu odzyskanych plików w Data/TEMP albo do "
                    "archiwum), przywróć go pod tą nazwą. ")
                    .arg(missing.constFirst());
    else if (missing.size() > 1)
        text += QStringLiteral(
                    "Jeśli dokumenty %1 przeniesiono (na przykład do folderu odzyskanych plików w Data/TEMP albo do "
                    "archiwum), przywróć je pod tymi nazwami. ")
                    .arg(missing.join(sep));
    if (uncopied.size() == 1)
        text += QStringLiteral("Jeśli dokumentu %1 nie można odczytać, sprawdź jego uprawnienia. ")
                    .arg(uncopied.constFirst());
    else if (uncopied.size() > 1)
        text +=
            QStringLiteral("Jeśli dokumentów %1 nie można odczytać, sprawdź ich uprawnienia. ").arg(uncopied.join(sep));
    return text + QStringLiteral("Gdy dokument będzie na swoim miejscu, dołącz go do wiadomości ręcznie.");
}

// A written entry's document, as what is to be sent by hand names it: its path and, when its
// command could not make it yet, why.
struct EntryDocument {
    QString path;
    bool notMadeYet = false;
    orders::DocumentNotMade why;
};

// What the user can send (`verb`: "wysłać", "skopiować") by hand when an order's package does
// not go: the document of every written entry (one not made yet said as such, to go once it is
// made, one that is not there said so) and the folder of its attachments when it holds any; ""
// when there is neither.
QString byHand(const QString& verb, const QList<EntryDocument>& documents, const QString& attachments) {
    QStringList named, parts;
    for (const EntryDocument& d : documents) {
        QString line = QDir::toNativeSeparators(d.path);
        if (d.notMadeYet)
            line += QStringLiteral(": ") + orders::documentNotMadeYet(d.why) +
                    QStringLiteral(" Możesz go %1, gdy zostanie utworzony.").arg(verb);
        else if (!QFileInfo::exists(d.path)) line += QStringLiteral(": plik nie istnieje");
        named << line;
    }
    if (!named.isEmpty()) parts << QStringLiteral("dokumenty jego wpisów:\n") + named.join(QLatin1Char('\n'));
    if (!QDir(attachments).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        parts << QStringLiteral("załączniki z folderu:\n") + QDir::toNativeSeparators(attachments);
    if (parts.isEmpty()) return QString();
    return QStringLiteral("Możesz %1 ręcznie ").arg(verb) + parts.join(QStringLiteral("\noraz "));
}

void warn(const QString& text) {
    platform::Services::messages().MessageBox(text, QStringLiteral("Uwaga"),
                                              platform::MB_OK | platform::MB_ICONWARNING);
}

} // namespace

namespace exchange {

int archiverTimeoutMs() { return g_archiverTimeoutMs; }
void setArchiverTimeoutMs(int ms) { g_archiverTimeoutMs = ms; }

QString archiverProgram(const QString& folder) {
    const QString name = platform::mappedProgram(QStringLiteral("7zG.exe"));
    if (!folder.isEmpty()) {
        const QString inFolder = platform::IncludeTrailingPathDelimiter(folder) + name;
        const QFileInfo info(inFolder);
        if (info.isFile() && info.isExecutable()) return inFolder;
    }
    return name;
}

QString quotedParameter(const QString& argument) {
    // The reverse of the shell's splitting: inside quotes, backslashes stand for themselves
    // except before a quote, where each is doubled and the quote escaped.
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            out += QString(backslashes * 2 + 1, QLatin1Char('\\')) + c;
        } else {
            out += QString(backslashes, QLatin1Char('\\')) + c;
        }
        backslashes = 0;
    }
    out += QString(backslashes * 2, QLatin1Char('\\')) + QLatin1Char('"');
    return out;
}

void sendByMail(QWidget* owner, const QString& path, const QStringList& files, const QString& folder,
                const platform::NoProgram& noProgram) {
    QStringList parameters;
    for (const QString& file : files) parameters << QStringLiteral("--attach ") + quotedParameter(file);
    platform::Services::shell().ShellExecute(owner, QStringLiteral("open"), path + QStringLiteral("Quastro.exe"),
                                             parameters.join(QLatin1Char(' ')), folder, platform::SW_HIDE, noProgram);
}

void setHandingOnStep(std::function<void(const QString&)> step) { g_handingOnStep = std::move(step); }

void sendFromOwnFolder(QWidget* owner, const QString& path, const QStringList& files, const QString& notSent,
                       const QString& instead, const std::function<void(const QString& folder)>& beforeMail) {
    // The folder is filled under a working name in the program's working folder, which every
    // start empties, and put in place in one rename once it holds every file: an end meanwhile
    // leaves it whole or not at all.
    const QString prefix = QStringLiteral("do-wyslania-");
    const QString filling = orders::newDatedFolder(orders::workingFolder(), prefix);
    QStringList kept, names;
    for (const QString& file : files) {
        names << platform::ExtractFileName(file);
        if (filling.isEmpty() || !platform::MoveFile(file, filling + names.back())) kept << file;
        else if (g_handingOnStep) g_handingOnStep(filling + names.back());
    }
    const QString folder = kept.isEmpty() ? orders::moveFolderToNewFolder(filling, prefix) : QString();
    if (folder.isEmpty()) {
        // Nothing is handed on in part: the copies go, from wherever they are.
        for (const QString& file : kept) platform::DeleteFile(file);
        if (!filling.isEmpty()) {
            for (const QString& name : names) platform::DeleteFile(filling + name);
            platform::RemoveDir(filling);
        }
        platform::Services::messages().MessageBox(
            notSent +
                QStringLiteral(": w folderze %1 nie można utworzyć folderu na pliki do wysłania ani przenieść "
                               "do niego plików.\nSprawdź wolne miejsce na dysku i to, czy ten folder można "
                               "zapisywać.")
                    .arg(QDir::toNativeSeparators(orders::stagingPath())) +
                (instead.isEmpty() ? QString() : QStringLiteral("\n\n") + instead),
            QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    if (g_handingOnStep) g_handingOnStep(folder);
    if (beforeMail) beforeMail(folder);
    QStringList handed;
    for (const QString& name : names) handed << folder + name;
    sendByMail(owner, path, handed, folder, platform::NoProgram([notSent, folder, names] {
                   return notSent + QStringLiteral(
                                        ": na tym komputerze nie ustawiono programu pocztowego.\n\nPliki do wysłania "
                                        "zostawiono w folderze %1:\n%2\n\nKolejne zlecenia nie opróżniają tego "
                                        "folderu; usuń go, gdy nie będzie już potrzebny.")
                                        .arg(QDir::toNativeSeparators(folder), names.join(QStringLiteral("\n")));
               }));
}

} // namespace exchange

// ---- the attachments window ----

// "Pokaż załączniki zlecenia".
void TRepertoriumTlumacza::ZalacznikiZleceniaClick() {
    TZalaczniki* z = Zalaczniki;
    // 1. The order list's current order, an empty list, the window in front.
    auto field = [this](const char* name) { return QZlecenia->FieldByName(QString::fromLatin1(name)).AsString(); };
    z->Numer->setText(field("Zlecenie") + QStringLiteral("-") + field("Rok"));
    z->Data->setText(field("DataPrzyjecia"));
    z->Klient->setText(field("Nazwisko"));
    z->LV->clear();
    z->show();
    z->raise();
    z->activateWindow();
    // 2 and 3. The folder of the active page's current order; 4. none on any other page.
    if (System->currentWidget() == Zlecenia) OdswiezZalaczniki(QZlecenia, QStringLiteral("Rok"));
    else if (System->currentWidget() == Repertorium) OdswiezZalaczniki(QRepertorium, QStringLiteral("rok"));
}

// ---- the description file ----

void TRepertoriumTlumacza::BudujMetryke(int IdZlecenia, const QString& Folder) {
    // 1 and 2. The file is written once, with every key, when it is complete.
    platform::TIniChanges changes;
    platform::TIniFile ini(Folder + QStringLiteral("/Metryka.tvkm"));
    const QString parametry = QStringLiteral("Parametry");
    ini.WriteString(parametry, QStringLiteral("Sender"),
                    QTlumacz->FieldByName(QStringLiteral("AgentEmail")).AsString());
    ini.WriteInteger(parametry, QStringLiteral("Klient"), 0);
    ini.WriteInteger(parametry, QStringLiteral("Zlecenie"), 0);
    ini.WriteInteger(parametry, QStringLiteral("Repertorium"), 0);

    // 3. The order and its client.
    ASK->Close();
    ASK->SQL.Clear();
    addColumns(ASK->SQL, {&kKlient, &kZlecenie}, {"Zlecenie.Owner", "Zlecenie.Item"});
    ASK->SQL.Add(QStringLiteral("FROM Klient, Zlecenie"));
    ASK->SQL.Add(QStringLiteral("WHERE Zlecenie.Id_Klient = Klient.Id_Klient"));
    ASK->SQL.Add(QStringLiteral("  AND Zlecenie.Id_Zlecenie = ") + data::sqlInt(IdZlecenia));
    ASK->Open();

    // 4.
    if (ASK->RecordCount() == 1) {
        const qint64 owner = ASK->FieldByName(QStringLiteral("Zlecenie_Owner")).AsLargeInt();
        const qint64 item = ASK->FieldByName(QStringLiteral("Zlecenie_Item")).AsLargeInt();
        if (owner >= 1 && item >= 1) {
            ini.WriteString(parametry, QStringLiteral("Owner"), QString::number(owner));
            ini.WriteString(parametry, QStringLiteral("Item"), QString::number(item));
        } else {
            ini.WriteString(parametry, QStringLiteral("Owner"),
                            QString::number(QTlumacz->FieldByName(QStringLiteral("Agent")).AsLargeInt()));
            ini.WriteString(parametry, QStringLiteral("Item"),
                            QString::number(ASK->FieldByName(QStringLiteral("Zlecenie_Id_Zlecenie")).AsLargeInt()));
        }
        ini.WriteInteger(parametry, QStringLiteral("Klient"), 1);
        writeSection(ini, QStringLiteral("Klient"), kKlient, ASK);
        ini.WriteInteger(parametry, QStringLiteral("Zlecenie"), 1);
        writeSection(ini, QStringLiteral("Zlecenie"), kZlecenie, ASK);
    }

    // 5. The entries of the order, with their category and kind of translation, in the order
    // of their ids.
    ASK->Close();
    ASK->SQL.Clear();
    addColumns(ASK->SQL, {&kWpis});
    ASK->SQL.Add(QStringLiteral("FROM Repertorium, Kategoria, Jezyk"));
    ASK->SQL.Add(QStringLiteral("WHERE Repertorium.Id_Kategoria = Kategoria.Id_Kategoria"));
    ASK->SQL.Add(QStringLiteral("  AND Repertorium.Id_Jezyk = Jezyk.Id_Jezyk"));
    ASK->SQL.Add(QStringLiteral("  AND Repertorium.Id_Zlecenie = ") + data::sqlInt(IdZlecenia));
    ASK->SQL.Add(QStringLiteral("ORDER BY Repertorium.Id_Repertorium"));
    ASK->Open();

    // 6.
    if (ASK->RecordCount() > 0) {
        ini.WriteInteger(parametry, QStringLiteral("Repertorium"), ASK->RecordCount());
        int n = 1;
        for (ASK->First(); !ASK->Eof(); ASK->Next(), ++n)
            writeSection(ini, QStringLiteral("Repertorium_") + QString::number(n), kWpis, ASK);
    }

    // 7.
    ASK->Close();
    changes.Commit();
}

// ---- the order package ----

void TRepertoriumTlumacza::WysylkaZlecenia(int IdZlecenia, const QString& Cel) {
    // 1.
    const QString path = orders::programPath();
    const QString program = exchange::archiverProgram(sevenZipFolder());

    // 2.
    CzyscTEMP();

    // 3. The order's number and year; an id that names no order sends nothing.
    ASK->Close();
    ASK->SQL.Clear();
    ASK->SQL.Add(QStringLiteral("SELECT * FROM Zlecenie WHERE Id_Zlecenie=") + data::sqlInt(IdZlecenia));
    ASK->Open();
    const bool found = ASK->RecordCount() > 0;
    const QString numer = ASK->FieldByName(QStringLiteral("Numer")).AsString();
    const QString rok = ASK->FieldByName(QStringLiteral("Rok")).AsString();
    ASK->Close();
    if (!found) return;

    // 4. The documents of its entries, which go with the package by mail (step 9).
    ASK->SQL.Clear();
    // A written entry's document that cannot go is said; the other entries have none.
    ASK->SQL.Add(QStringLiteral("SELECT id_repertorium,numer,rok,Rodzaj FROM Repertorium WHERE Id_Zlecenie=") +
                 data::sqlInt(IdZlecenia));
    ASK->Open();
    QStringList dokumenty;
    QList<bool> pisemne;
    QList<int> wpisy;
    for (ASK->First(); !ASK->Eof(); ASK->Next()) {
        dokumenty << orders::dokumentWpisu(path, ASK->FieldByName(QStringLiteral("numer")).AsString(),
                                           ASK->FieldByName(QStringLiteral("rok")).AsString());
        pisemne << (ASK->FieldByName(QStringLiteral("Rodzaj")).AsInteger() == 1);
        wpisy << ASK->FieldByName(QStringLiteral("id_repertorium")).AsInteger();
    }
    ASK->Close();
    // A written entry's document that its command could not make is made now; one that still
    // cannot be is said as such, with why.
    QList<bool> oczekujace;
    QList<orders::DocumentNotMade> nieutworzone;
    for (qsizetype i = 0; i < dokumenty.size(); ++i) {
        orders::DocumentNotMade problem;
        oczekujace << (pisemne[i] && !QFileInfo(dokumenty[i]).isFile() &&
                       UtworzZapisanyDokument(wpisy[i], &problem) == ZapisanyDokument::Oczekuje);
        nieutworzone << problem;
    }
    // What a package that does not go leaves the user to send by hand: every written entry's
    // document.
    QList<EntryDocument> doRecznego;
    for (qsizetype i = 0; i < dokumenty.size(); ++i)
        if (pisemne[i]) doRecznego << EntryDocument{dokumenty[i], oczekujace[i], nieutworzone[i]};

    // 5. The description. It and the archive are made in the program's working folder, never
    // among the order's attachments: an end while the order is packed leaves nothing there
    // that the next package would carry, and the next start empties the working folder. What
    // an interrupted packing of an earlier version left in the order folder under these names
    // is the program's own, and goes.
    const QString folder = exchange::orderFolder(path, numer, rok);
    const QString nazwa = QStringLiteral("Send_Z-") + numer + QStringLiteral("-") + rok;
    const QString work = orders::workingFolder();
    const QString archiwum = work + nazwa + QStringLiteral(".7z");
    const QString metryka = work + QStringLiteral("Metryka.tvkm");
    const QString pakiet = work + nazwa + QStringLiteral(".tvk");
    static const QRegularExpression leftover(QStringLiteral("^Metryka\\.tvkm(\\.tmp-[0-9a-z]+)?$"));
    for (const platform::TSearchRec& rec :
         platform::FindFiles(folder, QStringLiteral("Metryka.tvkm*"), platform::faReadOnly | platform::faArchive))
        if (leftover.match(rec.Name).hasMatch()) platform::DeleteFile(folder + QStringLiteral("/") + rec.Name);
    platform::DeleteFile(folder + QStringLiteral("/") + nazwa + QStringLiteral(".7z"));
    // A package that is not made is said with why, and with what became of the order (it is
    // stored, under its number) and of what would have gone.
    const bool doPoczty = Cel == QStringLiteral("0");
    const auto notPacked = [&](const QString& why) {
        const QString instead =
            byHand(doPoczty ? QStringLiteral("wysłać") : QStringLiteral("skopiować"), doRecznego, folder);
        return QStringLiteral(
                   "Nie udało się spakować zlecenia %1-%2: %3\n\nZlecenie jest zapisane pod numerem %1-%2, "
                   "lecz jego paczka nie została utworzona ani %4.")
                   .arg(numer, rok, why,
                        doPoczty ? QStringLiteral("wysłana")
                                 : QStringLiteral("zapisana do pliku %1").arg(QDir::toNativeSeparators(Cel))) +
               (instead.isEmpty() ? QString() : QStringLiteral("\n") + instead);
    };
    if (!platform::DirectoryExists(folder))
        throw platform::FileError(notPacked(QStringLiteral("folder zlecenia %1 nie istnieje.").arg(folder)));
    // A description that cannot be written whole (a full disk, a read-only folder) is not left
    // behind in part, and is said as every package that is not made.
    platform::DeleteFile(metryka);
    try {
        BudujMetryke(IdZlecenia, work.chopped(1));
    } catch (const platform::FileError& e) {
        platform::DeleteFile(metryka);
        warn(notPacked(QStringLiteral("nie można zapisać opisu zlecenia %1%2.\nSprawdź, czy na dysku jest wolne "
                                      "miejsce i czy folder %3 można zapisywać.")
                           .arg(metryka, e.reason().isEmpty() ? QString() : QStringLiteral(": ") + e.reason(), work)));
        return;
    } catch (...) {
        platform::DeleteFile(metryka);
        throw;
    }

    // 6 and 7. Every file of the order folder and the description, at the top of a new
    // archive; the archiver is waited for, within the bound, and only a complete archive is
    // taken.
    platform::DeleteFile(archiwum);
    platform::ProcessResult result;
    {
        const WaitCursor wait;
        result = platform::RunProcess(program, {QStringLiteral("a"), archiwum, QStringLiteral("*"), metryka}, folder,
                                      g_archiverTimeoutMs);
    }
    QString problem = archiverProblem(result, program, archiwum);
    if (problem.isEmpty()) {
        const WaitCursor wait;
        problem = unreadableArchive(program, archiwum, work);
    }
    platform::DeleteFile(metryka);

    // 8. The archive becomes the package, still in the working folder.
    if (problem.isEmpty() && !platform::MoveFile(archiwum, pakiet))
        problem = checkArchiver(QStringLiteral("nie można przenieść archiwum %1 do %2").arg(archiwum, pakiet));
    if (!problem.isEmpty()) {
        platform::DeleteFile(archiwum);
        warn(notPacked(problem));
        return;
    }

    // 9. To the mail tool with copies of the entries' documents, made in the working folder too
    // and put into a folder of their own only once whole (exchange::sendFromOwnFolder): an end
    // meanwhile leaves nothing among the staged files. A written entry's document that cannot
    // go (not there, unreadable, not made yet) is named with its reason in one box before the
    // mail tool is called, and the rest go. Or to the chosen file: the save dialog asked before a file of that
    // name was chosen, so the package takes its place; a package that cannot be saved is not
    // kept.
    if (doPoczty) {
        QStringList doWyslania{pakiet}, bez;
        QStringList brakujace, nieskopiowane; // to be brought back, or whose permissions to check
        for (qsizetype i = 0; i < dokumenty.size(); ++i) {
            const QString why =
                oczekujace[i] ? orders::documentNotMadeYet(nieutworzone[i]) : copyForMail(dokumenty[i], work);
            const QString plik = platform::ExtractFileName(dokumenty[i]);
            if (why.isEmpty()) doWyslania << work + plik;
            else if (pisemne[i]) {
                // One that is not there may never have been made (no template to make it from),
                // or may have been moved: both are said.
                const bool brak = !oczekujace[i] && !QFileInfo::exists(dokumenty[i]);
                const QString bezSzablonu = brak ? BrakSzablonuWpisu(wpisy[i]) : QString();
                bez << plik + QStringLiteral(": ") + why +
                           (bezSzablonu.isEmpty() ? QString() : QStringLiteral("; ") + bezSzablonu);
                if (brak) brakujace << plik;
                else if (!oczekujace[i]) nieskopiowane << plik;
            }
        }
        // The documents left out are said once the folder of what goes is in place, so that the
        // box can name it and the files that the mail program is about to get: the user attaches
        // the others to the mail by hand once they are there.
        QStringList nazwy;
        for (const QString& file : doWyslania) nazwy << platform::ExtractFileName(file);
        const auto sayLeftOut = [&](const QString& handedFrom) {
            if (bez.isEmpty()) return;
            warn(QStringLiteral("Ze zleceniem %1-%2 nie zostaną wysłane te dokumenty jego wpisów:\n%3\n\n"
                                "Programowi pocztowemu zostaną przekazane pozostałe pliki zlecenia z folderu %4:\n%5")
                     .arg(numer, rok, bez.join(QLatin1Char('\n')), QDir::toNativeSeparators(handedFrom),
                          nazwy.join(QLatin1Char('\n'))) +
                 QStringLiteral("\n\n") + leftOutAdvice(brakujace, nieskopiowane));
        };
        exchange::sendFromOwnFolder(this, path, doWyslania,
                                    QStringLiteral("Zlecenie %1-%2 nie zostało wysłane").arg(numer, rok),
                                    byHand(QStringLiteral("wysłać"), doRecznego, folder), sayLeftOut);
    } else {
        QString reason;
        if (!platform::CopyFile(pakiet, Cel, false, &reason, work))
            warn(QStringLiteral("Nie można zapisać zlecenia %1-%2 do pliku %3:\n%4").arg(numer, rok, Cel, reason));
        platform::DeleteFile(pakiet);
    }
}

// "Wyślij zlecenie pocztą".
void TRepertoriumTlumacza::WyslijZlecenieClick() {
    if (QZlecenia->RecordCount() < 1) return;
    WysylkaZlecenia(QZlecenia->FieldByName(QStringLiteral("Id_Zlecenie")).AsInteger(), QStringLiteral("0"));
}

// "Zapisz zlecenie do pliku".
void TRepertoriumTlumacza::ZapiszZlecenieDoPlikuClick() {
    if (QZlecenia->RecordCount() < 1) return;
    SavePlik.DefaultExt = QStringLiteral("tvk");
    SavePlik.Filter = QStringLiteral("Travenko (*.tvk)|*.tvk");
    if (!SavePlik.Execute()) return;
    WysylkaZlecenia(QZlecenia->FieldByName(QStringLiteral("Id_Zlecenie")).AsInteger(), SavePlik.FileName);
}

// "Wczytaj zlecenie z pliku": nothing is read in.
void TRepertoriumTlumacza::WczytajZlecenieZPlikuClick() {}

// "Wyślij dokument": the current register entry's document to the mail tool.
void TRepertoriumTlumacza::WyslijDokumentClick() {
    if (System->currentWidget() != Repertorium || QRepertorium->RecordCount() < 1) return;
    // An entry without a document, or one whose document has not been made yet, is said.
    if (!DokumentWpisuDostepny(QStringLiteral("wysłać"))) return;
    // 1.
    const QString path = orders::programPath();
    const QString zrodlo = orders::dokumentWpisu(path, QRepertorium->FieldByName(QStringLiteral("numer")).AsString(),
                                                 QRepertorium->FieldByName(QStringLiteral("rok")).AsString());
    const QString dokument = platform::ExtractFileName(zrodlo);
    // 2. The copy is made in the program's working folder, and handed on from a folder of its
    // own once whole (exchange::sendFromOwnFolder); one that cannot be made (the document not
    // there, unreadable) is said, and nothing is handed on.
    const QString work = orders::workingFolder();
    // One that is not there may never have been made (no template to make it from), or may have
    // been moved: both are said.
    const QString problem = copyForMail(zrodlo, work);
    if (!problem.isEmpty()) {
        const bool brak = !QFileInfo::exists(zrodlo);
        const QString bezSzablonu =
            brak ? BrakSzablonuWpisu(QRepertorium->FieldByName(QStringLiteral("id_repertorium")).AsInteger())
                 : QString();
        warn(QStringLiteral("Dokument %1 nie został wysłany: %2%3.\n\n%4")
                 .arg(dokument, problem, bezSzablonu.isEmpty() ? QString() : QStringLiteral("; ") + bezSzablonu,
                      brak ? leftOutAdvice({dokument}, {}) : leftOutAdvice({}, {dokument})));
        return;
    }
    // 3.
    exchange::sendFromOwnFolder(
        this, path, {work + dokument}, QStringLiteral("Dokument %1 nie został wysłany").arg(dokument),
        QStringLiteral("Możesz wysłać ręcznie dokument:\n%1").arg(QDir::toNativeSeparators(zrodlo)));
}
