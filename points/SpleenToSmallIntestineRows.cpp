/*
 * Holds the constant rows of meridians 4, 5 and 6: the list items, one label rule per meridian,
 * one scroll band per point and one marker row per point. The PointTable objects at the end tie
 * each set of spans to its meridian number, and labelFor passes that number to data::labelStrip.
 * For every use, pointTable hands out the same object.
 */
#include "points/PointRows.h"
#include "points/RowCells.h"

// Rows of the spleen, heart and small-intestine meridians, one table for
// the list and both steps. Their places on the map are those at which the
// kana search shows these points, directly or among its candidates (Shape1
// alone, the other two markers hidden).
namespace points::rows {
namespace {

using namespace cells;

// clang-format off
const ListItem kSpleenItems[] = {
    {1, "隠白"},
    {2, "大都"},
    {3, "太白"},
    {4, "公孫"},
    {5, "商丘"},
    {6, "三陰交"},
    {7, "漏谷"},
    {8, "地機"},
    {9, "陰陵泉"},
    {10, "血海"},
    {11, "箕門"},
    {12, "衝門"},
    {13, "府舎"},
    {14, "腹結"},
    {15, "大横"},
    {16, "腹哀"},
    {17, "食竇"},
    {18, "天渓"},
    {19, "胸郷"},
    {20, "周栄"},
    {21, "大包"},
};
// One rule with a null strip covers points 1 to 21, so each point shows its own strip. A point_no
// outside that range gets nullopt and leaves Picture6 unchanged.
const LabelRule kSpleenLabels[] = {{1, 21, nullptr}};
// Every band has meridian 0, so the current meridian_no never filters them. Each band covers
// exactly one point, so the lookup is a direct match: points 1 to 9 give -14740 twips, 10 to 13
// give -8880, and 14 to 21 give -2220.
const ScrollBand kSpleenBands[] = {
    {0, 1, 1, -14740},
    {0, 2, 2, -14740},
    {0, 3, 3, -14740},
    {0, 4, 4, -14740},
    {0, 5, 5, -14740},
    {0, 6, 6, -14740},
    {0, 7, 7, -14740},
    {0, 8, 8, -14740},
    {0, 9, 9, -14740},
    {0, 10, 10, -8880},
    {0, 11, 11, -8880},
    {0, 12, 12, -8880},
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
// P places Shape1, and each H hides Shape3 or Shape4. markersFor finds a row by its point field,
// not by its position in the array, so the order of the rows does not matter.
const MarkerRow kSpleenMarkers[] = {
    {1, {P(288, 1574), H, H}},
    {2, {P(305, 1567), H, H}},
    {3, {P(328, 1559), H, H}},
    {4, {P(344, 1545), H, H}},
    {5, {P(381, 1503), H, H}},
    {6, {P(404, 1424), H, H}},
    {7, {P(405, 1364), H, H}},
    {8, {P(406, 1325), H, H}},
    {9, {P(422, 1227), H, H}},
    {10, {P(420, 1071), H, H}},
    {11, {P(430, 938), H, H}},
    {12, {P(434, 754), H, H}},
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

// itemPoint compares these names exactly against the text of the list control, and pointListItems
// shows them in this order.
const ListItem kHeartItems[] = {
    {1, "極泉"},
    {2, "青霊"},
    {3, "少海"},
    {4, "霊道"},
    {5, "通里"},
    {6, "陰郄"},
    {7, "神門"},
    {8, "少府"},
    {9, "少衝"},
};
// The rule covers points 1 to 9. Any other point_no leaves the label strip as it was.
const LabelRule kHeartLabels[] = {{1, 9, nullptr}};
// Points 1 and 2 keep the map at top 0, and points 3 to 9 scroll it to -4440 twips.
const ScrollBand kHeartBands[] = {
    {0, 1, 1, 0},
    {0, 2, 2, 0},
    {0, 3, 3, -4440},
    {0, 4, 4, -4440},
    {0, 5, 5, -4440},
    {0, 6, 6, -4440},
    {0, 7, 7, -4440},
    {0, 8, 8, -4440},
    {0, 9, 9, -4440},
};
// Each of the nine points shows Shape1 alone and hides the other two markers.
const MarkerRow kHeartMarkers[] = {
    {1, {P(326, 373), H, H}},
    {2, {P(365, 518), H, H}},
    {3, {P(391, 576), H, H}},
    {4, {P(481, 730), H, H}},
    {5, {P(486, 739), H, H}},
    {6, {P(491, 748), H, H}},
    {7, {P(496, 757), H, H}},
    {8, {P(517, 813), H, H}},
    {9, {P(531, 868), H, H}},
};

const ListItem kSmallIntestineItems[] = {
    {1, "少沢"},
    {2, "前谷"},
    {3, "後渓"},
    {4, "腕骨"},
    {5, "陽谷"},
    {6, "養老"},
    {7, "支正"},
    {8, "小海"},
    {9, "肩貞"},
    {10, "臑兪"},
    {11, "天宗"},
    {12, "秉風"},
    {13, "曲垣"},
    {14, "肩外兪"},
    {15, "肩中兪"},
    {16, "天窓"},
    {17, "天容"},
    {18, "顴髎"},
    {19, "聴宮"},
};
// The rule covers points 1 to 19, and each point gets its own strip from labelStrip(6, point).
const LabelRule kSmallIntestineLabels[] = {{1, 19, nullptr}};
// Points 1 to 7 give -4440 twips, point 8 gives -2220, and points 9 to 19 give 0.
const ScrollBand kSmallIntestineBands[] = {
    {0, 1, 1, -4440},
    {0, 2, 2, -4440},
    {0, 3, 3, -4440},
    {0, 4, 4, -4440},
    {0, 5, 5, -4440},
    {0, 6, 6, -4440},
    {0, 7, 7, -4440},
    {0, 8, 8, -2220},
    {0, 9, 9, 0},
    {0, 10, 10, 0},
    {0, 11, 11, 0},
    {0, 12, 12, 0},
    {0, 13, 13, 0},
    {0, 14, 14, 0},
    {0, 15, 15, 0},
    {0, 16, 16, 0},
    {0, 17, 17, 0},
    {0, 18, 18, 0},
    {0, 19, 19, 0},
};
// There is one row per point, from 1 to 19, and each row shows only Shape1.
const MarkerRow kSmallIntestineMarkers[] = {
    {1, {P(494, 838), H, H}},
    {2, {P(485, 806), H, H}},
    {3, {P(474, 784), H, H}},
    {4, {P(459, 758), H, H}},
    {5, {P(449, 740), H, H}},
    {6, {P(452, 723), H, H}},
    {7, {P(389, 635), H, H}},
    {8, {P(323, 538), H, H}},
    {9, {P(244, 339), H, H}},
    {10, {P(244, 305), H, H}},
    {11, {P(198, 364), H, H}},
    {12, {P(205, 301), H, H}},
    {13, {P(179, 310), H, H}},
    {14, {P(168, 280), H, H}},
    {15, {P(130, 255), H, H}},
    {16, {P(527, 208), H, H}},
    {17, {P(519, 190), H, H}},
    {18, {P(568, 149), H, H}},
    {19, {P(514, 142), H, H}},
};

// clang-format on

} // namespace

// The spans take their lengths from the arrays, so adding a row needs no count to be changed. The
// first field must stay the meridian number, because labelFor uses it to build null strips.
const PointTable kSpleen{4, kSpleenItems, kSpleenLabels, kSpleenBands, kSpleenMarkers};
const PointTable kHeart{5, kHeartItems, kHeartLabels, kHeartBands, kHeartMarkers};
const PointTable kSmallIntestine{6, kSmallIntestineItems, kSmallIntestineLabels, kSmallIntestineBands, kSmallIntestineMarkers};

} // namespace points::rows
