#pragma once
// The attachments window: the files of the current order's folder Data/<year>/Z-<number>-<year>/
// listed by name, added (a file of the same name replaced), removed, opened through the shell
// and copied elsewhere. It is not modal and stays on top, so the user keeps working in the
// lists; while it shows, the main window keeps it on the order of the current row.
#include <QDialog>
#include "platform/Messages.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class TZalaczniki : public QDialog {
    Q_OBJECT
public:
    explicit TZalaczniki(QWidget* parent = nullptr);
    ~TZalaczniki() override;

    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Numer = nullptr;  // the order's number, "-" and its year
    QLabel* Data = nullptr;   // the order's date of acceptance
    QLabel* Klient = nullptr; // the client's name
    QTreeWidget* LV = nullptr;
    QPushButton* PUsun = nullptr;
    QPushButton* PZapisz = nullptr;
    QPushButton* PPokaz = nullptr;
    QPushButton* PDodaj = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Zamknij"
    platform::TOpenDialog Open;
    platform::TSaveDialog Save;

    // Empties the list and lists the files that match `mask` (a folder and a file pattern),
    // neither folders nor hidden nor system files.
    Q_INVOKABLE void WyswietlTEMP(const QString& mask);

    void PDodajClick();
    void PUsunClick();
    void PPokazClick();
    void PZapiszClick();
    void SpeedButton1Click();
    void LVEnter();
    void LVExit();
    void LVSelectItem();

    // The folder of the order of the active page's current row (no trailing "/"): the order
    // list's on the page "Zlecenia", the register list's on the page "Repertorium"; "" on any
    // other page and while that list has no rows.
    static QString FolderZlecenia();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString selectedName() const;
    bool m_placed = false;
};

extern TZalaczniki* Zalaczniki;
