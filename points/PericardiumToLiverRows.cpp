/*
 * Defines constant point tables for four meridians, three tables each: a List table that carries
 * the numbered point names, and Next and Previous tables that pass {} for names. Each PointTable
 * joins a number shared by its meridian (9 to 12) with arrays of label rules, scroll bands and
 * per-point marker rows. Those arrays sit in the anonymous namespace, and only the twelve
 * PointTable objects are defined outside it. Within a meridian the three tables use the same point
 * numbering and band ranges. They differ in the leading field of the first band row, in which
 * marker slots are filled, and sometimes in label rules and first-slot coordinates.
 */
#include "points/PointRows.h"
#include "points/RowCells.h"

// Rows of the pericardium, triple energizer, gallbladder and liver meridians.
namespace points::rows {
namespace {

using namespace cells;

// clang-format off
// Pericardium, point list Combo10.
const ListItem kPericardiumItems[] = {
    {1, "天池"},
    {2, "天泉"},
    {3, "曲沢"},
    {4, "げき門"},
    {5, "間使"},
    {6, "内関"},
    {7, "大陵"},
    {8, "労宮"},
    {9, "中衝"},
};
// One rule covering points 1 to 9 with no image path; every List table in this file uses this
// single-rule form, ending at its own last point.
const LabelRule kPericardiumListLabels[] = {
    {1, 9, nullptr},
};
// The rows cover the points without a gap (kLow..2, 3..3, 4..kHigh), and the last field steps 0,
// -2220, -4440 as the range rises. The first row leads with 9, the number passed to
// kPericardiumList; the other rows lead with 0.
const ScrollBand kPericardiumListBands[] = {
    {9, kLow, 2, 0},
    {0, 3, 3, -2220},
    {0, 4, kHigh, -4440},
};
// Nine rows, numbered like kPericardiumItems, each with only the first of its three slots filled;
// the Next and Previous marker arrays below repeat these rows exactly.
const MarkerRow kPericardiumListMarkers[] = {
    {1, {P(378, 414), _, _}},
    {2, {P(332, 409), _, _}},
    {3, {P(266, 557), _, _}},
    {4, {P(213, 646), _, _}},
    {5, {P(185, 688), _, _}},
    {6, {P(171, 708), _, _}},
    {7, {P(149, 744), _, _}},
    {8, {P(122, 787), _, _}},
    {9, {P(68, 859), _, _}},
};

// Pericardium, next point.
const LabelRule kPericardiumNextLabels[] = {
    {1, 9, nullptr},
};
// Identical to kPericardiumListBands, including the leading 9.
const ScrollBand kPericardiumNextBands[] = {
    {9, kLow, 2, 0},
    {0, 3, 3, -2220},
    {0, 4, kHigh, -4440},
};
// Equal to the list markers but a separate array, so editing one table leaves the other two as
// they are.
const MarkerRow kPericardiumNextMarkers[] = {
    {1, {P(378, 414), _, _}},
    {2, {P(332, 409), _, _}},
    {3, {P(266, 557), _, _}},
    {4, {P(213, 646), _, _}},
    {5, {P(185, 688), _, _}},
    {6, {P(171, 708), _, _}},
    {7, {P(149, 744), _, _}},
    {8, {P(122, 787), _, _}},
    {9, {P(68, 859), _, _}},
};

// Pericardium, previous point.
const LabelRule kPericardiumPreviousLabels[] = {
    {1, 9, nullptr},
};
// Same ranges and last fields as the list bands, but the first row leads with 0 where List and
// Next carry 9; every meridian's Previous band set in this file follows this split.
const ScrollBand kPericardiumPreviousBands[] = {
    {0, kLow, 2, 0},
    {0, 3, 3, -2220},
    {0, 4, kHigh, -4440},
};
const MarkerRow kPericardiumPreviousMarkers[] = {
    {1, {P(378, 414), _, _}},
    {2, {P(332, 409), _, _}},
    {3, {P(266, 557), _, _}},
    {4, {P(213, 646), _, _}},
    {5, {P(185, 688), _, _}},
    {6, {P(171, 708), _, _}},
    {7, {P(149, 744), _, _}},
    {8, {P(122, 787), _, _}},
    {9, {P(68, 859), _, _}},
};

// TripleEnergizer, point list Combo11.
const ListItem kTripleEnergizerItems[] = {
    {1, "関衝"},
    {2, "液門"},
    {3, "中渚"},
    {4, "陽池"},
    {5, "外関"},
    {6, "支溝"},
    {7, "会宗"},
    {8, "三陽絡"},
    {9, "四とく"},
    {10, "天井"},
    {11, "清冷淵"},
    {12, "消れき"},
    {13, "臑会"},
    {14, "肩りょう"},
    {15, "天りょう"},
    {16, "天ゆう"},
    {17, "翳風"},
    {18, "けい脈"},
    {19, "顱息"},
    {20, "角孫"},
    {21, "耳門"},
    {22, "和りょう"},
    {23, "絲竹空"},
};
// Covers all 23 points with no image; the Next and Previous rules split at 11 instead, giving 11
// to kHigh a bitmap path.
const LabelRule kTripleEnergizerListLabels[] = {
    {1, 23, nullptr},
};
// The last field runs opposite to the pericardium bands: -4440 for kLow..9, -2220 for point 10
// alone and 0 from 11 to kHigh. The leading 10 equals this meridian's table number.
const ScrollBand kTripleEnergizerListBands[] = {
    {10, kLow, 9, -4440},
    {0, 10, 10, -2220},
    {0, 11, kHigh, 0},
};
// Twenty-three rows, first slot only; the Next and Previous arrays keep these same first-slot
// coordinates and fill further slots from point 15 or 16 on.
const MarkerRow kTripleEnergizerListMarkers[] = {
    {1, {P(472, 870), _, _}},
    {2, {P(445, 819), _, _}},
    {3, {P(436, 793), _, _}},
    {4, {P(423, 751), _, _}},
    {5, {P(400, 703), _, _}},
    {6, {P(389, 682), _, _}},
    {7, {P(381, 686), _, _}},
    {8, {P(378, 663), _, _}},
    {9, {P(367, 642), _, _}},
    {10, {P(290, 524), _, _}},
    {11, {P(286, 498), _, _}},
    {12, {P(278, 431), _, _}},
    {13, {P(270, 369), _, _}},
    {14, {P(256, 300), _, _}},
    {15, {P(178, 279), _, _}},
    {16, {P(270, 167), _, _}},
    {17, {P(289, 161), _, _}},
    {18, {P(276, 148), _, _}},
    {19, {P(274, 129), _, _}},
    {20, {P(289, 113), _, _}},
    {21, {P(305, 133), _, _}},
    {22, {P(308, 121), _, _}},
    {23, {P(363, 105), _, _}},
};

// TripleEnergizer, next point.
const LabelRule kTripleEnergizerNextLabels[] = {
    {1, 10, nullptr},
    {11, kHigh, "\\Y\\三焦経11.bmp"},
};
// Same as the list bands. The label rules above switch to the bitmap path at point 11, the same
// point where this set reaches its 0 row.
const ScrollBand kTripleEnergizerNextBands[] = {
    {10, kLow, 9, -4440},
    {0, 10, 10, -2220},
    {0, 11, kHigh, 0},
};
// Rows 16 to 23 fill a second slot and row 20 fills all three; row 21 ends with H in the third
// slot.
const MarkerRow kTripleEnergizerNextMarkers[] = {
    {1, {P(472, 870), _, _}},
    {2, {P(445, 819), _, _}},
    {3, {P(436, 793), _, _}},
    {4, {P(423, 751), _, _}},
    {5, {P(400, 703), _, _}},
    {6, {P(389, 682), _, _}},
    {7, {P(381, 686), _, _}},
    {8, {P(378, 663), _, _}},
    {9, {P(367, 642), _, _}},
    {10, {P(290, 524), _, _}},
    {11, {P(286, 498), _, _}},
    {12, {P(278, 431), _, _}},
    {13, {P(270, 369), _, _}},
    {14, {P(256, 300), _, _}},
    {15, {P(178, 279), _, _}},
    {16, {P(270, 167), P(128, 169), _}},
    {17, {P(289, 161), P(133, 157), _}},
    {18, {P(276, 148), P(135, 144), _}},
    {19, {P(274, 129), P(138, 130), _}},
    {20, {P(289, 113), P(142, 114), P(501, 113)}},
    {21, {P(305, 133), P(513, 132), H}},
    {22, {P(308, 121), P(515, 122), _}},
    {23, {P(363, 105), P(566, 105), _}},
};

// TripleEnergizer, previous point.
const LabelRule kTripleEnergizerPreviousLabels[] = {
    {1, 10, nullptr},
    {11, kHigh, "\\Y\\三焦経11.bmp"},
};
// Leads with 0 rather than 10, as every Previous band set does; the ranges and last fields match
// the Next set.
const ScrollBand kTripleEnergizerPreviousBands[] = {
    {0, kLow, 9, -4440},
    {0, 10, 10, -2220},
    {0, 11, kHigh, 0},
};
// Differs from the Next markers only in H entries: row 15 gains H in its second slot and row 19
// gains H in its third.
const MarkerRow kTripleEnergizerPreviousMarkers[] = {
    {1, {P(472, 870), _, _}},
    {2, {P(445, 819), _, _}},
    {3, {P(436, 793), _, _}},
    {4, {P(423, 751), _, _}},
    {5, {P(400, 703), _, _}},
    {6, {P(389, 682), _, _}},
    {7, {P(381, 686), _, _}},
    {8, {P(378, 663), _, _}},
    {9, {P(367, 642), _, _}},
    {10, {P(290, 524), _, _}},
    {11, {P(286, 498), _, _}},
    {12, {P(278, 431), _, _}},
    {13, {P(270, 369), _, _}},
    {14, {P(256, 300), _, _}},
    {15, {P(178, 279), H, _}},
    {16, {P(270, 167), P(128, 169), _}},
    {17, {P(289, 161), P(133, 157), _}},
    {18, {P(276, 148), P(135, 144), _}},
    {19, {P(274, 129), P(138, 130), H}},
    {20, {P(289, 113), P(142, 114), P(501, 113)}},
    {21, {P(305, 133), P(513, 132), H}},
    {22, {P(308, 121), P(515, 122), _}},
    {23, {P(363, 105), P(566, 105), _}},
};

// Gallbladder, point list Combo12.
const ListItem kGallbladderItems[] = {
    {1, "瞳子りょう"},
    {2, "聴会"},
    {3, "客主人"},
    {4, "頷厭"},
    {5, "懸顱"},
    {6, "懸釐"},
    {7, "曲鬢"},
    {8, "率谷"},
    {9, "天衝"},
    {10, "浮白"},
    {11, "頭竅陰"},
    {12, "完骨"},
    {13, "本神"},
    {14, "陽白"},
    {15, "頭臨泣"},
    {16, "目窓"},
    {17, "正営"},
    {18, "承霊"},
    {19, "脳空"},
    {20, "風池"},
    {21, "肩井"},
    {22, "淵腋"},
    {23, "輒筋"},
    {24, "日月"},
    {25, "京門"},
    {26, "帯脈"},
    {27, "五枢"},
    {28, "維道"},
    {29, "居りょう"},
    {30, "環跳"},
    {31, "(風市)"},
    {32, "中とく"},
    {33, "足陽関"},
    {34, "陽陵泉"},
    {35, "陽交"},
    {36, "外丘"},
    {37, "光明"},
    {38, "陽輔"},
    {39, "懸鍾"},
    {40, "丘墟"},
    {41, "足臨泣"},
    {42, "地五会"},
    {43, "侠谿"},
    {44, "足竅陰"},
};
// One rule, 1 to 44, no image; the Next and Previous rules instead give points up to 23 a bitmap
// path and leave 24 to 44 without one.
const LabelRule kGallbladderListLabels[] = {
    {1, 44, nullptr},
};
// Five rows split after 23, 24, 30 and 33, with last fields 0, -2220, -4440, -8880 and -14740; the
// leading 11 is this meridian's table number.
const ScrollBand kGallbladderListBands[] = {
    {11, kLow, 23, 0},
    {0, 24, 24, -2220},
    {0, 25, 30, -4440},
    {0, 31, 33, -8880},
    {0, 34, kHigh, -14740},
};
// Row 42 is the only list row in this file with a second slot filled, holding the same P(176,
// 1535) that row 42 has in the Next and Previous arrays.
const MarkerRow kGallbladderListMarkers[] = {
    {1, {P(465, 122), _, _}},
    {2, {P(409, 147), _, _}},
    {3, {P(431, 122), _, _}},
    {4, {P(443, 80), _, _}},
    {5, {P(437, 94), _, _}},
    {6, {P(427, 108), _, _}},
    {7, {P(406, 119), _, _}},
    {8, {P(394, 93), _, _}},
    {9, {P(383, 99), _, _}},
    {10, {P(376, 118), _, _}},
    {11, {P(372, 140), _, _}},
    {12, {P(369, 161), _, _}},
    {13, {P(461, 63), _, _}},
    {14, {P(483, 92), _, _}},
    {15, {P(470, 63), _, _}},
    {16, {P(439, 45), _, _}},
    {17, {P(402, 42), _, _}},
    {18, {P(360, 68), _, _}},
    {19, {P(345, 118), _, _}},
    {20, {P(357, 172), _, _}},
    {21, {P(344, 254), _, _}},
    {22, {P(372, 404), _, _}},
    {23, {P(401, 409), _, _}},
    {24, {P(481, 530), _, _}},
    {25, {P(357, 598), _, _}},
    {26, {P(395, 612), _, _}},
    {27, {P(449, 689), _, _}},
    {28, {P(451, 702), _, _}},
    {29, {P(424, 728), _, _}},
    {30, {P(384, 749), _, _}},
    {31, {P(384, 948), _, _}},
    {32, {P(384, 1016), _, _}},
    {33, {P(374, 1110), _, _}},
    {34, {P(367, 1216), _, _}},
    {35, {P(364, 1340), _, _}},
    {36, {P(351, 1340), _, _}},
    {37, {P(363, 1382), _, _}},
    {38, {P(362, 1404), _, _}},
    {39, {P(361, 1426), _, _}},
    {40, {P(378, 1519), _, _}},
    {41, {P(413, 1547), _, _}},
    {42, {P(436, 1557), P(176, 1535), _}},
    {43, {P(450, 1562), _, _}},
    {44, {P(482, 1577), _, _}},
};

// Gallbladder, next point.
const LabelRule kGallbladderNextLabels[] = {
    {1, 23, "\\Y\\胆経23.bmp"},
    {24, 44, nullptr},
};
// Matches the list bands, leading 11.
const ScrollBand kGallbladderNextBands[] = {
    {11, kLow, 23, 0},
    {0, 24, 24, -2220},
    {0, 25, 30, -4440},
    {0, 31, 33, -8880},
    {0, 34, kHigh, -14740},
};
// The first-slot coordinates are not all those of the list. Rows 7, 8, 12, 16 to 18, 20, 22 to 32
// and 34 to 36 differ, and rows 35 and 36 swap (364, 1340) and (351, 1340). Rows 13 to 18 and row
// 30 fill all three slots, and row 31 carries H in both later slots.
const MarkerRow kGallbladderNextMarkers[] = {
    {1, {P(465, 122), P(167, 123), _}},
    {2, {P(409, 147), P(115, 151), _}},
    {3, {P(431, 122), P(129, 123), _}},
    {4, {P(443, 80), P(139, 80), _}},
    {5, {P(437, 94), P(133, 94), _}},
    {6, {P(427, 108), P(125, 109), _}},
    {7, {P(412, 116), P(112, 116), _}},
    {8, {P(393, 99), P(98, 98), _}},
    {9, {P(383, 99), P(88, 98), _}},
    {10, {P(376, 118), P(84, 118), _}},
    {11, {P(372, 140), H, _}},
    {12, {P(376, 161), P(90, 163), _}},
    {13, {P(461, 63), P(166, 63), P(184, 310)}},
    {14, {P(483, 92), P(189, 90), P(210, 320)}},
    {15, {P(470, 63), P(185, 62), P(190, 318)}},
    {16, {P(454, 52), P(174, 52), P(173, 318)}},
    {17, {P(439, 45), P(156, 44), P(154, 318)}},
    {18, {P(402, 42), P(124, 44), P(125, 318)}},
    {19, {P(345, 118), P(75, 118), H}},
    {20, {P(354, 160), H, _}},
    {21, {P(344, 254), _, _}},
    {22, {P(375, 401), _, _}},
    {23, {P(400, 411), _, _}},
    {24, {P(471, 520), H, _}},
    {25, {P(363, 582), P(171, 598), _}},
    {26, {P(397, 610), P(566, 610), _}},
    {27, {P(452, 707), P(613, 701), _}},
    {28, {P(454, 719), P(623, 714), _}},
    {29, {P(412, 738), P(570, 731), _}},
    {30, {P(341, 769), P(524, 765), P(184, 768)}},
    {31, {P(384, 968), H, H}},
    {32, {P(384, 1014), _, _}},
    {33, {P(374, 1110), _, _}},
    {34, {P(369, 1201), _, _}},
    {35, {P(351, 1340), _, _}},
    {36, {P(364, 1340), _, _}},
    {37, {P(363, 1382), _, _}},
    {38, {P(362, 1404), _, _}},
    {39, {P(361, 1426), H, _}},
    {40, {P(378, 1519), P(157, 1468), _}},
    {41, {P(413, 1547), P(165, 1506), _}},
    {42, {P(436, 1557), P(176, 1535), _}},
    {43, {P(450, 1562), P(180, 1548), _}},
    {44, {P(482, 1577), P(186, 1579), _}},
};

// Gallbladder, previous point.
const LabelRule kGallbladderPreviousLabels[] = {
    {kLow, 23, "\\Y\\胆経23.bmp"},
    {24, 44, nullptr},
};
// Leads with 0 as every Previous set does; the label rules above open with kLow where the Next
// rules open with 1.
const ScrollBand kGallbladderPreviousBands[] = {
    {0, kLow, 23, 0},
    {0, 24, 24, -2220},
    {0, 25, 30, -4440},
    {0, 31, 33, -8880},
    {0, 34, kHigh, -14740},
};
// Same first slots as the Next markers except row 43 (449 here, 450 there). The third slot gains H
// at rows 12, 29 and 44 and loses it at row 19; the other H entries match.
const MarkerRow kGallbladderPreviousMarkers[] = {
    {1, {P(465, 122), P(167, 123), _}},
    {2, {P(409, 147), P(115, 151), _}},
    {3, {P(431, 122), P(129, 123), _}},
    {4, {P(443, 80), P(139, 80), _}},
    {5, {P(437, 94), P(133, 94), _}},
    {6, {P(427, 108), P(125, 109), _}},
    {7, {P(412, 116), P(112, 116), _}},
    {8, {P(393, 99), P(98, 98), _}},
    {9, {P(383, 99), P(88, 98), _}},
    {10, {P(376, 118), P(84, 118), _}},
    {11, {P(372, 140), H, _}},
    {12, {P(376, 161), P(90, 163), H}},
    {13, {P(461, 63), P(166, 63), P(184, 310)}},
    {14, {P(483, 92), P(189, 90), P(210, 320)}},
    {15, {P(470, 63), P(185, 62), P(190, 318)}},
    {16, {P(454, 52), P(174, 52), P(173, 318)}},
    {17, {P(439, 45), P(156, 44), P(154, 318)}},
    {18, {P(402, 42), P(124, 44), P(125, 318)}},
    {19, {P(345, 118), P(75, 118), _}},
    {20, {P(354, 160), H, _}},
    {21, {P(344, 254), _, _}},
    {22, {P(375, 401), _, _}},
    {23, {P(400, 411), _, _}},
    {24, {P(471, 520), H, _}},
    {25, {P(363, 582), P(171, 598), _}},
    {26, {P(397, 610), P(566, 610), _}},
    {27, {P(452, 707), P(613, 701), _}},
    {28, {P(454, 719), P(623, 714), _}},
    {29, {P(412, 738), P(570, 731), H}},
    {30, {P(341, 769), P(524, 765), P(184, 768)}},
    {31, {P(384, 968), H, H}},
    {32, {P(384, 1014), _, _}},
    {33, {P(374, 1110), _, _}},
    {34, {P(369, 1201), _, _}},
    {35, {P(351, 1340), _, _}},
    {36, {P(364, 1340), _, _}},
    {37, {P(363, 1382), _, _}},
    {38, {P(362, 1404), _, _}},
    {39, {P(361, 1426), H, _}},
    {40, {P(378, 1519), P(157, 1468), _}},
    {41, {P(413, 1547), P(165, 1506), _}},
    {42, {P(436, 1557), P(176, 1535), _}},
    {43, {P(449, 1562), P(180, 1548), _}},
    {44, {P(482, 1577), P(186, 1579), H}},
};

// Liver, point list Combo13.
const ListItem kLiverItems[] = {
    {1, "大敦"},
    {2, "行間"},
    {3, "太衝"},
    {4, "中封"},
    {5, "蠡溝"},
    {6, "中都"},
    {7, "膝関"},
    {8, "曲泉"},
    {9, "陰包"},
    {10, "足五里"},
    {11, "陰廉"},
    {12, "(急脈)"},
    {13, "章門"},
    {14, "期門"},
};
// One rule for all 14 points; as for the pericardium, the Liver Next and Previous rules are this
// same single rule.
const LabelRule kLiverListLabels[] = {
    {1, 14, nullptr},
};
// Liver's band sets are the only ones here whose last row ends at a number (14) rather than kHigh.
// The last fields run -14740, -8880, -2220, 0, so they fall as the range rises, and the leading 12
// is the table number.
const ScrollBand kLiverListBands[] = {
    {12, kLow, 8, -14740},
    {0, 9, 12, -8880},
    {0, 13, 13, -2220},
    {0, 14, 14, 0},
};
// Fourteen rows, first slot only; the Next and Previous arrays keep these first-slot coordinates.
const MarkerRow kLiverListMarkers[] = {
    {1, {P(361, 1586), _, _}},
    {2, {P(366, 1572), _, _}},
    {3, {P(376, 1548), _, _}},
    {4, {P(394, 1510), _, _}},
    {5, {P(394, 1395), _, _}},
    {6, {P(395, 1356), _, _}},
    {7, {P(431, 1199), _, _}},
    {8, {P(438, 1166), _, _}},
    {9, {P(450, 1026), _, _}},
    {10, {P(454, 816), _, _}},
    {11, {P(457, 797), _, _}},
    {12, {P(449, 768), _, _}},
    {13, {P(384, 570), _, _}},
    {14, {P(428, 503), _, _}},
};

// Liver, next point.
const LabelRule kLiverNextLabels[] = {
    {1, 14, nullptr},
};
// Matches the list bands, leading 12.
const ScrollBand kLiverNextBands[] = {
    {12, kLow, 8, -14740},
    {0, 9, 12, -8880},
    {0, 13, 13, -2220},
    {0, 14, 14, 0},
};
// Rows 3 to 8 gain a second point and row 9 gains H in the second slot; no row fills the third
// slot.
const MarkerRow kLiverNextMarkers[] = {
    {1, {P(361, 1586), _, _}},
    {2, {P(366, 1572), _, _}},
    {3, {P(376, 1548), P(125, 1545), _}},
    {4, {P(394, 1510), P(159, 1506), _}},
    {5, {P(394, 1395), P(173, 1393), _}},
    {6, {P(395, 1356), P(172, 1356), _}},
    {7, {P(431, 1199), P(218, 1202), _}},
    {8, {P(438, 1166), P(223, 1165), _}},
    {9, {P(450, 1026), H, _}},
    {10, {P(454, 816), _, _}},
    {11, {P(457, 797), _, _}},
    {12, {P(449, 768), _, _}},
    {13, {P(384, 570), _, _}},
    {14, {P(428, 503), _, _}},
};

// Liver, previous point.
const LabelRule kLiverPreviousLabels[] = {
    {1, 14, nullptr},
};
// Only the leading 0 differs from the list bands.
const ScrollBand kLiverPreviousBands[] = {
    {0, kLow, 8, -14740},
    {0, 9, 12, -8880},
    {0, 13, 13, -2220},
    {0, 14, 14, 0},
};
// Differs from the Next markers only in H: rows 1 and 2 gain H in the second slot, and row 9 loses
// it.
const MarkerRow kLiverPreviousMarkers[] = {
    {1, {P(361, 1586), H, _}},
    {2, {P(366, 1572), H, _}},
    {3, {P(376, 1548), P(125, 1545), _}},
    {4, {P(394, 1510), P(159, 1506), _}},
    {5, {P(394, 1395), P(173, 1393), _}},
    {6, {P(395, 1356), P(172, 1356), _}},
    {7, {P(431, 1199), P(218, 1202), _}},
    {8, {P(438, 1166), P(223, 1165), _}},
    {9, {P(450, 1026), _, _}},
    {10, {P(454, 816), _, _}},
    {11, {P(457, 797), _, _}},
    {12, {P(449, 768), _, _}},
    {13, {P(384, 570), _, _}},
    {14, {P(428, 503), _, _}},
};
// clang-format on

} // namespace

// Each table takes its meridian's number, the items, label rules, bands and markers, in that
// order; the number equals the leading field of the first List and Next band row.
const PointTable kPericardiumList{9, kPericardiumItems, kPericardiumListLabels, kPericardiumListBands, kPericardiumListMarkers};
// Next and Previous pass {} for items, so only the List tables hold point names.
const PointTable kPericardiumNext{9, {}, kPericardiumNextLabels, kPericardiumNextBands, kPericardiumNextMarkers};
const PointTable kPericardiumPrevious{9, {}, kPericardiumPreviousLabels, kPericardiumPreviousBands, kPericardiumPreviousMarkers};
// The triple energizer tables share the number 10 with their bands.
const PointTable kTripleEnergizerList{10, kTripleEnergizerItems, kTripleEnergizerListLabels, kTripleEnergizerListBands, kTripleEnergizerListMarkers};
const PointTable kTripleEnergizerNext{10, {}, kTripleEnergizerNextLabels, kTripleEnergizerNextBands, kTripleEnergizerNextMarkers};
const PointTable kTripleEnergizerPrevious{10, {}, kTripleEnergizerPreviousLabels, kTripleEnergizerPreviousBands, kTripleEnergizerPreviousMarkers};
// The gallbladder tables share 11.
const PointTable kGallbladderList{11, kGallbladderItems, kGallbladderListLabels, kGallbladderListBands, kGallbladderListMarkers};
const PointTable kGallbladderNext{11, {}, kGallbladderNextLabels, kGallbladderNextBands, kGallbladderNextMarkers};
const PointTable kGallbladderPrevious{11, {}, kGallbladderPreviousLabels, kGallbladderPreviousBands, kGallbladderPreviousMarkers};
// The liver tables share 12.
const PointTable kLiverList{12, kLiverItems, kLiverListLabels, kLiverListBands, kLiverListMarkers};
const PointTable kLiverNext{12, {}, kLiverNextLabels, kLiverNextBands, kLiverNextMarkers};
// As with every Previous table, the number 12 here is paired with bands whose first row leads with
// 0.
const PointTable kLiverPrevious{12, {}, kLiverPreviousLabels, kLiverPreviousBands, kLiverPreviousMarkers};

} // namespace points::rows
