// The commands on the entries' documents: open and print the current entry's document, save a
// copy of it elsewhere, and the similar documents of the register page (open one, or use it in
// place of the current entry's document). The program never shows a document itself: the shell
// hands it to the desktop's application. An entry that has no document (an oral entry, a
// refusal) and a written entry whose document is missing are said by name when it is opened,
// printed or saved, and so is a similar document that is not there or an entry of the similar
// list that has none; a document that its command could not make is made first; a copy of a
// document that fails is said with its reason.
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/EntryFiles.h"
#include "orders/EntryPaths.h"
#include "orders/OrderDialogParts.h"
#include "orders/Settings.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"

namespace {

bool onRegisterPage(const TRepertoriumTlumacza* w) {
    const QWidget* page = w->System->currentWidget();
    return page && page->objectName() == QLatin1String("Repertorium");
}

// The similar documents can be used only while their list is open and holds rows.
bool hasSimilar(const TRepertoriumTlumacza* w) { return w->QInne->Active() && w->QInne->RecordCount() > 0; }

QString fieldText(const platform::TQuery* q, const char* name) {
    return q->FieldByName(QString::fromLatin1(name)).AsString();
}

// The document of the current row of `q`, read by the fields `numer` and `rok`.
QString documentOf(const platform::TQuery* q, const QString& path) {
    return orders::dokumentWpisu(path, fieldText(q, "numer"), fieldText(q, "rok"));
}

// Hands the document of the current row of `q` to the shell with its year folder as the
// working folder.
void handToShell(TRepertoriumTlumacza* w, const QString& verb, const platform::TQuery* q) {
    const QString path = orders::programPath();
    platform::Services::shell().ShellExecute(w, verb, documentOf(q, path), QString(),
                                             orders::folderRoku(path, fieldText(q, "rok")), platform::SW_SHOWNORMAL);
}

// One box with a warning.
void warn(const QString& text) {
    platform::Services::messages().MessageBox(text, platform::applicationTitle(),
                                              platform::MB_OK | platform::MB_ICONWARNING);
}

bool writtenEntry(const TRepertoriumTlumacza* w) {
    return w->QRepertorium->FieldByName(QStringLiteral("Rodzaj")).AsInteger() == 1;
}

// An entry of the current row of `q` that has no document (an oral entry or a refusal), said
// in one box naming it; `what` is what could not be done ("otworzyć dokumentu").
void noDocument(const platform::TQuery* q, const QString& what) {
    warn(QStringLiteral("Nie można %1: wpis %2/%3 nie ma dokumentu (wpisy tłumaczeń ustnych i odmów tłumaczenia nie "
                        "mają dokumentów).")
             .arg(what, fieldText(q, "numer"), fieldText(q, "rok")));
}

// A document that is not there (a recovery folder took it, a renumbering was cut short, its
// year folder went to an archive) is said in one box naming the file, and true is returned:
// nothing is handed to the shell or copied. It is the document of the current row of `q`,
// written entry `id`; `action` is what could not be done ("otworzyć dokumentu"), `instead` the
// other way out. When the entry's kind of translation has no template, the box adds that the
// document may never have been made for that reason; it may as well have been moved, so the
// advice to bring it back stays.
bool documentMissing(TRepertoriumTlumacza* w, const platform::TQuery* q, int id, const QString& action,
                     const QString& instead) {
    const QString file = documentOf(q, orders::programPath());
    if (QFileInfo(file).isFile()) return false;
    const QString noTemplate = w->BrakSzablonuWpisu(id);
    warn(QStringLiteral("Nie można %1 wpisu %2/%3: plik %4 nie istnieje%5.\n"
                        "Jeśli dokument przeniesiono (na przykład do folderu odzyskanych plików w Data/TEMP), "
                        "przywróć go pod tą nazwą albo %6.")
             .arg(action, fieldText(q, "numer"), fieldText(q, "rok"), QDir::toNativeSeparators(file),
                  noTemplate.isEmpty() ? QString() : QStringLiteral("; ") + noTemplate, instead));
    return true;
}

// The document of the current entry of the register list, said when the entry has none or it
// is missing: true, and nothing is handed on. `action` is what could not be done ("otworzyć").
bool entryDocumentMissing(TRepertoriumTlumacza* w, const QString& action) {
    return !w->DokumentWpisuDostepny(action) ||
           documentMissing(w, w->QRepertorium,
                           w->QRepertorium->FieldByName(QStringLiteral("id_repertorium")).AsInteger(),
                           action + QStringLiteral(" dokumentu"), QStringLiteral("wykorzystaj podobny dokument"));
}

// The written entry `id` of the current row of `q` whose document is not there: a document
// that its command could not make is made now, and while it still cannot be, that is said in
// one box naming the entry, why and when it will be made, and true is returned. `what` is what
// could not be done ("otworzyć dokumentu").
bool notMadeYetSaid(TRepertoriumTlumacza* w, const platform::TQuery* q, int id, const QString& what) {
    orders::DocumentNotMade problem;
    if (QFileInfo(documentOf(q, orders::programPath())).isFile() ||
        w->UtworzZapisanyDokument(id, &problem) != TRepertoriumTlumacza::ZapisanyDokument::Oczekuje)
        return false;
    warn(QStringLiteral("Nie można %1 wpisu %2/%3: %4\n\n%5: %6")
             .arg(what, fieldText(q, "numer"), fieldText(q, "rok"), orders::documentNotMadeYet(problem),
                  QDir::toNativeSeparators(problem.document), problem.reason));
    return true;
}

// The similar document of the current row of QInne, said when it is missing. The similar
// entries of an oral entry or a refusal are other oral entries and refusals (no category, no
// kind of translation), which have no document: that is said naming the entry. One that its
// command could not make is made first, as the entry's own document is.
bool similarDocumentMissing(TRepertoriumTlumacza* w, const QString& action) {
    const QString what = action + QStringLiteral(" podobnego dokumentu");
    if (!writtenEntry(w)) {
        noDocument(w->QInne, what);
        return true;
    }
    // The similar list does not show its entries' ids.
    platform::TQuery entry;
    entry.SQL.Add(QStringLiteral("SELECT Id_Repertorium FROM Repertorium WHERE Rodzaj=1 AND Numer=") +
                  data::sqlInt(w->QInne->FieldByName(QStringLiteral("Numer")).AsLargeInt()) +
                  QStringLiteral(" AND Rok=") + data::sqlInt(w->QInne->FieldByName(QStringLiteral("Rok")).AsInteger()));
    entry.Open();
    const int id = entry.FieldByName(QStringLiteral("Id_Repertorium")).AsInteger();
    entry.Close();
    return notMadeYetSaid(w, w->QInne, id, what) ||
           documentMissing(w, w->QInne, id, what, QStringLiteral("wybierz inny podobny dokument"));
}

} // namespace

