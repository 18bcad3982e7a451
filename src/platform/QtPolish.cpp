/*
 * Installs Qt's Polish translations together with a small translator backed by a table, which
 * supplies the texts those translations leave in English. It also provides a proxy model that
 * formats file sizes and dates with the Polish locale in Qt's non-native file dialog. The table
 * translator matches context and source text exactly and ignores disambiguation and plural count.
 * installQtTranslations does its work once, after a QCoreApplication exists, and later calls
 * return the first result.
 */
#include "platform/QtPolish.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace platform {

namespace {

// The texts of Qt's dialogs that qtbase_pl leaves in English: context, source text, Polish.
struct Missing {
    const char* context;
    const char* source;
    const char* polish;
};
const Missing kMissing[] = {
    {"QPrintSettingsOutput", "Pages", "Strony"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Drukowanie dwustronne"},
    {"QPrintSettingsOutput", "Off", "Wyłączone"},
    {"QPrintSettingsOutput", "Long side binding", "Wzdłuż dłuższej krawędzi"},
    {"QPrintSettingsOutput", "Short side binding", "Wzdłuż krótszej krawędzi"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Podaj strony lub zakresy oddzielone przecinkami. Zakres to dwie liczby połączone łącznikiem. Na przykład "
     "3,5-7,9 drukuje strony 3, 5, 6, 7 i 9."},
    {"QPrintPropertiesWidget", "Advanced", "Zaawansowane"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Niektóre opcje wykluczają się nawzajem. Popraw je."},
    {"QAbstractFileIconProvider", "Folder", "Folder"},
    {"QAbstractFileIconProvider", "Drive", "Napęd"},
};

class MissingTranslations : public QTranslator {
public:
    // An empty result for anything outside kMissing lets QCoreApplication ask the next translator,
    // here qtbase.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || !sourceText) return QString();
        for (const Missing& m : kMissing)
            if (std::strcmp(m.context, context) == 0 && std::strcmp(m.source, sourceText) == 0)
                return QString::fromUtf8(m.polish);
        return QString();
    }
    // The default isEmpty reports true for a translator with no loaded file, but this one answers
    // from its table.
    bool isEmpty() const override { return false; }
};

} // namespace

bool installQtTranslations() {
    // installTranslator keeps only a pointer, so these translators are static and outlive every
    // later lookup.
    static QTranslator qtbase;
    static MissingTranslations missing;
    static bool installed = false, loaded = false;
    // Without an application object, nothing is marked installed and false is returned, so a later
    // call still installs.
    if (installed || !QCoreApplication::instance()) return loaded;
    installed = true;
    loaded = qtbase.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) QCoreApplication::installTranslator(&qtbase);
    // Installed last, so asked first; what it does not know goes on to qtbase_pl.
    QCoreApplication::installTranslator(&missing);
    return loaded;
}

QVariant PolishFileListModel::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Only the display text of a QFileSystemModel source is rewritten; other roles, invalid
    // indexes and other sources pass through.
    if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // Columns 1 and 3 are size and date modified in QFileSystemModel's order; name and type keep
    // the source's text.
    switch (index.column()) {
        case 1: // size
            if (files->isDir(source)) return QString();
            return polish.formattedDataSize(files->size(source));
        case 3: // date modified
            return polish.toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
    }
}

void polishFileDialog(QFileDialog& dialog) {
    // Qt applies a proxy model only to its own dialog, so the native one is turned off.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new PolishFileListModel(&dialog));
}

} // namespace platform
