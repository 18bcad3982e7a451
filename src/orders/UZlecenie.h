#pragma once
// The order dialog: a written order put together while its placeholder order is open — the
// two dates, the client, the documents (register entries of the placeholder, written to the
// database the moment they are added, changed or removed, through the dialog's own statement
// runner) and the attachments staged in Data/TEMP/. It answers through `Odp`: "1" confirmed,
// "2" confirmed and to be sent at once, "0" cancelled; the order command does the rest.
// The placeholder order's id is the dialog's Tag.
#include <vector>
#include "orders/UOknoZlecenia.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "platform/Messages.h"

class QLineEdit;
class QPushButton;

class TZlecenie : public TOknoZleceniaZZalacznikami {
    Q_OBJECT
public:
    explicit TZlecenie(QWidget* parent = nullptr);
    ~TZlecenie() override;

    // documents
    platform::TDBGrid* DBGrid1 = nullptr;
    QPushButton* BDodaj = nullptr;
    QPushButton* BZmien = nullptr;
    QPushButton* BUsun = nullptr;
    // group "Podsumowanie"
    QLineEdit* Numer = nullptr;          // the order number, "-" and the year
    QLineEdit* Zalacznikow = nullptr;    // number of attachments
    QPushButton* SpeedButton7 = nullptr; // "Wprowadź zlecenie"
    QPushButton* SpeedButton8 = nullptr; // "Anuluj"

    platform::TQuery* ASK = nullptr;     // the placeholder order's documents
    platform::TUpdateSQL* SQL = nullptr; // the dialog's own statement runner
    std::vector<int> IdKategorii;        // ids behind the document dialog's boxes
    std::vector<int> IdJezykow;

    void BDodajClick();
    void BZmienClick();
    void BUsunClick();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void LVChange();

private:
    void buildControls();
    void reopenDocuments();
};

extern TZlecenie* Zlecenie;
