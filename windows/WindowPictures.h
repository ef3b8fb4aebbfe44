#pragma once

#include <span>

// The pictures stored with the secondary windows (":/design/..."), with
// the size each window expects; the generator draws them from this table.
namespace windows::pictures {

enum class Drawing { OrganClock, DoubleHourDial, GallbladderCourse, BookAdvert, SearchPage1, SearchPage2, SearchPage3 };

struct Picture {
    const char *name; // ":/design/<file>"
    int width;
    int height;
    Drawing drawing;
};

// clang-format off
inline constexpr Picture kOrganClock  {":/design/Form10_back.png", 700, 553, Drawing::OrganClock};
inline constexpr Picture kDial        {":/design/Form20_dial.png", 350, 500, Drawing::DoubleHourDial};
inline constexpr Picture kCourse      {":/design/Form20_course.png", 300, 533, Drawing::GallbladderCourse};
inline constexpr Picture kBookAdvert  {":/design/Form23_advert.png", 800, 600, Drawing::BookAdvert};
inline constexpr Picture kSearchPage1 {":/design/Form19_page1.jpg", 1100, 668, Drawing::SearchPage1};
inline constexpr Picture kSearchPage2 {":/design/Form19_page2.jpg", 1100, 666, Drawing::SearchPage2};
inline constexpr Picture kSearchPage3 {":/design/Form19_page3.jpg", 1100, 670, Drawing::SearchPage3};
// clang-format on

// The fixed hands of the two clocks (twips of the window's client area),
// from the pivot: the faces are drawn around it.
struct Hand {
    double x1, y1, x2, y2;
};
inline constexpr Hand kOrganHand{4935, 4005, 2670, 5145};
inline constexpr Hand kDialHand{2625, 3630, 2520, 4680};

inline constexpr Picture kAll[] = {kOrganClock, kDial, kCourse, kBookAdvert, kSearchPage1, kSearchPage2, kSearchPage3};
inline std::span<const Picture> all()
{
    return kAll;
}

} // namespace windows::pictures
