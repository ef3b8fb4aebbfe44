#include "points/PointSteps.h"

// Filled in with the point tables.
void nextPoint() {}
void previousPoint() {}
void showPointList() {}
void pickFromPointList(int, int) {}
QStringList pointListItems(int) { return {}; }
