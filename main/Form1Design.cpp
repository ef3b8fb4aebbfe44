/*
 * Lays out the main window as one constant table of control rows: kind, name, place and size in
 * twips, then an optional caption, visibility, hint, font, colours, list items, picture or timer
 * settings, and a parent for the controls that move with the big map. Form1::design and
 * form1Design both return this same table, and Form1::onLoad walks it again to restyle buttons and
 * lines. Several rows give only a starting state: load moves Picture1 and Combo16, Command41_Click
 * moves Command42, and the point-information rows start hidden.
 */
#include "main/Form1.h"
#include "main/Form1Design.h"

// The main window's controls: place (twips), caption, font, visibility.
namespace {

using K = plat::Kind;
// Face of the labels, combos and texts in the table; the Form1 constructor gives the same face at
// 9 pt to controls whose row names no font.
constexpr const char *kPGothic = "ＭＳ Ｐゴシック";
// Face of the buttons that set a size of their own (Command19 at 9.75, Command18 at 11.25, the
// text-kind and paging buttons at 9); kTextFaces in Form1.cpp spells the same face for Text7's
// default row.
constexpr const char *kGothic = "ＭＳ ゴシック";
// Back colour of the marker circles Shape1, Shape3 and Shape4, which start hidden and are placed
// in pixels of Picture1 by Form1::setMarker, and pen colour of Line5.
constexpr long kGreen = 0x0000FF00;
// Text colour of the hidden hint labels Label29 to Label41 on the map, and pen colour of Line3
// under Label3.
constexpr long kRed = 0x000000FF;
// Back colour of Command42, Command43, Command36 and Command40; all four are in kGraphicalButtons,
// so onLoad keeps them graphical and the colour stays visible. Command42's row place, 945 by 6390,
// is replaced by Command41_Click with Command41's own place, 75 by 6670, before that handler shows
// it.
constexpr long kYellowish = 0x0080FFFF;

// Combo1's twelve items, separated by '|', in the order the flow tour in Form1Auto.cpp visits
// them; the tour writes these same strings into Combo1's text through chooseMeridian. The two
// vessels are kept apart, as Combo16's own two items.
constexpr const char *kMeridianItems =
    "手太陰肺経|手陽明大腸経|足陽明胃経|足太陰脾経|手少陰心経|手太陽小腸経|"
    "足太陽膀胱経|足少陰腎経|手厥陰心包経|手少陽三焦経|足少陽胆経|足厥陰肝経";

// Texts for the four section labels, placed in the row slot after visibility, where Command44,
// Picture2 and Text9 carry their short hints too. Label1 heads Picture2, Label2 heads Picture3,
// Label4 heads Picture4 and Label3 heads Picture5, so these constants follow screen order rather
// than label numbers.
constexpr const char *kLabel1Tip =
    "十二経脈は経絡の主幹である。十二経脈は相互接続によって「如環之無端」の気血流注を形成する。";
// Label2's text, over the second panel, Picture3.
constexpr const char *kLabel2Tip =
    "十二経別は、臓腑に貫通し表裏経の関係を強化する。十二経脈の範疇に含まれる別道を行く正経である。";
// Label4's text, over Picture4; the two literals join into one string.
constexpr const char *kLabel4Tip =
    "十五絡は十二経脈の四肢部から体幹の前、後、側面の重要支脈であり表裏を貫通し気血の滲漑の作用がある。"
    "絡脈は経脈から分れて浅層を行く支脈であり、網の目のように全身に分布する。";
// Label3's text, over Picture5, the last panel; the escaped quotes are literal quote marks in the
// text.
constexpr const char *kLabel3Tip =
    "十二経筋は、四肢末端（指、趾）より起こり躯幹に流注し、全て求心的に流注する。"
    "多くは関節部分、または骨格付近に結集する。十二経筋には、\"起\"と\"結\"がある。";

// clang-format off
const plat::Design kDesign[] = {
 // Left column.
 {.kind = K::Button, .name = "Command5", .left = 75, .top = 240, .width = 660, .height = 660, .picture = ":/design/Form1_top.png"},
 {K::Button, "Command4", 75, 945, 660, 660, "▲"},
 {K::Button, "Command3", 75, 1725, 645, 645, "▼"},
 {.kind = K::Button, .name = "Command2", .left = 75, .top = 2450, .width = 660, .height = 660, .picture = ":/design/Form1_bottom.png"},
 {.kind = K::Button, .name = "Command31", .left = 810, .top = 240, .width = 660, .height = 660, .visible = false, .picture = ":/design/Form1_top.png"},
 {K::Button, "Command30", 810, 945, 660, 660, "▲", false},
 {K::Button, "Command29", 810, 1725, 645, 645, "▼", false},
 {.kind = K::Button, .name = "Command28", .left = 810, .top = 2450, .width = 660, .height = 660, .visible = false, .picture = ":/design/Form1_bottom.png"},
 {K::Button, "Command44", 75, 3240, 660, 495, "zoom", true, "ズームは現在のところ学校用のみ搭載"},
 {K::Button, "Command19", 75, 3840, 660, 555, "経脈拡大", true, "", kGothic, 9.75},
 {K::Button, "Command18", 75, 4380, 660, 540, "WHO", true, "", kGothic, 11.25},
 {K::Button, "Command32", 75, 4935, 660, 525, "骨度"},
 {K::Button, "Command47", 75, 5445, 660, 600, "要穴一覧"},
 {K::Button, "Command14", 75, 6030, 660, 600, "奇経八脈"},
 {K::Button, "Command41", 75, 6670, 660, 500, "自動"},
 {.kind = K::Button, .name = "Command42", .left = 945, .top = 6390, .width = 660, .height = 500, .caption = "自動", .visible = false, .backColor = kYellowish},
 {.kind = K::Button, .name = "Command43", .left = 75, .top = 7160, .width = 660, .height = 340, .caption = "設定", .backColor = kYellowish},
 {K::Button, "Command45", 75, 7550, 660, 540, "按時配穴"},
 {K::Button, "Command33", 75, 8070, 660, 540, "caldrix"},
 {.kind = K::Button, .name = "Command13", .left = 75, .top = 8595, .width = 660, .height = 900, .caption = "購入申込", .bold = true, .backColor = 0x0000FFFF},
 {K::Button, "Command35", 75, 9480, 660, 540, "経穴情報"},
 {K::Button, "Command1", 75, 10110, 660, 540, "End"},

 // The zoom's work area lies under the map.
 {K::Picture, "Picture200", 1440, 240, 825, 510},
 // The big map and what moves with it.
 {.kind = K::Picture, .name = "Picture1", .left = -4365, .top = 60, .width = 10155, .height = 10950, .picture = ":/design/Form1_start.png"},
 {.kind = K::Image, .name = "Image1", .width = 9630, .height = 5250, .parent = "Picture1"},
 {.kind = K::Image, .name = "Image2", .top = 5295, .width = 9765, .height = 5250, .parent = "Picture1"},
 {.kind = K::Circle, .name = "Shape1", .width = 135, .height = 135, .visible = false, .backColor = kGreen, .parent = "Picture1"},
 {.kind = K::Circle, .name = "Shape3", .width = 135, .height = 135, .visible = false, .backColor = kGreen, .parent = "Picture1"},
 {.kind = K::Circle, .name = "Shape4", .width = 135, .height = 135, .visible = false, .backColor = kGreen, .parent = "Picture1"},
 {.kind = K::Button, .name = "Command36", .left = 7980, .top = 105, .width = 1965, .height = 420, .caption = "スタート", .backColor = kYellowish, .parent = "Picture1"},
 {.kind = K::Button, .name = "Command34", .left = 7980, .top = 600, .width = 1200, .height = 420, .caption = "奇経八脈", .visible = false, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label29", .left = 6000, .top = 600, .width = 3000, .height = 400, .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label30", .left = 6000, .top = 600, .width = 3000, .height = 400, .caption = "病証ボタンおす→", .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label31", .left = 6000, .top = 1100, .width = 3000, .height = 400, .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label32", .left = 6000, .top = 1600, .width = 3000, .height = 400, .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label33", .left = 6000, .top = 600, .width = 3000, .height = 400, .caption = "足少陽胆経に移動→", .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label34", .left = 120, .top = 3840, .width = 3000, .height = 400, .caption = "←胆経画像拡大", .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label35", .left = 120, .top = 4380, .width = 3000, .height = 400, .caption = "←経絡拡大画像", .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label36", .left = 6000, .top = 200, .width = 3000, .height = 400, .caption = "経穴情報表示→", .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label37", .left = 6000, .top = 2100, .width = 3000, .height = 400, .visible = false, .font = kPGothic, .fontSize = 14.25, .italic = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label38", .left = 2000, .top = 3000, .width = 6000, .height = 1400, .caption = "　　流注検索をお試しください　　　（経穴名はひらがなで入力）　　その他機能、手動でも動作します", .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label39", .left = 6000, .top = 1600, .width = 3000, .height = 400, .caption = "霊枢文をクリック→", .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label40", .left = 6000, .top = 2600, .width = 3000, .height = 400, .visible = false, .font = kPGothic, .fontSize = 14.25, .italic = true, .foreColor = kRed, .parent = "Picture1"},
 {.kind = K::Label, .name = "Label41", .left = 6000, .top = 1200, .width = 3000, .height = 400, .caption = "経穴画像をクリック→", .visible = false, .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = kRed, .parent = "Picture1"},

 // Right column: meridian choice, views, kind buttons and the panels.
 {.kind = K::Combo, .name = "Combo1", .left = 11295, .top = 120, .width = 2505, .height = 480, .caption = "経絡名", .font = kPGothic, .fontSize = 18, .items = kMeridianItems},
 {.kind = K::Combo, .name = "Combo16", .left = 7035, .top = 555, .width = 2505, .height = 480, .visible = false, .font = kPGothic, .fontSize = 18, .items = "督脈|任脈"},
 {K::Button, "Command10", 11305, 600, 1290, 465, "流注全体"},
 {K::Button, "Command11", 12585, 595, 1200, 465, "流注"},
 {K::Button, "Command26", 13825, 75, 735, 510, "十二経"},
 {K::Button, "Command27", 13825, 570, 735, 495, "任督"},
 {K::Button, "Command20", 14550, 75, 615, 990, "経穴情報"},
 {K::Button, "Command15", 13830, 1080, 720, 390, "流注", true, "", kGothic, 9},
 {K::Button, "Command16", 14535, 1080, 630, 390, "病証", true, "", kGothic, 9},
 {K::Picture, "Picture2", 11295, 1470, 3360, 3060, "", true, "クリックすると読み下しを表示します"},
 {K::Picture, "Picture3", 11295, 4950, 3360, 1380},
 {K::Picture, "Picture4", 11295, 6765, 3360, 1155},
 {K::Picture, "Picture5", 11295, 8340, 3360, 2325},
 {K::Button, "Command6", 14640, 1590, 525, 585, "▲", true, "", kGothic, 9},
 {K::Button, "Command7", 14640, 2160, 525, 555, "▼", true, "", kGothic, 9},
 {K::Button, "Command8", 14655, 8340, 525, 585, "▲", true, "", kGothic, 9},
 {K::Button, "Command9", 14655, 8925, 525, 555, "▼", true, "", kGothic, 9},
 {K::Label, "Label1", 11280, 1155, 660, 375, "経脈", true, kLabel1Tip, kPGothic, 14.25},
 {K::Label, "Label2", 11295, 4605, 690, 375, "経別", true, kLabel2Tip, kPGothic, 14.25},
 {K::Label, "Label4", 11295, 6435, 930, 375, "十五絡", true, kLabel4Tip, kPGothic, 14.25},
 {K::Label, "Label3", 11280, 7995, 720, 375, "経筋", true, kLabel3Tip, kPGothic, 14.25},
 {K::Line, "Line1", 11970, 1290, 13290, 1290},
 {.kind = K::Line, .name = "Line2", .left = 12000, .top = 4725, .width = 13320, .height = 4740, .foreColor = 0x00FF0000},
 {.kind = K::Line, .name = "Line4", .left = 12225, .top = 6555, .width = 13320, .height = 6570, .foreColor = 0x0000C000},
 {.kind = K::Line, .name = "Line3", .left = 12000, .top = 8130, .width = 13320, .height = 8130, .foreColor = kRed},
 {K::Label, "Label26", 11280, 1080, 1000, 375, "骨空論", false, "", kPGothic, 14.25},
 {K::Label, "Label27", 11280, 4560, 1000, 375, "營氣", false, "", kPGothic, 14.25},
 {K::Label, "Label28", 11280, 6390, 1000, 375, "十五絡", false, "", kPGothic, 14.25},
 {.kind = K::Line, .name = "Line5", .left = 12270, .top = 1215, .width = 13300, .height = 1215, .visible = false, .foreColor = kGreen},
 {.kind = K::Line, .name = "Line6", .left = 12270, .top = 1290, .width = 13300, .height = 1290, .visible = false, .foreColor = 0x00C0C000},
 {.kind = K::Line, .name = "Line7", .left = 12270, .top = 4680, .width = 13300, .height = 4680, .visible = false},
 {.kind = K::Line, .name = "Line8", .left = 12270, .top = 6555, .width = 13300, .height = 6555, .visible = false, .foreColor = 0x00008000},

 // Point information, placed and shown by the point-information layout.
 {K::Button, "Command21", 9840, 135, 615, 990, "霊枢流注", false},
 {K::Button, "Command22", 9150, 1065, 690, 450, "▲", false},
 {K::Button, "Command23", 9150, 1500, 690, 450, "▼", false},
 {K::Button, "Command25", 9885, 1125, 690, 750, "交会穴", false},
 {.kind = K::Button, .name = "Command40", .left = 10560, .top = 1125, .width = 840, .height = 750, .caption = "検索", .visible = false, .backColor = kYellowish},
 {K::Button, "Command24", 9795, 1125, 375, 330, "経穴選択", false},
 {K::Button, "Command46", 10755, 1995, 840, 405, "経絡解説", false},
 {K::Picture, "Picture9", 7740, 1185, 1450, 540, "", false},
 {K::Picture, "Picture6", 5835, 60, 3345, 405, "", false},
 {K::Combo, "Combo2", 6330, 1230, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo3", 6330, 1703, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo4", 6330, 2100, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo5", 6330, 2649, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo6", 6330, 3122, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo7", 6330, 3595, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo8", 6330, 3945, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo9", 6330, 4365, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo10", 6345, 4800, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo11", 6330, 5280, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo12", 6315, 5700, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo13", 6330, 6165, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo14", 6330, 6906, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Combo, "Combo15", 6330, 7379, 1215, 345, "", false, "", kPGothic, 11.25},
 {K::Text, "Text9", 5220, 8340, 1000, 330, "No", false, "経穴ナンバー", kPGothic, 11.25},
 {K::Label, "Label5", 7680, 1725, 645, 255, "出典", false, "", kPGothic, 11.25},
 {K::Text, "Text1", 7710, 1980, 2910, 405, "", false, "", kPGothic, 14.25},
 {K::Label, "Label6", 7680, 2410, 645, 255, "要穴", false, "", kPGothic, 11.25},
 {K::Text, "Text2", 7710, 2640, 3345, 405, "", false, "", kPGothic, 12},
 {K::Label, "Label10", 7680, 3075, 735, 255, "交会等", false, "", kPGothic, 11.25},
 {K::TextMulti, "Text6", 7710, 3330, 3795, 765, "", false, "", kPGothic, 14.25},
 {K::Label, "Label7", 7680, 4125, 645, 255, "部位", false, "", kPGothic, 11.25},
 {K::TextMulti, "Text3", 7710, 4370, 3795, 1590, "", false, "", kPGothic, 14.25},
 {K::Label, "Label9", 7680, 5385, 645, 255, "取穴", false, "", kPGothic, 11.25},
 {K::TextMulti, "Text5", 7725, 5640, 3795, 1000, "", false, "", kPGothic, 14.25},
 {K::Label, "Label8", 7695, 6010, 645, 255, "解剖", false, "", kPGothic, 11.25},
 {K::TextMulti, "Text4", 7710, 6260, 3795, 1680, "", false, "", kPGothic, 12.75},
 {K::Label, "Label11", 7680, 7980, 1365, 255, "主治・備考", false, "", kPGothic, 11.25},
 {K::TextMulti, "Text7", 7710, 8250, 3795, 2500, "", false, "", kPGothic, 12},
 {K::Web, "WebBrowser1", 16840, 9960, 1095, 615},

 // Controls that no code shows and that carry no behaviour.
 {K::Button, "Command12", 6645, 7700, 930, 360, "経穴", false},
 {K::Button, "Command17", 6645, 8100, 930, 360, "経脈", false},
 {K::Button, "Command37", 6645, 8500, 930, 360, "書換", false},
 {K::Button, "Command38", 6645, 8900, 930, 360, "輝▲", false},
 {K::Button, "Command39", 6645, 9300, 930, 360, "輝▼", false},
 {K::Text, "Text8", 5220, 8700, 1000, 330, "MR", false},
 {K::Text, "Text10", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text11", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text12", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text13", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text14", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text15", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text16", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text17", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text18", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text19", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text20", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text21", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text22", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text23", 5220, 9060, 1000, 330, "", false},
 {K::Text, "Text24", 5220, 9060, 1000, 330, "", false},
 {K::Picture, "Picture7", 5220, 9420, 600, 400, "", false},
 {K::Picture, "Picture8", 5820, 9420, 600, 400, "", false},
 {K::Picture, "Picture10", 6420, 9420, 600, 400, "", false},
 {.kind = K::Rect, .name = "Shape2", .left = 7020, .top = 9420, .width = 300, .height = 300, .visible = false},
 {K::Label, "Label12", 9600, 3000, 600, 255, "肺経", false},
 {K::Label, "Label13", 9600, 3255, 600, 255, "大腸", false},
 {K::Label, "Label14", 9600, 3510, 600, 255, "胃経", false},
 {K::Label, "Label15", 9600, 3765, 600, 255, "脾経", false},
 {K::Label, "Label16", 9600, 4020, 600, 255, "心経", false},
 {K::Label, "Label17", 9600, 4275, 600, 255, "小腸", false},
 {K::Label, "Label18", 9600, 4530, 600, 255, "膀胱", false},
 {K::Label, "Label19", 9600, 4785, 600, 255, "腎経", false},
 {K::Label, "Label20", 9600, 5040, 600, 255, "心包", false},
 {K::Label, "Label21", 9600, 5295, 600, 255, "三焦", false},
 {K::Label, "Label22", 9600, 5550, 600, 255, "胆経", false},
 {K::Label, "Label23", 9600, 5805, 600, 255, "肝経", false},
 {K::Label, "Label24", 9600, 6060, 600, 255, "督脉", false},
 {K::Label, "Label25", 9600, 6315, 600, 255, "任脉", false},

 // Timers of the automatic modes, the guided tour and the click areas.
 {.kind = K::Timer, .name = "Timer1", .interval = 300, .enabled = false},
 {.kind = K::Timer, .name = "Timer2", .enabled = false},
 {.kind = K::Timer, .name = "Timer3", .interval = 1000, .enabled = false},
 {.kind = K::Timer, .name = "Timer4", .interval = 600, .enabled = true},
};
// clang-format on

} // namespace

// The rows as the form base receives them and as onLoad walks them. Line rows use left, top, width
// and height as two end points, and onLoad passes all four straight to setPoints. Image2's top of
// 5295 twips sits 45 twips below Image1's bottom (0 + 5250), though onLoad resets both through
// setClickAreas. WebBrowser1's left of 16840 lies beyond the 15240-twip width the constructor
// sets. Timer2's row gives no interval; Command41_Click sets one from ProgramState before enabling
// it.
plat::DesignTable Form1::design() const { return kDesign; }

// The same table, callable without a Form1 object and declared in Form1Design.h; any row change
// reaches both callers.
plat::DesignTable form1Design() { return kDesign; }
