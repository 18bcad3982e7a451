// The lists of the main window: the period filter and the searches.
#include "app/URepertorium.h"

void TRepertoriumTlumacza::ROKClick() {
    if (Tag != 0) return;
}
