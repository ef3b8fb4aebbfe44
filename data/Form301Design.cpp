/*
 * Lays out the point editor as one table of controls. Each row gives the kind, the design name and
 * a place and size in twips, then the caption, visibility and font, with further columns for
 * colours, list entries and the like where needed. The field boxes named here are the ones
 * Form301.cpp reads and writes through kFieldBoxes, and the buttons carry the names its
 * connectEvents looks up. Rows placed beyond the 9180 twip form width stay outside the visible
 * window.
 */
#include "data/Form301.h"

namespace {

using plat::Design;
using plat::Kind;

// The Gothic face most labels and boxes use, held in one constant so that a change reaches them
// all.
constexpr const char *kGothic = "ＭＳ Ｐゴシック";

// clang-format off
const Design kDesign[] = {
    {Kind::Label, "Label3", 90, 225, 765, 255, "経絡名", true, "", kGothic, 11.25},
    {Kind::Combo, "Combo1", 840, 135, 2805, 405, "手太陰肺経", true, "", kGothic, 14.25, false, false, -1, -1, "", 0, true,
     "手太陰肺経|手陽明大腸経|足陽明胃経|足太陰脾経|手少陰心経|手太陽小腸経|足太陽膀胱経|足少陰腎経|手厥陰心包経|手少陽三焦経|足少陽胆経|足厥陰肝経|督脈|任脈"},
    {Kind::Label, "Label12", 3720, 240, 765, 255, "経絡NO", true, "", kGothic, 11.25},
    {Kind::Text, "Text16", 4550, 135, 570, 420, "", true, "", kGothic, 14.25, true, false, 0xFF0000},
    {Kind::Button, "Command1", 5610, 120, 1080, 435, "閉じる"},
    {Kind::Label, "Label2(1)", 300, 645, 555, 315, "ＮＯ", true, "", kGothic, 11.25, true, false, 0xFF0000},
    {Kind::Text, "Text1", 840, 600, 570, 315, "", true, "", kGothic, 14.25},
    {Kind::Label, "Label9", 1530, 675, 4590, 330, "経穴Noは国際標準経穴のNO　（欠番は奇穴）"},
    {Kind::Label, "Label1(0)", 105, 1065, 750, 375, "経穴名", true, "", kGothic, 11.25, false, false, 0xFF0000},
    {Kind::Text, "Text2", 825, 990, 1635, 390, "", true, "", kGothic, 15.75},
    {Kind::Label, "Label7", 2640, 1080, 585, 315, "読み", true, "", kGothic, 11.25},
    {Kind::Text, "Text13", 3180, 1020, 1965, 345, "", true, "", kGothic, 11.25},
    {Kind::Label, "Label1(24)", 255, 1560, 735, 330, "出典", true, "", kGothic, 11.25, false, false, 0x0000C0},
    {Kind::Text, "Text3", 825, 1500, 3345, 345, "", true, "", kGothic, 12},
    {Kind::Label, "Label1(2)", 105, 2025, 765, 510, "交会等", true, "", kGothic, 11.25, false, false, 0xC00000},
    {Kind::TextMulti, "Text7", 825, 1995, 3585, 780, "", true, "", kGothic, 12},
    {Kind::Label, "Label1(21)", 255, 2835, 570, 375, "部位", true, "", kGothic, 11.25, false, false, 0xC00000},
    {Kind::TextMulti, "Text6", 830, 2850, 3585, 780, "", true, "", kGothic, 11.25},
    {Kind::Label, "Label1(1)", 255, 3735, 525, 330, "取穴", true, "", kGothic, 11.25, false, false, 0x008000},
    {Kind::TextMulti, "Text9", 825, 3705, 3585, 780, "", true, "", kGothic, 11.25},
    {Kind::Label, "Label1(20)", 240, 4590, 750, 300, "解剖", true, "", kGothic, 11.25, false, false, 0x0040C0},
    {Kind::TextMulti, "Text8", 825, 4560, 3585, 780, "", true, "", kGothic, 11.25},
    {Kind::Button, "cmdfirst", 5745, 1215, 825, 700, "最初"},
    {Kind::Button, "cmdprevious", 5745, 1905, 825, 700, "BACK"},
    {Kind::Button, "cmdnext", 5745, 2760, 825, 700, "NEXT"},
    {Kind::Button, "cmdlast", 5745, 3450, 825, 700, "最後"},
    {Kind::Button, "cmdupdate", 5310, 4440, 1680, 720, "保存"},
    {Kind::Label, "Label10", 720, 5520, 7935, 660,
     "上記各項目は、データベースとして書換えできるので、外字は入力できません。メイン画面で外字が表示されているのは全て画像ファイルです。また、上の経穴名は画像ではないので外字は表示されません。",
     true, "", "", 0, false, false, 0xFF8080},
    {Kind::Label, "Label11", 960, 6000, 7815, 495,
     "「主治・備考」はhtmlファイルですので、「c:\\torvela_demo\\html\\」の中にあるファイルを書き換えてください。ユニコード文字が使えます。",
     true, "", kGothic, 12, false, false, 0x0000C0},
    {Kind::Button, "Command5", 840, 6600, 3375, 375, "内容を編集( \\htmlを開く )", true, "", kGothic, 12, false, false, -1, 0x80FFFF},
    {Kind::Button, "Command3", 4320, 6600, 2175, 375, "書き換え方の説明", true, "", kGothic, 11.25, false, false, -1, 0xC0E0FF},
    {Kind::Button, "Command4", 6600, 6600, 1935, 375, "用語の解説", true, "", kGothic, 12, false, false, -1, 0xFFFFC0},
    {Kind::Label, "Label8", 240, 7080, 495, 795, "主治備考", true, "", kGothic, 11.25},
    {Kind::Web, "WebBrowser1", 840, 7080, 7935, 3735},
    // Hidden inside the window.
    {Kind::TextMulti, "Text14", 7800, 240, 7770, 4785, "", false, "", kGothic, 12.75},
    {Kind::Button, "Command2", 7080, 120, 1080, 435, "経絡変更", false},
    // Beyond the right edge, never seen but still in the focus order.
    {Kind::Label, "Label1(23)", 10470, 600, 600, 315, "由来", true, "", kGothic, 11.25},
    {Kind::Text, "Text4", 10470, 960, 1335, 345, "", true, "", kGothic, 11.25},
    {Kind::Label, "Label1(22)", 10470, 1440, 600, 315, "要穴", true, "", kGothic, 11.25},
    {Kind::Text, "Text5", 10470, 1800, 1335, 345, "", true, "", kGothic, 11.25},
    {Kind::Button, "cmdadd", 10470, 2400, 825, 700, "新規"},
    {Kind::Label, "Label4", 10470, 3240, 800, 255, "mrecnum"},
    {Kind::Text, "Text10", 10470, 3500, 800, 315},
    {Kind::Label, "Label5", 10470, 3900, 800, 255, "mpos"},
    {Kind::Text, "Text11", 10470, 4160, 800, 315},
    {Kind::Label, "Label6", 10470, 4560, 800, 255, "行数"},
    {Kind::Text, "Text12", 10470, 4820, 800, 315},
    {Kind::Text, "Text15", 10470, 5220, 800, 315},
    {Kind::Button, "cmdshowgrid", 12270, 120, 825, 315, "grid", false},
};
// clang-format on

} // namespace

// Combo1's list, split at the bars, gives the fourteen full names in the same order as the
// meridian table, so a list index plus one is the meridian number that chooseMeridian uses.
// Text16's colour column holds 0xFF0000, which buildExtra shows as blue, so colours here are
// written blue-green-red. Text14 holds the indications field and is created hidden, as are
// Command2 and cmdshowgrid.
plat::DesignTable Form301::design() const { return kDesign; }