QString TRepertoriumTlumacza::BrakSzablonuWpisu(int IdRepertorium) {
    platform::TQuery wpis;
    wpis.SQL.Add(QStringLiteral("SELECT Szablon, Id_Jezyk FROM Repertorium WHERE Id_Repertorium=") +
                 data::sqlInt(IdRepertorium));
    wpis.Open();
    const QString szablon = SzablonWpisu(wpis.FieldByName(QStringLiteral("Szablon")).AsString(),
                                         wpis.FieldByName(QStringLiteral("Id_Jezyk")).AsInteger());
    wpis.Close();
    if (platform::CheckFile(szablon) != platform::FileCheck::Missing) return QString();
    return QStringLiteral(
               "dla rodzaju tłumaczenia tego wpisu nie ma szablonu (plik %1 nie istnieje), więc dokumentu być może "
               "nie utworzono")
        .arg(QDir::toNativeSeparators(szablon));
}

bool TRepertoriumTlumacza::DokumentWpisuDostepny(const QString& Czynnosc) {
    if (QRepertorium->RecordCount() < 1) return false;
    if (!writtenEntry(this)) {
        noDocument(QRepertorium, Czynnosc + QStringLiteral(" dokumentu"));
        return false;
    }
    return !notMadeYetSaid(this, QRepertorium, QRepertorium->FieldByName(QStringLiteral("id_repertorium")).AsInteger(),
                           Czynnosc + QStringLiteral(" dokumentu"));
}

