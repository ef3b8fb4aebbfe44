#pragma once

class QApplication;

// Makes brenmoor's windows known by name.
void registerKeypointForms();

// brenmoor ends when its last visible window closes.
void quitWhenLastWindowCloses(QApplication &app);
