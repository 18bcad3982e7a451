#pragma once
// The window "Zlecenie - Szukanie zaawansowane": the criteria of the order list and its search,
// the only place that writes the statement of the main window's QZlecenia.
#include "lists/USzukanieZaawansowane.h"

class TZlecenieSZaawansowane : public TSzukanieZaawansowane {
    Q_OBJECT
public:
    explicit TZlecenieSZaawansowane(QWidget* parent = nullptr);
    ~TZlecenieSZaawansowane() override;

    // Copies the main window's period and the orders page's radio buttons in, refills the
    // category and language-pair boxes.
    void FormShow();
    // Builds and opens the order list and closes the dialog; the orders page's quick filters
    // and the main window's period buttons (not its year) take the criteria used.
    void SzukajClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TZlecenieSZaawansowane* ZlecenieSZaawansowane;
