#pragma once

// Makes the editor and the secondary windows known to the registry by name.
void registerWindowForms();
