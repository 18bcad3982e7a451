#pragma once
#include <QDialog>

class QLabel;

// The window "Dodaj dokument".
class TDokumentDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TDokumentDodaj(QWidget* parent = nullptr);
    ~TDokumentDodaj() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TDokumentDodaj* DokumentDodaj;
