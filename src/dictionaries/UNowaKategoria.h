#pragma once
#include <QDialog>

class QLabel;

// The window "Nowa kategoria".
class TNowaKategoriaDokumentu : public QDialog {
    Q_OBJECT
public:
    explicit TNowaKategoriaDokumentu(QWidget* parent = nullptr);
    ~TNowaKategoriaDokumentu() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TNowaKategoriaDokumentu* NowaKategoriaDokumentu;
