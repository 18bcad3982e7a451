#pragma once
// The first-run numbering dialog: before the first entry of the register it asks where the
// numbering starts and stores the answer as the numbering seed row of Repertorium (order 0, no
// kind), whose numbers the maxima of all later numbering include. OK is the user's only way
// out; an end that the system asks for ends it too, storing nothing (the next start asks again).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFirstTime : public QDialog {
    Q_OBJECT
public:
    explicit TFirstTime(QWidget* parent = nullptr);
    ~TFirstTime() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QRadioButton* RBNumer = nullptr; // both numbers given
    QLineEdit* NumerAll = nullptr;   // last running number given so far
    QLineEdit* Numer = nullptr;      // last number given this calendar year
    QLabel* LRok1 = nullptr;
    QRadioButton* RBNumer1 = nullptr; // only this year's number given
    QLineEdit* Numer1 = nullptr;
    QLabel* LRok2 = nullptr;
    QRadioButton* RBZero = nullptr; // numbering from zero
    QPushButton* OK = nullptr;
    QLabel* Odp = nullptr; // kept for the callers' convention; not read

    void FormShow();
    void RBNumerClick();
    void NumerChange();
    void RBNumer1Click();
    void Numer1Change();
    void RBZeroClick();
    void OKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void enableRule();
    bool m_stored = false; // set by OKClick: only then may the window close
};

extern TFirstTime* FirstTime;
