#include "points/PointRows.h"

// Rows of the spleen, heart and small-intestine meridians. Their places on
// the map are those at which the kana search shows these points (Shape1
// alone, the other two markers hidden); a point the search does not place
// has no band and no marker row. Their list items are not given yet.
namespace points::rows {
namespace {

constexpr MarkerCell H = MarkerCell::hide();
constexpr MarkerCell P(double left, double top)
{
    return MarkerCell::at(left, top);
}

// clang-format off
const LabelRule kSpleenLabels[] = {{1, 21, nullptr}};
const ScrollBand kSpleenBands[] = {
    {0, 1, 1, -14740},
    {0, 2, 2, -14740},
    {0, 3, 3, -14740},
    {0, 4, 4, -14740},
    {0, 6, 6, -14740},
    {0, 7, 7, -14740},
    {0, 8, 8, -14740},
    {0, 9, 9, -14740},
    {0, 10, 10, -8880},
    {0, 13, 13, -8880},
    {0, 14, 14, -2220},
    {0, 15, 15, -2220},
    {0, 16, 16, -2220},
    {0, 17, 17, -2220},
    {0, 18, 18, -2220},
    {0, 19, 19, -2220},
    {0, 20, 20, -2220},
    {0, 21, 21, -2220},
};
const MarkerRow kSpleenMarkers[] = {
    {1, {P(288, 1574), H, H}},
    {2, {P(305, 1567), H, H}},
    {3, {P(328, 1559), H, H}},
    {4, {P(344, 1545), H, H}},
    {6, {P(404, 1424), H, H}},
    {7, {P(405, 1364), H, H}},
    {8, {P(406, 1325), H, H}},
    {9, {P(422, 1227), H, H}},
    {10, {P(420, 1071), H, H}},
    {13, {P(434, 740), H, H}},
    {14, {P(434, 656), H, H}},
    {15, {P(434, 623), H, H}},
    {16, {P(434, 555), H, H}},
    {17, {P(378, 445), H, H}},
    {18, {P(372, 411), H, H}},
    {19, {P(371, 368), H, H}},
    {20, {P(374, 333), H, H}},
    {21, {P(366, 475), H, H}},
};

const LabelRule kHeartLabels[] = {{1, 9, nullptr}};
const ScrollBand kHeartBands[] = {
    {0, 2, 2, 0},
    {0, 4, 4, -4440},
    {0, 5, 5, -4440},
    {0, 6, 6, -4440},
    {0, 7, 7, -4440},
};
const MarkerRow kHeartMarkers[] = {
    {2, {P(365, 518), H, H}},
    {4, {P(481, 730), H, H}},
    {5, {P(486, 739), H, H}},
    {6, {P(491, 748), H, H}},
    {7, {P(496, 757), H, H}},
};

const LabelRule kSmallIntestineLabels[] = {{1, 19, nullptr}};
const ScrollBand kSmallIntestineBands[] = {
    {0, 1, 1, -4440},
    {0, 2, 2, -4440},
    {0, 3, 3, -4440},
    {0, 4, 4, -4440},
    {0, 5, 5, -4440},
    {0, 6, 6, -4440},
    {0, 7, 7, -4440},
    {0, 9, 9, 0},
    {0, 10, 10, 0},
    {0, 12, 12, 0},
    {0, 13, 13, 0},
    {0, 14, 14, 0},
    {0, 15, 15, 0},
    {0, 19, 19, 0},
};
const MarkerRow kSmallIntestineMarkers[] = {
    {1, {P(494, 838), H, H}},
    {2, {P(485, 806), H, H}},
    {3, {P(474, 784), H, H}},
    {4, {P(459, 758), H, H}},
    {5, {P(449, 740), H, H}},
    {6, {P(452, 723), H, H}},
    {7, {P(389, 635), H, H}},
    {9, {P(244, 339), H, H}},
    {10, {P(244, 305), H, H}},
    {12, {P(205, 301), H, H}},
    {13, {P(179, 310), H, H}},
    {14, {P(168, 280), H, H}},
    {15, {P(130, 255), H, H}},
    {19, {P(514, 142), H, H}},
};

// clang-format on

} // namespace

const PointTable kSpleen{4, {}, kSpleenLabels, kSpleenBands, kSpleenMarkers};
const PointTable kHeart{5, {}, kHeartLabels, kHeartBands, kHeartMarkers};
const PointTable kSmallIntestine{6, {}, kSmallIntestineLabels, kSmallIntestineBands, kSmallIntestineMarkers};

} // namespace points::rows
