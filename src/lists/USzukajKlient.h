#pragma once
// The window "Klient - Szukanie zaawansowane": the criteria of the client list and its search,
// the only place that writes the statement of the main window's QKlient.
#include "lists/USzukanieZaawansowane.h"

class TKlientSZaawansowane : public TSzukanieZaawansowane {
    Q_OBJECT
public:
    explicit TKlientSZaawansowane(QWidget* parent = nullptr);
    ~TKlientSZaawansowane() override;

    // Refills the category and language-pair boxes; copies nothing from the main window.
    void FormShow();
    // Builds and opens the client list and closes the dialog; the clients page's quick
    // filters and the main window's period buttons (not its year) take the criteria used. The
    // period applies only while the setting ZawszePokazujKlientowZCalejBazy is off.
    void SzukajClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TKlientSZaawansowane* KlientSZaawansowane;
