// Commands whose work is not built yet: each does nothing. A command that is built is
// removed from here and defined in the source file of its subsystem.
#include "app/URepertorium.h"

// orders
void TRepertoriumTlumacza::FunkcjeNoweZlecenie1Click() {}
void TRepertoriumTlumacza::Nowezlecenietlumaczeniaustnego1Click() {}
void TRepertoriumTlumacza::Odmowat1Click() {}
void TRepertoriumTlumacza::DodajDokumentDoZleceniaClick() {}


