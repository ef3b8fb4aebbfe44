#include "windows/Registration.h"

void registerWindowForms() {}
