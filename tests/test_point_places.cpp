/*
 * Gathers every place the program gives a meridian point and compares each with that point's
 * search place. searchPlaces picks one reference per (meridian, point): direct reading rows first,
 * then candidates, the first row seen winning. Later reading rows that offer the same point join
 * the compared places. differences then adds the point tables for the list, next and previous uses
 * and the Point hot spots of every region window, and turns each unequal scroll or marker 1
 * coordinate into a Difference. The two tests check that kDepartures and those differences match
 * one to one, values included.
 */
#include "data/MeridianTable.h"
#include "points/PointRows.h"
#include "regions/RegionTable.h"
#include "search/ReadingRow.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// One point stands in several tables: the point list and the two step
// tables, the kana search's rows and the region windows' click areas. Each
// place (map scroll, and marker 1 where both rows place it) is compared with
// the point's search place: its direct reading row, or else the first
// candidate row that offers it. Where the tables were drawn apart on
// purpose the difference is a listed departure; any other difference is a
// mistyped row.

namespace {

using points::TableUse;

// Which compared value differed: Scroll is the row's scroll top, Left and Top are marker 1's
// coordinates.
enum class Field { Scroll, Left, Top };

// Label used in failure messages for both tests.
const char *fieldName(Field field)
{
    switch (field) {
    case Field::Scroll:
        return "scroll";
    case Field::Left:
        return "marker 1 left";
    case Field::Top:
        return "marker 1 top";
    }
    // Reached only for a Field value outside the three named ones, since every enumerator returns
    // inside the switch.
    return "";
}

// A difference the tables keep on purpose: `table` holds `value` where the
// point's search place holds `search`.
struct Departure {
    const char *table; // "list", "next", "previous", "reading <kana>", "region <form> <area>"
    // Meridian number, in the 1 to data::kMeridianCount range that differences walks.
    int meridian;
    // Point number on that meridian, counted from 1.
    int point;
    Field field;
    // What the point's search place holds for `field`, the first value passed to the add lambda in
    // differences.
    double search;
    // What `table` holds for the same field; for example, the list row for meridian 1 point 3 has
    // Left 305 where the search place has 278.
    double value;
    // One of the reason constants below, kept beside the numbers for whoever reads the table.
    const char *why;
};

// Reasons, one per kind of departure.
constexpr const char *kBand = "the two tables scroll this point by different bands";
// Given to pairs that sit close together, such as 435 against 437 or 272 against 271.
constexpr const char *kPixel = "the two tables mark it a pixel or two apart";
constexpr const char *kOwnDrawing = "this table marks the point from a drawing of its own";
// Used only for meridian 11 points 35 and 36, whose Left values are mirrored: 351 against 364 for
// one and 364 against 351 for the other.
constexpr const char *kSwapped = "the search rows give 陽交 and 外丘 each other's left";
constexpr const char *kSideView = "an area of the side view marks the point on the side line";
constexpr const char *kListPlace = "the area takes the point list's place";
constexpr const char *kCandidatePlace = "the area takes the candidate row's place";
constexpr const char *kOwnArea = "the area marks the point where its own figure has it";

using enum Field;

// clang-format off
const Departure kDepartures[] = {
    {"list", 1, 3, Left, 278, 305, kOwnDrawing},
    {"list", 1, 4, Left, 272, 298, kOwnDrawing},
    {"list", 1, 4, Top, 435, 437, kPixel},
    {"list", 1, 6, Left, 190, 200, kOwnDrawing},
    {"list", 1, 6, Top, 620, 605, kOwnDrawing},
    {"list", 2, 11, Scroll, 0, -4440, kBand},
    {"list", 3, 6, Left, 440, 441, kPixel},
    {"list", 3, 6, Top, 166, 171, kOwnDrawing},
    {"list", 3, 10, Left, 465, 472, kOwnDrawing},
    {"list", 3, 10, Top, 247, 253, kOwnDrawing},
    {"list", 3, 11, Left, 461, 457, kOwnDrawing},
    {"list", 3, 12, Left, 424, 416, kOwnDrawing},
    {"list", 3, 12, Top, 272, 271, kPixel},
    {"list", 3, 13, Left, 421, 415, kOwnDrawing},
    {"list", 3, 13, Top, 291, 288, kOwnDrawing},
    {"list", 3, 14, Left, 418, 413, kOwnDrawing},
    {"list", 3, 14, Top, 308, 306, kPixel},
    {"list", 3, 15, Top, 339, 338, kPixel},
    {"list", 3, 16, Left, 402, 408, kOwnDrawing},
    {"list", 3, 16, Top, 373, 371, kPixel},
    {"list", 3, 17, Left, 394, 408, kOwnDrawing},
    {"list", 3, 17, Top, 414, 413, kPixel},
    {"list", 3, 18, Left, 397, 409, kOwnDrawing},
    {"list", 3, 18, Top, 445, 443, kPixel},
    {"list", 3, 19, Left, 463, 449, kOwnDrawing},
    {"list", 3, 19, Top, 482, 490, kOwnDrawing},
    {"list", 3, 20, Left, 463, 449, kOwnDrawing},
    {"list", 3, 20, Top, 506, 511, kOwnDrawing},
    {"list", 3, 21, Left, 463, 449, kOwnDrawing},
    {"list", 3, 21, Top, 529, 532, kOwnDrawing},
    {"list", 3, 22, Left, 463, 449, kOwnDrawing},
    {"list", 3, 22, Top, 553, 557, kOwnDrawing},
    {"list", 3, 23, Left, 463, 449, kOwnDrawing},
    {"list", 3, 23, Top, 578, 579, kPixel},
    {"list", 3, 24, Left, 463, 449, kOwnDrawing},
    {"list", 3, 25, Left, 463, 449, kOwnDrawing},
    {"list", 3, 25, Top, 625, 624, kPixel},
    {"list", 3, 26, Left, 463, 449, kOwnDrawing},
    {"list", 3, 26, Top, 654, 653, kPixel},
    {"list", 3, 27, Left, 463, 449, kOwnDrawing},
    {"list", 3, 27, Top, 680, 682, kPixel},
    {"list", 3, 28, Left, 463, 449, kOwnDrawing},
    {"list", 3, 28, Top, 707, 709, kPixel},
    {"list", 3, 29, Left, 463, 449, kOwnDrawing},
    {"list", 3, 29, Top, 735, 738, kOwnDrawing},
    {"list", 3, 30, Left, 467, 449, kOwnDrawing},
    {"list", 3, 31, Top, 757, 777, kOwnDrawing},
    {"list", 3, 32, Top, 995, 1003, kOwnDrawing},
    {"list", 3, 33, Left, 371, 376, kOwnDrawing},
    {"list", 3, 33, Top, 1068, 1065, kOwnDrawing},
    {"list", 3, 34, Left, 371, 376, kOwnDrawing},
    {"list", 3, 34, Top, 1093, 1087, kOwnDrawing},
    {"list", 3, 35, Scroll, -8880, -14740, kBand},
    {"list", 3, 35, Left, 393, 380, kOwnDrawing},
    {"list", 3, 35, Top, 1185, 1184, kPixel},
    {"list", 3, 42, Left, 379, 386, kOwnDrawing},
    {"list", 3, 42, Top, 1540, 1530, kOwnDrawing},
    {"list", 7, 33, Scroll, -8880, -4440, kBand},
    {"list", 7, 48, Scroll, 0, -2220, kBand},
    {"list", 7, 63, Left, 383, 380, kOwnDrawing},
    {"list", 7, 63, Top, 1539, 1541, kPixel},
    {"list", 8, 2, Left, 122, 123, kPixel},
    {"list", 8, 2, Top, 1535, 1536, kPixel},
    {"list", 8, 3, Left, 152, 154, kPixel},
    {"list", 8, 3, Top, 1491, 1497, kOwnDrawing},
    {"list", 8, 4, Left, 155, 157, kPixel},
    {"list", 8, 4, Top, 1501, 1507, kOwnDrawing},
    {"list", 8, 5, Left, 136, 144, kOwnDrawing},
    {"list", 8, 5, Top, 1518, 1519, kPixel},
    {"list", 8, 6, Top, 1536, 1529, kOwnDrawing},
    {"list", 8, 7, Left, 157, 156, kPixel},
    {"list", 8, 7, Top, 1449, 1454, kOwnDrawing},
    {"list", 8, 8, Top, 1449, 1454, kOwnDrawing},
    {"list", 8, 9, Left, 156, 159, kOwnDrawing},
    {"list", 8, 9, Top, 1391, 1373, kOwnDrawing},
    {"list", 8, 22, Scroll, -2220, 0, kBand},
    {"list", 8, 23, Scroll, -2220, 0, kBand},
    {"list", 8, 24, Scroll, -2220, 0, kBand},
    {"list", 8, 25, Scroll, -2220, 0, kBand},
    {"list", 8, 26, Scroll, -2220, 0, kBand},
    {"list", 8, 27, Scroll, -2220, 0, kBand},
    {"list", 10, 10, Scroll, -4440, -2220, kBand},
    {"list", 11, 7, Left, 412, 406, kOwnDrawing},
    {"list", 11, 7, Top, 116, 119, kOwnDrawing},
    {"list", 11, 8, Left, 393, 394, kPixel},
    {"list", 11, 8, Top, 99, 93, kOwnDrawing},
    {"list", 11, 12, Left, 376, 369, kOwnDrawing},
    {"list", 11, 16, Left, 454, 439, kOwnDrawing},
    {"list", 11, 16, Top, 52, 45, kOwnDrawing},
    {"list", 11, 17, Left, 439, 402, kOwnDrawing},
    {"list", 11, 17, Top, 45, 42, kOwnDrawing},
    {"list", 11, 18, Left, 402, 360, kOwnDrawing},
    {"list", 11, 18, Top, 42, 68, kOwnDrawing},
    {"list", 11, 20, Left, 354, 357, kOwnDrawing},
    {"list", 11, 20, Top, 160, 172, kOwnDrawing},
    {"list", 11, 22, Left, 375, 372, kOwnDrawing},
    {"list", 11, 22, Top, 401, 404, kOwnDrawing},
    {"list", 11, 23, Left, 400, 401, kPixel},
    {"list", 11, 23, Top, 411, 409, kPixel},
    {"list", 11, 24, Left, 471, 481, kOwnDrawing},
    {"list", 11, 24, Top, 520, 530, kOwnDrawing},
    {"list", 11, 25, Left, 363, 357, kOwnDrawing},
    {"list", 11, 25, Top, 582, 598, kOwnDrawing},
    {"list", 11, 26, Left, 397, 395, kPixel},
    {"list", 11, 26, Top, 610, 612, kPixel},
    {"list", 11, 27, Left, 452, 449, kOwnDrawing},
    {"list", 11, 27, Top, 707, 689, kOwnDrawing},
    {"list", 11, 28, Left, 454, 451, kOwnDrawing},
    {"list", 11, 28, Top, 719, 702, kOwnDrawing},
    {"list", 11, 29, Left, 412, 424, kOwnDrawing},
    {"list", 11, 29, Top, 738, 728, kOwnDrawing},
    {"list", 11, 30, Left, 341, 384, kOwnDrawing},
    {"list", 11, 30, Top, 769, 749, kOwnDrawing},
    {"list", 11, 31, Top, 968, 948, kOwnDrawing},
    {"list", 11, 32, Top, 1014, 1016, kPixel},
    {"list", 11, 34, Left, 369, 367, kPixel},
    {"list", 11, 34, Top, 1201, 1216, kOwnDrawing},
    {"list", 11, 35, Left, 351, 364, kSwapped},
    {"list", 11, 36, Left, 364, 351, kSwapped},
    {"list", 14, 23, Top, 238, 246, kOwnDrawing},
    {"next", 1, 1, Left, 369, 368, kPixel},
    {"next", 1, 8, Left, 139, 138, kPixel},
    {"next", 2, 4, Left, 114, 110, kOwnDrawing},
    {"next", 2, 4, Top, 779, 776, kOwnDrawing},
    {"next", 2, 6, Left, 157, 153, kOwnDrawing},
    {"next", 2, 6, Top, 672, 682, kOwnDrawing},
    {"next", 2, 7, Left, 172, 166, kOwnDrawing},
    {"next", 2, 7, Top, 627, 645, kOwnDrawing},
    {"next", 2, 8, Left, 179, 184, kOwnDrawing},
    {"next", 2, 8, Top, 606, 590, kOwnDrawing},
    {"next", 2, 9, Left, 185, 190, kOwnDrawing},
    {"next", 2, 9, Top, 586, 573, kOwnDrawing},
    {"next", 2, 10, Left, 193, 197, kOwnDrawing},
    {"next", 2, 10, Top, 565, 554, kOwnDrawing},
    {"next", 2, 11, Scroll, 0, -4440, kBand},
    {"next", 2, 18, Left, 462, 456, kOwnDrawing},
    {"next", 2, 18, Top, 230, 224, kOwnDrawing},
    {"next", 2, 20, Top, 155, 153, kPixel},
    {"next", 3, 6, Left, 440, 441, kPixel},
    {"next", 3, 6, Top, 166, 171, kOwnDrawing},
    {"next", 3, 10, Left, 465, 472, kOwnDrawing},
    {"next", 3, 10, Top, 247, 253, kOwnDrawing},
    {"next", 3, 11, Left, 461, 457, kOwnDrawing},
    {"next", 3, 12, Left, 424, 416, kOwnDrawing},
    {"next", 3, 12, Top, 272, 271, kPixel},
    {"next", 3, 13, Left, 421, 415, kOwnDrawing},
    {"next", 3, 13, Top, 291, 288, kOwnDrawing},
    {"next", 3, 14, Left, 418, 413, kOwnDrawing},
    {"next", 3, 14, Top, 308, 306, kPixel},
    {"next", 3, 15, Top, 339, 338, kPixel},
    {"next", 3, 16, Left, 402, 408, kOwnDrawing},
    {"next", 3, 16, Top, 373, 371, kPixel},
    {"next", 3, 17, Left, 394, 408, kOwnDrawing},
    {"next", 3, 17, Top, 414, 413, kPixel},
    {"next", 3, 18, Left, 397, 409, kOwnDrawing},
    {"next", 3, 18, Top, 445, 443, kPixel},
    {"next", 3, 19, Left, 463, 449, kOwnDrawing},
    {"next", 3, 19, Top, 482, 490, kOwnDrawing},
    {"next", 3, 20, Left, 463, 449, kOwnDrawing},
    {"next", 3, 20, Top, 506, 511, kOwnDrawing},
    {"next", 3, 21, Left, 463, 449, kOwnDrawing},
    {"next", 3, 21, Top, 529, 532, kOwnDrawing},
    {"next", 3, 22, Left, 463, 449, kOwnDrawing},
    {"next", 3, 22, Top, 553, 557, kOwnDrawing},
    {"next", 3, 23, Left, 463, 449, kOwnDrawing},
    {"next", 3, 23, Top, 578, 579, kPixel},
    {"next", 3, 24, Left, 463, 449, kOwnDrawing},
    {"next", 3, 25, Left, 463, 449, kOwnDrawing},
    {"next", 3, 25, Top, 625, 624, kPixel},
    {"next", 3, 26, Left, 463, 449, kOwnDrawing},
    {"next", 3, 26, Top, 654, 653, kPixel},
    {"next", 3, 27, Left, 463, 449, kOwnDrawing},
    {"next", 3, 27, Top, 680, 682, kPixel},
    {"next", 3, 28, Left, 463, 449, kOwnDrawing},
    {"next", 3, 28, Top, 707, 709, kPixel},
    {"next", 3, 29, Left, 463, 449, kOwnDrawing},
    {"next", 3, 29, Top, 735, 738, kOwnDrawing},
    {"next", 3, 30, Left, 467, 449, kOwnDrawing},
    {"next", 3, 31, Top, 757, 777, kOwnDrawing},
    {"next", 3, 32, Top, 995, 1003, kOwnDrawing},
    {"next", 3, 33, Left, 371, 376, kOwnDrawing},
    {"next", 3, 33, Top, 1068, 1065, kOwnDrawing},
    {"next", 3, 34, Left, 371, 376, kOwnDrawing},
    {"next", 3, 34, Top, 1093, 1087, kOwnDrawing},
    {"next", 3, 35, Scroll, -8880, -14740, kBand},
    {"next", 3, 35, Left, 393, 380, kOwnDrawing},
    {"next", 3, 35, Top, 1185, 1184, kPixel},
    {"next", 3, 42, Left, 379, 386, kOwnDrawing},
    {"next", 3, 42, Top, 1540, 1530, kOwnDrawing},
    {"next", 7, 33, Scroll, -8880, -4440, kBand},
    {"next", 7, 48, Scroll, 0, -2220, kBand},
    {"next", 7, 64, Left, 367, 366, kPixel},
    {"next", 8, 22, Scroll, -2220, 0, kBand},
    {"next", 8, 23, Scroll, -2220, 0, kBand},
    {"next", 8, 24, Scroll, -2220, 0, kBand},
    {"next", 8, 25, Scroll, -2220, 0, kBand},
    {"next", 8, 26, Scroll, -2220, 0, kBand},
    {"next", 8, 27, Scroll, -2220, 0, kBand},
    {"next", 10, 10, Scroll, -4440, -2220, kBand},
    {"previous", 2, 11, Scroll, 0, -4440, kBand},
    {"previous", 3, 35, Scroll, -8880, -14740, kBand},
    {"previous", 7, 33, Scroll, -8880, -4440, kBand},
    {"previous", 7, 48, Scroll, 0, -2220, kBand},
    {"previous", 7, 64, Left, 367, 366, kPixel},
    {"previous", 8, 22, Scroll, -2220, 0, kBand},
    {"previous", 8, 23, Scroll, -2220, 0, kBand},
    {"previous", 8, 24, Scroll, -2220, 0, kBand},
    {"previous", 8, 25, Scroll, -2220, 0, kBand},
    {"previous", 8, 26, Scroll, -2220, 0, kBand},
    {"previous", 8, 27, Scroll, -2220, 0, kBand},
    {"previous", 10, 10, Scroll, -4440, -2220, kBand},
    {"previous", 11, 43, Left, 450, 449, kPixel},
    {"reading てんよう", 10, 16, Top, 167, 166, kPixel},
    {"region Form1001 Image182", 6, 16, Left, 527, 516, kOwnArea},
    {"region Form1001 Image182", 6, 16, Top, 208, 213, kOwnArea},
    {"region Form1001 Image183", 6, 16, Left, 527, 516, kOwnArea},
    {"region Form1001 Image183", 6, 16, Top, 208, 213, kOwnArea},
    {"region Form1001 Image179", 7, 4, Left, 309, 302, kSideView},
    {"region Form1001 Image118", 7, 6, Left, 309, 302, kSideView},
    {"region Form1001 Image114", 7, 7, Left, 309, 302, kSideView},
    {"region Form1001 Image89", 10, 16, Top, 167, 166, kCandidatePlace},
    {"region Form1001 Image119", 11, 20, Left, 354, 357, kListPlace},
    {"region Form1001 Image119", 11, 20, Top, 160, 172, kListPlace},
    {"region Form1001 Image58", 14, 21, Top, 320, 316, kOwnArea},
    {"region Form1002 Image124", 8, 15, Top, 658, 687, kOwnArea},
    {"region Form1002 Image80", 9, 2, Left, 332, 318, kOwnArea},
    {"region Form1002 Image80", 9, 2, Top, 409, 404, kOwnArea},
    {"region Form1002 Image178", 9, 2, Left, 332, 318, kOwnArea},
    {"region Form1002 Image178", 9, 2, Top, 409, 404, kOwnArea},
    {"region Form1002 Image20", 14, 21, Top, 320, 316, kOwnArea},
    {"region Form1004 Image37", 8, 3, Left, 152, 154, kListPlace},
    {"region Form1004 Image37", 8, 3, Top, 1491, 1497, kListPlace},
    {"region Form1004 Image16", 11, 35, Left, 351, 364, kSwapped},
    {"region Form1004 Image46", 11, 35, Left, 351, 364, kSwapped},
    {"region Form1004 Image17", 11, 36, Left, 364, 351, kSwapped},
    {"region Form1004 Image47", 11, 36, Left, 364, 351, kSwapped},
    {"region Form1007 Image158", 7, 4, Left, 309, 302, kSideView},
    {"region Form1007 Image115", 7, 6, Left, 309, 302, kSideView},
    {"region Form1007 Image114", 7, 7, Left, 309, 302, kSideView},
    {"region Form1007 Image88", 10, 16, Top, 167, 166, kCandidatePlace},
    {"region Form1007 Image25", 11, 20, Left, 354, 357, kListPlace},
    {"region Form1007 Image25", 11, 20, Top, 160, 172, kListPlace},
    {"region Form1007 Image26", 11, 20, Left, 354, 357, kListPlace},
    {"region Form1007 Image26", 11, 20, Top, 160, 172, kListPlace},
    {"region Form1007 Image119", 11, 20, Left, 354, 357, kListPlace},
    {"region Form1007 Image119", 11, 20, Top, 160, 172, kListPlace},
    {"region Form1007 Image155", 11, 20, Left, 354, 357, kListPlace},
    {"region Form1007 Image155", 11, 20, Top, 160, 172, kListPlace},
    {"region Form1007 Image156", 11, 20, Left, 354, 357, kListPlace},
    {"region Form1007 Image156", 11, 20, Top, 160, 172, kListPlace},
};
// clang-format on

struct Place {
    // Label matched against Departure::table: "list", "next", "previous", "reading " plus the
    // kana, or "region " plus the form and area names.
    std::string table;
    int meridian = 0;
    int point = 0;
    // Empty when the table gives the point no scroll; differences reports that as a failure and
    // skips the point's markers as well.
    std::optional<double> scroll;
    // Marker 1 only, taken from marker[0]; the coordinates are compared only when both this cell
    // and the search place's cell have state MarkerCell::Place.
    MarkerCell marker;
};

// One field on which a place disagrees with its search place; searchTable names the reading row
// the value was taken from, for the failure message.
struct Difference {
    std::string table;
    std::string searchTable;
    int meridian;
    int point;
    Field field;
    double search;
    double value;
};

// Gives the same labels kDepartures uses; any use that is neither List nor Next is named
// "previous".
std::string useName(TableUse use)
{
    return use == TableUse::List ? "list" : use == TableUse::Next ? "next" : "previous";
}

// Builds a Place from a search or hot spot row, taking location.scroll_top as the scroll and the
// first marker cell as marker 1.
Place selectionPlace(std::string table, const SelectionRow &row)
{
    return {std::move(table), row.meridian, row.point, row.location.scroll_top, row.location.marker[0]};
}

// Search places by (meridian, point): direct rows first, then candidates,
// each in search order.
std::map<std::pair<int, int>, Place> searchPlaces(std::vector<Place> &others)
{
    // Keyed by (meridian, point), so each point has at most one search place.
    std::map<std::pair<int, int>, Place> places;
    // Two full passes over the reading rows, so a direct row claims a point before any candidate
    // row can, wherever the two sit in readingRows.
    for (bool direct : {true, false}) {
        for (const search::ReadingRow &row : search::readingRows()) {
            if (row.isDirect() != direct)
                continue;
            for (int i = 0; i < row.count; ++i) {
                Place place = selectionPlace(std::string("reading ") + row.reading, row.points[i]);
                // try_emplace keeps the first row for a point. A later row is not dropped: it goes
                // into `others` and is compared like any table. For example, if a direct row and a
                // candidate row both offer meridian 10 point 16, the direct row becomes the search
                // place and the candidate row is checked against it.
                if (!places.try_emplace({place.meridian, place.point}, place).second)
                    others.push_back(place);
            }
        }
    }
    return places;
}

// Every place of every point beside its search place, as differences.
std::vector<Difference> differences()
{
    // Starts with the extra reading rows that searchPlaces appends, then the point table rows and
    // hot spots.
    std::vector<Place> places;
    const auto search = searchPlaces(places);
    for (int meridian = 1; meridian <= data::kMeridianCount; ++meridian) {
        for (TableUse use : {TableUse::List, TableUse::Next, TableUse::Previous}) {
            const points::PointTable *table = points::pointTable(use, meridian);
            // When next or previous returns the same table pointer as the list, its rows were
            // already compared under "list". Skipping them keeps one difference per row, so
            // departures for shared rows appear only under "list".
            if (use != TableUse::List && table == points::pointTable(TableUse::List, meridian))
                continue; // one set of rows for all three uses
            // Every point from 1 to the meridian's lastPoint is compared, including points the
            // table has no marker row for.
            for (int point = 1; point <= data::meridian(meridian)->lastPoint; ++point) {
                Place place{useName(use), meridian, point, points::scrollFor(*table, meridian, point), {}};
                // Without a marker row the default cell from the initializer stays, and the marker
                // comparison below depends on its state.
                if (const points::MarkerRow *row = points::markersFor(*table, point))
                    place.marker = row->marker[0];
                places.push_back(place);
            }
        }
    }
    for (const regions::RegionWindowRow &window : regions::regionWindows()) {
        for (const regions::HotSpot &spot : window.spots()) {
            // Only areas of kind Point name a meridian point; other hot spots are not compared.
            if (spot.kind == regions::AreaKind::Point)
                places.push_back(selectionPlace(std::string("region ") + window.form + " " + spot.name, spot.row));
        }
    }

    std::vector<Difference> out;
    for (const Place &place : places) {
        const auto found = search.find({place.meridian, place.point});
        // A point that no reading row offers has nothing to compare against, so the place fails at
        // once and adds no differences.
        if (found == search.end()) {
            ADD_FAILURE() << place.table << " names meridian " << place.meridian << " point " << place.point
                          << ", which no reading row offers";
            continue;
        }
        const Place &ref = found->second;
        // Records a Difference only on inequality. Arguments come in the order (field, search
        // value, table value), the same order Departure uses.
        auto add = [&](Field field, double searchValue, double value) {
            if (searchValue != value)
                out.push_back({place.table, ref.table, place.meridian, place.point, field, searchValue, value});
        };
        // Checked before the scroll is read, and it ends the place early, so a row without a
        // scroll gets no marker comparison either.
        if (!place.scroll) {
            ADD_FAILURE() << place.table << " gives meridian " << place.meridian << " point " << place.point
                          << " no scroll";
            continue;
        }
        // Exact equality on doubles: every stored value is a whole number, so any listed departure
        // must hold the very value the table has.
        add(Field::Scroll, *ref.scroll, *place.scroll);
        // A marker is compared only when both cells hold a place, so a point left unplaced on
        // either side never produces a Left or Top difference.
        if (place.marker.state == MarkerCell::Place && ref.marker.state == MarkerCell::Place) {
            add(Field::Left, ref.marker.left, place.marker.left);
            add(Field::Top, ref.marker.top, place.marker.top);
        }
    }
    return out;
}

// Matches on the key alone (table, meridian, point, field) and not on the values.
// EveryDifferenceIsAListedDeparture can then tell "not listed" apart from "listed with other
// numbers". The std::string on the left makes `==` compare text, not pointers.
bool lists(const Departure &d, const Difference &diff)
{
    return diff.table == d.table && diff.meridian == d.meridian && diff.point == d.point && diff.field == d.field;
}

} // namespace

