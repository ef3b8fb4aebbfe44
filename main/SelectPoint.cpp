#include "main/SelectPoint.h"

// Filled in with the main window.
QString mapSourceFor(const SelectionRow &, int, PlaceholderKind) { return {}; }
void SelectPoint(const SelectionRow &, SelectVariant, PlaceholderKind, const QString &) {}
