#pragma once

// Makes the search windows known to the window registry by name.
void registerSearchForms();
