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
// A pick in the point list of `meridian` (Combo2 … Combo15); the list's
// text decides the point, `index` is the item picked (0-based).
void pickFromPointList(int meridian, int index);
// The items of a meridian's point list (the point names in record order).
QStringList pointListItems(int meridian);

// The step procedures of one meridian group (1: meridians 1-3, 2: 4-6,
// 3: 7-8, 4: 9-12, 5: 13-14), as ▼ and ▲ run them in group order.
void C23_SARCE(int group);
void C22_SARCE(int group);
