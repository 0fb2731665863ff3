#include "vek2_app.h"

wxIMPLEMENT_APP(vek2::Vek2App);
