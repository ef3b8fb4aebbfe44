/*
 * Builds the two settings windows from constant tables. Each window has its own design rows, the
 * shared font rows placed for that window by withFontRows, its Tab order and its own button
 * actions, all gathered into one SettingsLayout. The SettingsWindow base reads that layout to
 * create, focus and dispatch the controls. Each constructor passes its layout by reference, so the
 * namespace-scope layouts must outlive the windows. Button names repeat across the two windows
 * with different roles, and the per-window row tables decide what each name does.
 */
#include "windows/SettingsForms.h"
#include "windows/WindowSupport.h"

#include <vector>

namespace {

using plat::Design;
using plat::Kind;
using windows::SettingAction;
using windows::SettingRow;

using windows::kPGothic;
// Caption of Label11 in both windows. It names the two programs that kJessop and kHollis start.
constexpr const char *kConverterNote = "■字体の変更方法\n「c:\\torvela_demo\\新旧字体\\」の中にある    「Jessop.exe」  "
                                       "  「Hollis.exe」    をクリックすると変更されます。";
// Caption of Label12, which starts at or below each window's client height (Form5 7440 against
// 7395, Form6 7320 against 7320).
constexpr const char *kPictureNote =
    "■画像(オリジナル・WHO流注)の変更方法\nc:\\torvela\\pic_hozon\\」の中にある"
    "                  「Fendle.exe」            「Garvin.exe」をクリックすると変更されます。";
constexpr const char *kFontNote = "■「游明朝　游ゴシック」はフォントがある場合に表示されます";
// Targets of the Program and Folder rows. SettingsWindow::run passes a Folder target through
// drivePath but a Program target as written.
constexpr const char *kJessop = "c:\\torvela_demo\\新旧字体\\Jessop.exe";
constexpr const char *kHollis = "c:\\torvela_demo\\新旧字体\\Hollis.exe";
constexpr const char *kPictureFolder = "c:\\torvela_demo\\pic_hozon\\";

// A 2295 by 495 twip button, the same size the design gives Command4, Command5 and Command24.
// Every use here lies right of its window's client width, e.g. Command2 at 3960 in a 3585-wide
// Form5.
#define WIDE_BUTTON(id, x, y, text)                                                                                    \
    {                                                                                                                  \
        .kind = Kind::Button, .name = id, .left = x, .top = y, .width = 2295, .height = 495, .caption = text           \
    }
#define NOTE(id, x, y, w, h, text)                                                                                     \
    {                                                                                                                  \
        .kind = Kind::Label, .name = id, .left = x, .top = y, .width = w, .height = h, .caption = text                 \
    }

// clang-format off
const Design kForm5[] = {
 {.kind = Kind::Label, .name = "Label1", .left = 255, .top = 120, .width = 2190, .height = 255, .caption = "自動運転のスピード", .font = kPGothic, .fontSize = 11.25},
 {.kind = Kind::HScroll, .name = "HScroll1", .left = 435, .top = 480, .width = 2475, .height = 525},
 {.kind = Kind::Text, .name = "Text1", .left = 2235, .top = 105, .width = 585, .height = 255},
 {.kind = Kind::Label, .name = "Label2", .left = 2865, .top = 165, .width = 405, .height = 195, .caption = "ms"},
 {.kind = Kind::Button, .name = "Command1", .left = 480, .top = 1320, .width = 2490, .height = 600, .caption = "ＯＫ", .font = kPGothic, .fontSize = 12, .bold = true, .backColor = 0x00C0FFFF},
 {.kind = Kind::Button, .name = "Command4", .left = 600, .top = 2280, .width = 2295, .height = 495, .caption = "通常フォーム", .font = kPGothic, .fontSize = 11.25},
 {.kind = Kind::Button, .name = "Command5", .left = 600, .top = 2925, .width = 2295, .height = 495, .caption = "主治フォーム", .font = "ＭＳ ゴシック", .fontSize = 11.25},
 NOTE("Label4", 960, 3600, 1575, 615, "フォーム変更では再起動します"),
 {.kind = Kind::Label, .name = "Label11", .left = 360, .top = 4320, .width = 2775, .height = 2295, .caption = kConverterNote, .font = "游ゴシック", .fontSize = 12},
 {.kind = Kind::Button, .name = "Command24", .left = 600, .top = 6600, .width = 2295, .height = 495, .caption = "フォルダーを開く", .font = kPGothic, .fontSize = 11.25},
 // Beyond the visible area: reached by the Tab key only.
 NOTE("Label12", 360, 7440, 2775, 2175, kPictureNote),
 {.kind = Kind::Button, .name = "Command15", .left = 480, .top = 9720, .width = 2415, .height = 495, .caption = "フォルダーを開く"},
 WIDE_BUTTON("Command2", 3960, 5400, "旧字体に変更"),
 WIDE_BUTTON("Command3", 4200, 6120, "新字体に変更"),
};

// Form6 repeats Form5's controls at shifted places. Its Text1 starts at "100", matching the bar's
// start value, and it adds Command3 and Command2 at x 4080 as second buttons for the two programs.
const Design kForm6[] = {
 {.kind = Kind::Label, .name = "Label1", .left = 120, .top = 150, .width = 2190, .height = 420, .caption = "自動モードのスピード", .font = kPGothic, .fontSize = 12},
 {.kind = Kind::HScroll, .name = "HScroll1", .left = 540, .top = 525, .width = 2325, .height = 540},
 {.kind = Kind::Text, .name = "Text1", .left = 2385, .top = 135, .width = 585, .height = 270, .caption = "100"},
 {.kind = Kind::Label, .name = "Label2", .left = 3045, .top = 225, .width = 345, .height = 180, .caption = "ms"},
 {.kind = Kind::Button, .name = "Command1", .left = 720, .top = 1320, .width = 2130, .height = 585, .caption = "ＯＫ", .font = kPGothic, .fontSize = 11.25, .bold = true, .backColor = 0x00C0E0FF},
 {.kind = Kind::Button, .name = "Command4", .left = 600, .top = 2280, .width = 2295, .height = 495, .caption = "通常フォーム", .font = kPGothic, .fontSize = 11.25},
 {.kind = Kind::Button, .name = "Command5", .left = 600, .top = 2955, .width = 2295, .height = 495, .caption = "主治フォーム", .font = "ＭＳ ゴシック", .fontSize = 11.25},
 NOTE("Label4", 960, 3600, 1575, 495, "フォーム変更では再起動します"),
 {.kind = Kind::Label, .name = "Label11", .left = 360, .top = 4200, .width = 2775, .height = 2175, .caption = kConverterNote, .font = "游ゴシック", .fontSize = 12},
 {.kind = Kind::Button, .name = "Command24", .left = 600, .top = 6480, .width = 2295, .height = 495, .caption = "フォルダーを開く", .font = kPGothic, .fontSize = 11.25},
 // Beyond the visible area: reached by the Tab key only.
 NOTE("Label12", 360, 7320, 2775, 2175, kPictureNote),
 {.kind = Kind::Button, .name = "Command25", .left = 480, .top = 9600, .width = 2415, .height = 495, .caption = "フォルダーを開く"},
 WIDE_BUTTON("Command23", 5040, 6840, "旧字体に変更"),
 WIDE_BUTTON("Command15", 4560, 7440, "新字体に変更"),
 WIDE_BUTTON("Command3", 4080, 2220, "文字情報の表示"),
 WIDE_BUTTON("Command2", 4080, 2760, "画像の表示"),
};

// The font rows and their headings: the same controls in both windows, at
// each window's own places (Form5, Form6).
struct FontControl {
    Kind kind;
    const char *name, *caption;
    // Twips: left5/top5 place the control in Form5, left6/top6 in Form6. For example, Command6
    // sits at (8400, 3840) in Form5 and (4080, 3840) in Form6, past both client widths.
    double left5, top5, left6, top6;
    // These defaults size the buttons; each label row gives its own size, e.g. Label3 is 1935 by
    // 660.
    double width = 1095, height = 495;
};
// Each button here has a row in sharedSettingRows that saves font_size, font_type, font_size7 or
// font_type7; the labels only show text.
const FontControl kFontControls[] = {
 {Kind::Label, "Label3", " 経穴情報の表示  【経穴名をクリック】", 8625, 1560, 4290, 1560, 1935, 660},
 {Kind::Label, "Label9", "■以下の変更は再起動後に適用", 11280, 2640, 7320, 2760, 1815, 495},
 {Kind::Label, "Label5", "文字情報の大きさ", 8640, 3480, 4320, 3480, 1935, 495},
 {Kind::Button, "Command6", "12p", 8400, 3840, 4080, 3840}, {Kind::Button, "Command7", "14p", 9600, 3840, 5280, 3840},
 {Kind::Button, "Command8", "16p", 8400, 4320, 4080, 4320}, {Kind::Button, "Command9", "18p", 9600, 4320, 5280, 4320},
 {Kind::Button, "Command14", "22p", 9000, 4800, 4680, 4800},
 {Kind::Label, "Label6", "フォントタイプ(主治)", 8625, 5460, 4320, 5340, 2175, 495},
 {Kind::Button, "Command10", "MSゴシック", 8400, 5760, 4080, 5640}, {Kind::Button, "Command11", "MS明朝", 9600, 5760, 5280, 5640},
 {Kind::Button, "Command12", "游ゴシック", 8400, 6240, 4080, 6120}, {Kind::Button, "Command13", "游明朝", 9600, 6240, 5280, 6120},
 {Kind::Label, "Label7", "メインフォームの主治：文字の大きさ", 11160, 3240, 7200, 3360, 1935, 735},
 {Kind::Button, "Command18", "12p", 10920, 3840, 6960, 3960}, {Kind::Button, "Command17", "14p", 12120, 3840, 8160, 3960},
 {Kind::Button, "Command16", "16p", 10920, 4320, 6960, 4440},
 {Kind::Label, "Label8", "メインフォームフォントタイプ(主治)", 11145, 5220, 7185, 5220, 1815, 735},
 {Kind::Button, "Command22", "MSゴシック", 10920, 5745, 6960, 5745}, {Kind::Button, "Command21", "MS明朝", 12120, 5745, 8160, 5745},
 {Kind::Button, "Command20", "游ゴシック", 10920, 6225, 6960, 6225}, {Kind::Button, "Command19", "游明朝", 12120, 6225, 8160, 6225},
 {Kind::Label, "Label10", kFontNote, 8160, 7440, 7800, 7920, 2295, 855},
};

// A window's design: its own rows, then the font rows at its places.
// Made once; the table lives as long as the program.
plat::DesignTable withFontRows(std::span<const Design> own, bool form5)
{
    // One vector per window, index 0 for Form5 and 1 for Form6, held in function statics so the
    // rows outlive the call.
    static std::vector<Design> tables[2];
    std::vector<Design> &rows = tables[form5 ? 0 : 1];
    // assign replaces what the vector held, so a second call for the same window rebuilds its rows
    // rather than appending them twice.
    rows.assign(own.begin(), own.end());
    // The font rows go after the window's own rows, so onLoad and connectEvents, which loop over
    // the whole design, also reach these buttons.
    for (const FontControl &c : kFontControls) {
        rows.push_back({.kind = c.kind, .name = c.name, .left = form5 ? c.left5 : c.left6,
                        .top = form5 ? c.top5 : c.top6, .width = c.width, .height = c.height, .caption = c.caption});
    }
    return rows;
}

// Same names, other roles: each window's own buttons.
const SettingRow kForm5Rows[] = {
 {"Command1", SettingAction::Speed, "", "0"},
 {"Command15", SettingAction::Folder, kPictureFolder, ""},
 {"Command2", SettingAction::Program, kJessop, ""},
 {"Command3", SettingAction::Program, kHollis, ""},
};
// Form6 gives each program two buttons: Command23 and Command2 start kJessop, Command15 and
// Command3 start kHollis. Its Speed row stores into auto_interval[1], while Form5's stores into
// auto_interval[0].
const SettingRow kForm6Rows[] = {
 {"Command1", SettingAction::Speed, "", "1"},
 {"Command25", SettingAction::Folder, kPictureFolder, ""},
 {"Command23", SettingAction::Program, kJessop, ""}, {"Command2", SettingAction::Program, kJessop, ""},
 {"Command15", SettingAction::Program, kHollis, ""}, {"Command3", SettingAction::Program, kHollis, ""},
};

// Focus order that starts and ends at HScroll1. connectEvents links each name to the next, so the
// repeated HScroll1 closes the loop. Controls placed beyond the client area are reached through
// this chain.
const char *const kForm5Tabs[] = {
 "HScroll1", "Command1", "Text1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
 "Command8", "Command9", "Command10", "Command11", "Command12", "Command13", "Command14", "Command16",
 "Command17", "Command18", "Command19", "Command20", "Command21", "Command22", "Command24", "Command15", "HScroll1",
};
// Form6 walks the point-text font buttons from Command13 down to Command6. It also reaches
// Command23 and Command25, which Form5 does not have.
const char *const kForm6Tabs[] = {
 "HScroll1", "Text1", "Command1", "Command2", "Command3", "Command4", "Command5", "Command13", "Command12",
 "Command11", "Command10", "Command9", "Command8", "Command7", "Command6", "Command14", "Command19", "Command20",
 "Command16", "Command22", "Command21", "Command18", "Command17", "Command15", "Command23", "Command24", "Command25",
 "HScroll1",
};

// Fields in SettingsLayout order: caption, client width and height, left and top in twips, back
// colour (read as BGR by setBackColor), bar minimum, design, Tab order and own rows. Form5's bar
// can go down to 10.
const windows::SettingsLayout kLayout5 = {"設定", 3585, 7395, 1080, 1005, 0x00C0FFFF, 10, withFontRows(kForm5, true), kForm5Tabs, kForm5Rows};
// Form6's bar minimum of 100 equals the bar's start value in SettingsWindow, so its bar opens at
// the far left.
const windows::SettingsLayout kLayout6 = {"Form6", 3480, 7320, 1080, 1170, 0x00C0E0FF, 100, withFontRows(kForm6, false), kForm6Tabs, kForm6Rows};
// clang-format on

#undef WIDE_BUTTON
#undef NOTE

} // namespace

Form5::Form5() : windows::SettingsWindow(kName, kLayout5) {}
Form6::Form6() : windows::SettingsWindow(kName, kLayout6) {}
