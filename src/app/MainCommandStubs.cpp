// Commands whose work is not built yet: each does nothing. A command that is built is
// removed from here and defined in the source file of its subsystem.
#include "app/URepertorium.h"

// ledger integration: the handlers of its controls on the settings page
void TRepertoriumTlumacza::IntegracjaKPiRClick() {}
void TRepertoriumTlumacza::RodzajChange() {}

// orders
void TRepertoriumTlumacza::ZmieDaneZleceniaClick() {}
void TRepertoriumTlumacza::UsunZlecenieClick() {}
void TRepertoriumTlumacza::ZZaplaconeClick() {}
void TRepertoriumTlumacza::ZNieZaplaconeClick() {}
void TRepertoriumTlumacza::ZaplataClick() {}
void TRepertoriumTlumacza::EdytujDokumentClick() {}
void TRepertoriumTlumacza::DrukujDokumentClick() {}
void TRepertoriumTlumacza::Zamknijdokument1Click() {}
void TRepertoriumTlumacza::DrukujZakonczDokumentClick() {}
void TRepertoriumTlumacza::ZapiszDokumentJakoClick() {}
void TRepertoriumTlumacza::N31Click() {}
void TRepertoriumTlumacza::N32Click() {}
void TRepertoriumTlumacza::N33Click() {}
void TRepertoriumTlumacza::N34Click() {}
void TRepertoriumTlumacza::N35Click() {}
void TRepertoriumTlumacza::N36Click() {}
void TRepertoriumTlumacza::N37Click() {}
void TRepertoriumTlumacza::brak1Click() {}
void TRepertoriumTlumacza::ZmienDokumentWRepertoriumClick() {}
void TRepertoriumTlumacza::WykreslWpisClick() {}
void TRepertoriumTlumacza::UsunWpisClick() {}
void TRepertoriumTlumacza::Otw2Click() {}
void TRepertoriumTlumacza::WykorzystajClick() {}

// printouts and billing
void TRepertoriumTlumacza::RaportZlecenPokazClick() {}
void TRepertoriumTlumacza::RaportZlecenDrukujClick() {}
void TRepertoriumTlumacza::WystawFaktureClick() {}
void TRepertoriumTlumacza::WystawRachunekClick() {}

// exchange
void TRepertoriumTlumacza::WczytajZlecenieZPlikuClick() {}
void TRepertoriumTlumacza::ZapiszZlecenieDoPlikuClick() {}
void TRepertoriumTlumacza::WyslijZlecenieClick() {}
void TRepertoriumTlumacza::WyslijDokumentClick() {}
void TRepertoriumTlumacza::ZalacznikiZleceniaClick() {}
// Called by order entry when an order is confirmed with sending.
void TRepertoriumTlumacza::WysylkaZlecenia(int, const QString&) {}

