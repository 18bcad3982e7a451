#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
namespace platform {
class TIniFile;
}

// The tips window "Podpowiedź": one tip of the tips file Info.txt of the program folder at a
// time. The file's section "Ustawienia" holds Numer (the tip shown last), Maks (the number of
// tips) and Niepokazuj; section "Info" holds the tips i1 .. i<Maks>.
class TShortInfo : public QDialog {
    Q_OBJECT
public:
    explicit TShortInfo(QWidget* parent = nullptr);
    ~TShortInfo() override;

    QLabel* Label = nullptr;
    QCheckBox* Niepokazuj = nullptr;
    QPushButton* Poprzednie = nullptr;
    QPushButton* Nastepne = nullptr;
    QPushButton* Zamknij = nullptr;
    QLabel* Odp = nullptr; // hidden result label: "0" preset by the caller, "1" confirmed
    // The number of the tip shown.
    int Tag = 0;

    void FormActivate();
    void NastepneClick();
    void PoprzednieClick();
    void NiepokazujClick();
    void ZamknijClick();

protected:
    // Each showing activates the window.
    void showEvent(QShowEvent* event) override;

private:
    // Stores Tag as Numer and shows its tip.
    void ShowTip(platform::TIniFile& file);
};

extern TShortInfo* ShortInfo;
