#pragma once
// The ledger integration: bills and invoices issued through the ledger program's invoicing
// module. The order's client is copied into the ledger database the first time, the order's
// items are written to the exchange file Dokument.TMP in the module's folder, the module is
// loaded from that folder (Bilvenor.so, by its full path), one of its four functions
// `extern "C" int f(int id, const char* exchangeFile)` is called (nonzero = success), and the
// number and id it wrote back into the exchange file are stored in the order. The module is
// unloaded again on every way out of the command.
#include <QFile>
#include <QString>
#include "platform/Database.h"

class TRepertoriumTlumacza;

namespace billing {

// HKEY_LOCAL_MACHINE\SOFTWARE\MorvenWare\Bilvenor: the value Path is the module's folder.
inline const QString kKluczModulu = QStringLiteral("SOFTWARE\\MorvenWare\\Bilvenor");
inline const QString kPlikModulu = QStringLiteral("Bilvenor.so");
inline const QString kPlikWymiany = QStringLiteral("Dokument.TMP");

// The step trace Log.txt of the invoice command: created anew, its texts written one after
// another without line breaks (Windows-1250), each on disk before the next step runs. Closed
// when the object goes.
class TLogKrokow {
public:
    explicit TLogKrokow(const QString& path);
    void Dopisz(const QString& text);

private:
    QFile m_file;
};

// Closes a query when the scope ends, however it ends (the item query is open only while it
// is used).
struct TZamknijZapytanie {
    platform::TQuery* q;
    ~TZamknijZapytanie() { q->Close(); }
};

// Issues the bill (faktura false) or the invoice of the current order of the order list
// through the module. `log` is the invoice's trace, nullptr for a bill.
void WystawPrzezModul(TRepertoriumTlumacza& w, bool faktura, TLogKrokow* log);

} // namespace billing
