#include "vek2_app.h"

wxIMPLEMENT_APP(Vek2App);
