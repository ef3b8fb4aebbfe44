/*
 * Supplies the chart's non-label controls as a static Design table that design() returns to the
 * form base. It holds three captioned labels, the CLOSE button, Timer1 at 1000 ms, and the hidden
 * Combo1 and record panel (Picture125, Text1 to Text7) at the right edge. The panel's names match
 * kChartPanel in BackChart.cpp, which findrecord fills, and Combo1 is the box rowClick writes the
 * meridian name into.
 */
#include "keypoints/BackChart.h"

// The chart's controls other than its label pictures; the record panel is
// hidden and nothing shows it.
namespace {

using plat::Design;
using plat::Kind;

// Two font names shared by several entries; the full-width name is used exactly as written.
constexpr const char *kPGothic = "ＭＳ Ｐゴシック";
constexpr const char *kUiGothic = "MS UI Gothic";

// clang-format off
const Design kDesign[] = {
    {.kind = Kind::Label,     .name = "Label1",  .left = 360,  .top = 1920, .width = 2355, .height = 1665,
     .caption = "肺兪、心兪、肝兪、腎兪をクリックしてください。", .font = "游ゴシック", .fontSize = 15.75, .bold = true,
     .foreColor = 0x00FFFF},
    {.kind = Kind::Label,     .name = "Label3",  .left = 480,  .top = 1200, .width = 2115, .height = 585,
     .caption = "文字の上にポインター　⇒", .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = 0x0000C0},
    {.kind = Kind::Label,     .name = "Label2",  .left = 8520, .top = 6120, .width = 2745, .height = 1035,
     .caption = "DEMO", .font = kPGothic, .fontSize = 48, .foreColor = 0x00FFFF},
    {.kind = Kind::Button,    .name = "Command1", .left = 9000, .top = 8040, .width = 2160, .height = 585,
     .caption = "CLOSE"},
    {.kind = Kind::Timer,     .name = "Timer1",  .interval = 1000},
    {.kind = Kind::Combo,     .name = "Combo1",  .left = 10455, .top = 90,   .width = 2235, .height = 360,
     .visible = false, .font = kPGothic, .fontSize = 12},
    {.kind = Kind::Picture,   .name = "Picture125", .left = 10440, .top = 495, .width = 1530, .height = 495,
     .visible = false},
    {.kind = Kind::Text,      .name = "Text1",   .left = 10455, .top = 1050, .width = 2385, .height = 330,
     .visible = false, .font = kPGothic, .fontSize = 12},
    {.kind = Kind::TextMulti, .name = "Text6",   .left = 10455, .top = 1455, .width = 2715, .height = 645,
     .visible = false, .font = kUiGothic, .fontSize = 12},
    {.kind = Kind::TextMulti, .name = "Text3",   .left = 10440, .top = 2160, .width = 2715, .height = 645,
     .visible = false, .font = kUiGothic, .fontSize = 12},
    {.kind = Kind::TextMulti, .name = "Text5",   .left = 10455, .top = 2880, .width = 2715, .height = 645,
     .visible = false, .font = kUiGothic, .fontSize = 12},
    {.kind = Kind::TextMulti, .name = "Text4",   .left = 10455, .top = 3570, .width = 2715, .height = 645,
     .visible = false, .font = kUiGothic, .fontSize = 12},
    {.kind = Kind::TextMulti, .name = "Text7",   .left = 10455, .top = 4280, .width = 2715, .height = 4005,
     .visible = false, .font = kUiGothic, .fontSize = 12},
};
// clang-format on

} // namespace

// The array has static storage duration, so it outlives every caller of design().
plat::DesignTable BackChart::design() const
{
    return kDesign;
}
