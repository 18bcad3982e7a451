#pragma once
// The window "Repertorium - Szukanie zaawansowane": the criteria of the register list and its
// search, the only place that writes the statement of the main window's QRepertorium.
#include "lists/USzukanieZaawansowane.h"

class TRepertoriumSZaawansowane : public TSzukanieZaawansowane {
    Q_OBJECT
public:
    explicit TRepertoriumSZaawansowane(QWidget* parent = nullptr);
    ~TRepertoriumSZaawansowane() override;

    // Copies the main window's period and the register page's radio buttons in, refills the
    // category and language-pair boxes.
    void FormShow();
    // Builds and opens the register list and closes the dialog; the register page's quick
    // filters and the main window's year and period buttons take the criteria used.
    void SzukajClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TRepertoriumSZaawansowane* RepertoriumSZaawansowane;
