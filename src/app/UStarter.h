#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;

// The splash window shown while the program creates its windows.
class TStarter : public QDialog {
    Q_OBJECT
public:
    explicit TStarter(QWidget* parent = nullptr);
    ~TStarter() override;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Modul = nullptr;
    QProgressBar* PB = nullptr;
    // Advances PB by one step and repaints at once.
    void StepIt();
};

extern TStarter* Starter;