// A difference from the search place that no departure lists is a
// mistyped row; a listed one must hold exactly the listed values.
TEST(PointPlaces, EveryDifferenceIsAListedDeparture)
{
    for (const Difference &diff : differences()) {
        const Departure *listed = nullptr;
        // Does not stop at the first match, so with duplicates the last entry wins;
        // NoDepartureIsStale reports duplicates separately.
        for (const Departure &d : kDepartures) {
            if (lists(d, diff))
                listed = &d;
        }
        if (!listed) {
            ADD_FAILURE() << diff.table << ", meridian " << diff.meridian << " point " << diff.point << ": "
                          << fieldName(diff.field) << " " << diff.value << ", but " << diff.search << " in "
                          << diff.searchTable << "; no departure lists it";
        } else {
            // The key matched, so both numbers must also agree: the list row for meridian 3 point
            // 35 must scroll -14740 against -8880 exactly.
            EXPECT_TRUE(listed->search == diff.search && listed->value == diff.value)
                << diff.table << ", meridian " << diff.meridian << " point " << diff.point << ": "
                << fieldName(diff.field) << " " << diff.value << " against " << diff.search << " in "
                << diff.searchTable << "; the departure lists " << listed->value << " against " << listed->search;
        }
    }
}

// Each departure still stands: the two tables really differ there.
TEST(PointPlaces, NoDepartureIsStale)
{
    const std::vector<Difference> diffs = differences();
    for (const Departure &d : kDepartures) {
        bool found = false;
        // A departure is stale when no current difference has its key, meaning the tables now
        // agree there and the entry should go.
        for (const Difference &diff : diffs)
            found = found || lists(d, diff);
        EXPECT_TRUE(found) << d.table << ", meridian " << d.meridian << " point " << d.point << ": "
                           << fieldName(d.field) << " is listed as a departure but agrees with the search place";
        int count = 0;
        for (const Departure &other : kDepartures)
            count += (other.table == std::string(d.table) && other.meridian == d.meridian && other.point == d.point &&
                      other.field == d.field);
        // Each key must appear exactly once, otherwise lists would silently take only the last of
        // two conflicting entries.
        EXPECT_EQ(count, 1) << d.table << ", meridian " << d.meridian << " point " << d.point << ": "
                            << fieldName(d.field) << " is listed twice";
    }
}
