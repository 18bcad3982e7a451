#pragma once
// The window "Zakres": the date range of the period button "od..do". Its answer is its Tag:
// 1 confirmed, 0 cancelled. The calendars keep their dates between showings.
#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;

class TZakresDat : public QDialog {
    Q_OBJECT
public:
    explicit TZakresDat(QWidget* parent = nullptr);
    ~TZakresDat() override;

    QCalendarWidget* MCOd = nullptr;
    QCalendarWidget* MCDo = nullptr;
    QPushButton* Anuluj = nullptr;
    QPushButton* OK = nullptr;
    QLabel* Odp = nullptr; // hidden result label of every dialog; this one answers by Tag

    void FormCreate();  // both calendars at today's date
    void FormShow();    // Tag := 0
    void OKClick();     // Tag := 1, close
    void AnulujClick(); // Tag := 0, close

protected:
    void showEvent(QShowEvent* event) override;
};

extern TZakresDat* ZakresDat;
