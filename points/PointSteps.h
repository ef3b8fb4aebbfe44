#pragma once

#include <QStringList>

// The main window's point tables: the point lists, and the previous and
// next point across the meridians. Form1's handlers call these.

// "▼" (Command23): the next point, across a meridian's end.
void nextPoint();
// "▲" (Command22): the previous point.
void previousPoint();
// "経穴選択" (Command24): shows the current meridian's point list.
void showPointList();
// A pick in the point list of `meridian` (Combo2 … Combo15), item `index` (0-based).
void pickFromPointList(int meridian, int index);
// The items of a meridian's point list (the point names in record order).
QStringList pointListItems(int meridian);
