#include "search/Registration.h"

void registerSearchForms() {}
