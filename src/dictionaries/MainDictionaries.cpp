// The dictionary pages of the main window: the translator's particulars and the settings grids.
#include "app/URepertorium.h"

void TRepertoriumTlumacza::BuildDictionaryPages() {}
