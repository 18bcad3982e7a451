#pragma once
// Qt's own dialogs in Polish, every word of them: Qt's translations (qtbase_pl, from the
// package qt6-translations-l10n) with the few texts that they leave in English, and the file
// dialog's sizes and dates in the Polish locale (Qt's file list writes them in the system's
// locale, which on an English desktop gives "bytes" and "16 Dec").
#include <QIdentityProxyModel>

class QFileDialog;

namespace platform {

// Loads and installs Qt's Polish translations and the program's own for what they leave out;
// false when qtbase_pl could not be loaded (the texts of the program's own table are still
// installed).
bool installQtTranslations();

// The file list of a QFileDialog with its size and date columns in the Polish locale.
class PolishFileListModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

// Qt's own file dialog (never a desktop's native one, which speaks the desktop's language)
// showing its file list through PolishFileListModel.
void polishFileDialog(QFileDialog& dialog);

} // namespace platform
