// The display of the lists: cells, the document information panel, the list statistics.
#include "app/URepertorium.h"

void TRepertoriumTlumacza::BuildPanelInformacji() {}
