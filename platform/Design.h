#pragma once

#include <span>

// One row of a window's design: the control, its kind, caption and place.
// Windows keep their controls as tables of these rows.
namespace plat {

enum class Kind {
    Button,      // command button
    Label,
    Picture,     // picture box (white unless backColor says otherwise)
    Image,       // image control: transparent click area or plain picture
    Text,        // single-line text box
    TextMulti,   // multi-line text box with a vertical scroll bar
    Combo,       // list box with a text field
    Circle,      // shape: filled circle
    Rect,        // shape: rectangle
    Line,        // line from (left, top) to (width, height) read as x2, y2
    Frame,
    HScroll,
    Timer,       // interval in `interval`, enabled by `enabled`
    Web,         // web view
};

struct Design {
    Kind kind;
    const char *name;
    double left = 0, top = 0, width = 0, height = 0; // twips
    const char *caption = "";
    bool visible = true;
    const char *tooltip = "";
    const char *font = "";     // Windows font name; empty: the window's default
    double fontSize = 0;       // points
    bool bold = false;
    bool italic = false;
    long foreColor = -1;       // &H00BBGGRR&, -1 for the default
    long backColor = -1;
    const char *parent = "";   // a control to sit in (markers sit in the map)
    int interval = 0;          // timers
    bool enabled = true;       // timers start when enabled with an interval
    const char *items = "";    // list items separated by '|'
    const char *picture = "";  // "\pic\x.bmp", "#n" for resource n, ":/design/x.png" stored with the window
};

using DesignTable = std::span<const Design>;

} // namespace plat
