#pragma once

#include <QString>
#include <optional>

namespace plat {
class Form;
}

// One scroll of a reference picture window: the picture moves by its step
// and is held at its bound, then each click area moves by its own step and
// is held at its bound. Every bound is strict: a value equal to it stays.
namespace windows {

struct Bounded {
    double step;
    double bound; // a lower bound when the step is negative, else an upper one
};

// The value after one step, held at the bound.
inline double stepWithin(double value, const Bounded &b)
{
    value += b.step;
    if (b.step < 0 && value < b.bound)
        return b.bound;
    if (b.step > 0 && value > b.bound)
        return b.bound;
    return value;
}

struct ScrollRow {
    Bounded picture;
    std::optional<Bounded> image1; // pixels; none for a sideways scroll
    std::optional<Bounded> image2;
};

// Steps 3 and 4 of a scroll: Image1, then Image2, each by its own bounded
// step in pixels of the picture they lie in.
void moveAreas(plat::Form &form, const ScrollRow &row);

// A whole scroll of the form's picture box: down or up, or sideways for a row
// without click areas, its step and bound counted in units of so many twips;
// then the click areas.
void scrollPicture(plat::Form &form, const QString &picture, const ScrollRow &row, double twipsPerUnit = 1);

} // namespace windows