void TRepertoriumTlumacza::EdytujDokumentClick() {
    if (!onRegisterPage(this)) return;
    if (entryDocumentMissing(this, QStringLiteral("otworzyć"))) return;
    handToShell(this, QStringLiteral("open"), QRepertorium);
}

void TRepertoriumTlumacza::DrukujDokumentClick() {
    if (!onRegisterPage(this)) return;
    if (entryDocumentMissing(this, QStringLiteral("wydrukować"))) return;
    handToShell(this, QStringLiteral("print"), QRepertorium);
}

void TRepertoriumTlumacza::ZapiszDokumentJakoClick() {
    // 1 and 2. An entry that has no document, or whose document is not there, is said before a
    // name is asked.
    if (!onRegisterPage(this)) return;
    if (entryDocumentMissing(this, QStringLiteral("zapisać"))) return;
    const QString source = documentOf(QRepertorium, orders::programPath());
    // 3. The dialog asks before it overwrites a file.
    SaveDokument.DefaultExt = QStringLiteral("doc");
    SaveDokument.Filter = QStringLiteral("Dokument (*.doc)|*.doc");
    SaveDokument.FileName = fieldText(QRepertorium, "numer") + QStringLiteral("-") + fieldText(QRepertorium, "rok") +
                            QStringLiteral(".doc");
    SaveDokument.InitialDir = orders::folderSzablonow();
    // 4. A copy that cannot be made (a full disk, a read-only medium) is said with its reason;
    // it is written whole or not at all, so whatever stood at the chosen path stays as it was.
    if (!SaveDokument.Execute()) return;
    QString reason;
    if (!platform::CopyFile(source, SaveDokument.FileName, false, &reason))
        warn(QStringLiteral("Nie można zapisać kopii dokumentu wpisu %1/%2 w pliku %3:\n%4\n\nKopia nie została "
                            "zapisana.")
                 .arg(fieldText(QRepertorium, "numer"), fieldText(QRepertorium, "rok"),
                      QDir::toNativeSeparators(SaveDokument.FileName), reason));
}

void TRepertoriumTlumacza::Otw2Click() {
    if (!onRegisterPage(this) || !hasSimilar(this)) return;
    if (similarDocumentMissing(this, QStringLiteral("otworzyć"))) return;
    handToShell(this, QStringLiteral("open"), QInne);
}

void TRepertoriumTlumacza::GInneDblClick() { Otw2Click(); }

void TRepertoriumTlumacza::WykorzystajClick() {
    // 1 and 2.
    if (!onRegisterPage(this) || !hasSimilar(this)) return;
    const QString path = orders::programPath();
    const QString source = documentOf(QInne, path);
    const QString target = documentOf(QRepertorium, path);
    // A similar document that is not there is said before anything is asked, and so is the
    // entry's document open in a word processor (which would save it again over the copy).
    if (similarDocumentMissing(this, QStringLiteral("wykorzystać"))) return;
    if (orders::pokazUwage(orders::openDocumentsRefusal({target}, QStringLiteral("zastąpieniem dokumentu")))) return;
    // 3.
    if (platform::Services::messages().MessageBox(
            QStringLiteral("Wybrany dokument z repertorium zostanie zastąpiony podobnym dokumentem.\n"
                           "Cofnięcie operacji nie będzie możliwe.\nCzy zastąpić dokument?"),
            QStringLiteral("Zastępowanie dokumentu"),
            platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    // 4. A copy that fails (a full disk, a folder that cannot be written) is said with its
    // reason; the target is replaced whole or not at all.
    QString reason;
    if (!platform::CopyFile(source, target, false, &reason))
        warn(QStringLiteral("Nie można zastąpić dokumentu wpisu %1/%2 podobnym dokumentem %3:\n%4\n\nDokument %5 "
                            "pozostał bez zmian.")
                 .arg(fieldText(QRepertorium, "numer"), fieldText(QRepertorium, "rok"),
                      QDir::toNativeSeparators(source), reason, QDir::toNativeSeparators(target)));
}
