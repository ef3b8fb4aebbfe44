#pragma once

// Makes each program's windows known to the registry by name. Each program
// registers only its own: caldrix's and fennick's Form1 and Form2 are not the
// main window's.
void registerEightVesselsForm(); // the main program and wendrel
void registerCaldrixForms();
void registerFennickForms();
