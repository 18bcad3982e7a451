#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The window "Nowa kategoria": the name of a new or renamed document category.
// Zapisz is enabled exactly while the name is not empty (blanks count as a name).
class TNowaKategoriaDokumentu : public QDialog {
    Q_OBJECT
public:
    explicit TNowaKategoriaDokumentu(QWidget* parent = nullptr);
    ~TNowaKategoriaDokumentu() override;

    QLineEdit* Kategoria = nullptr;
    QPushButton* Zapisz = nullptr;
    QPushButton* Anuluj = nullptr;
    QLabel* Odp = nullptr; // hidden result label: "0" preset by the caller, "1" confirmed

    void ZapiszClick();
    void AnulujClick();
    void KategoriaChange();
};

extern TNowaKategoriaDokumentu* NowaKategoriaDokumentu;
