// The statistics page of the main window.
#include "app/URepertorium.h"

void TRepertoriumTlumacza::BuildStatisticsPage() {}
