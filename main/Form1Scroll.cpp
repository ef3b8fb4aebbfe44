#include "main/Form1.h"

#include "main/MeridianViews.h"
#include "platform/Twips.h"

#include <algorithm>

// Scrolling the big map by its buttons and click areas.
namespace {

// Where the click areas belong when other code has scrolled the map to one
// of these positions: the map's Top (twips) and Image1's Top (pixels).
struct AlignRow {
    double mapTop;
    double clickTop;
};
constexpr AlignRow kAlignRows[] = {
    {0, 0},        {-2220, 150},   {-4440, 300},   {-6660, 450},    {-8880, 600},
    {-11100, 750}, {-13320, 900},  {-14740, 985},  {-15500, 1000},
};

// Steps and limits of a map kind: the map's step (twips) and lowest Top,
// the click areas' step (pixels) and Image1's highest Top.
struct ScrollScale {
    double mapStep;
    double mapBottom;
    double areaStep;
    double areaBottom;
};
constexpr ScrollScale kFlowMaps = {1500, -6800, 100, 455};
constexpr ScrollScale kPointMaps = {2220, -15500, 150, 1000};

} // namespace

// One step: up (+1) shows a higher part of the map, down (-1) a lower one.
// The map and each click area are limited on their own.
static void step(Form1 &f, const ScrollScale &scale, int direction)
{
    const double top = f.mapTop() + direction * scale.mapStep;
    f.setMapTop(direction > 0 ? std::min(top, 0.0) : std::max(top, scale.mapBottom));
    const double image1 = f.clickAreaTop() - direction * scale.areaStep;
    const double image2 = f.picture(QStringLiteral("Image2"))->top() / plat::kTwipsPerPixel - direction * scale.areaStep;
    if (direction > 0)
        f.setClickAreas(std::max(image1, 0.0), std::max(image2, kClickAreaGap));
    else
        f.setClickAreas(std::min(image1, scale.areaBottom), std::min(image2, scale.areaBottom + kClickAreaGap));
}

void Form1::Command4_Click() { step(*this, ps == 1 ? kFlowMaps : kPointMaps, +1); }
void Form1::Image1_Click() { Command4_Click(); }
void Form1::Command30_Click() { step(*this, kPointMaps, +1); }
void Form1::Command3_Click() { step(*this, ps == 1 ? kFlowMaps : kPointMaps, -1); }
void Form1::Image2_Click() { Command3_Click(); }
void Form1::Command29_Click() { step(*this, kPointMaps, -1); }

void Form1::Command5_Click()
{
    setMapTop(0);
    setClickAreas(0, kClickAreaGap);
}

void Form1::Command31_Click() { Command5_Click(); }

void Form1::Command2_Click()
{
    setMapTop(-6800);
    setClickAreas(450, 803);
}

void Form1::Command28_Click()
{
    setMapTop(-15500);
    setClickAreas(1035, 1388);
}

void Form1::Timer4_Timer()
{
    const double top = mapTop();
    for (const AlignRow &row : kAlignRows) {
        if (top == row.mapTop) {
            setClickAreas(row.clickTop, row.clickTop + kClickAreaGap);
            return;
        }
    }
}
