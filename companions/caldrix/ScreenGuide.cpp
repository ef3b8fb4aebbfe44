/*
 * Holds the guide's seven areas and works out where each area's controls sit on the main window
 * once it has started. A control's place is read from the main window's design table by name. Any
 * move that the load handler makes is then applied, and the parent's start place is added,
 * recursively up the chain. An area's place is the union of its controls' places. Showing likewise
 * needs the control and every ancestor to be visible.
 */
#include "companions/caldrix/ScreenGuide.h"

#include "main/Form1Design.h"

namespace caldrix {
namespace {

// clang-format off
const GuideArea kAreas[] = {
 {"Image1", "Command5 Command4 Command3 Command2 Command44 Command19 Command18", "地図の操作",
  "左上の四つのボタンで人体図を上下に動かします。上下の端のボタンは図の端まで、▲と▼は一段ずつ動かします。"
  "「zoom」は表示中の図を二倍の大きさで別の窓に映します。"
  "「経脈拡大」と「WHO」は経穴の位置を示す図に切り替えます（拡大図とWHO式の図）。"},
 {"Image2", "Command32 Command47 Command14", "参考の窓",
  "「骨度」は骨度法の図（正面・側面・背面）の窓を開きます。"
  "「要穴一覧」は要穴を分類ごとに手の図と背部の図で調べる別のプログラムを起動します。"
  "「奇経八脈」は奇経八脈の図の窓を開きます。"},
 {"Image3", "Command41 Command43 Command45", "自動表示と設定",
  "「自動」は経穴を一つずつ自動で進めます。流注の図が出ているときは十二経の流注を順に見せます。もう一度押すと止まります。"
  "「設定」は自動表示の速さや経穴情報の配置を決める窓を開きます。"
  "「按時配穴」は時刻に合わせた配穴の窓を開きます。"},
 {"Image4", "Command33 Command13 Command35 Command1", "その他のボタン",
  "「caldrix」はこの画面ガイドを起動します。「購入申込」は製品版の購入の窓を起動します。"
  "左の「経穴情報」は経穴データベースの編集窓を開きます。「End」でプログラムを終了します。"},
 {"Image5", "Picture1 Command36", "人体図",
  "選んだ経絡の流注と経穴の位置を人体図で示します。経穴を選ぶと図の上に印が付き、図は経穴の所まで動きます。"
  "「スタート」を押すと、画面をひとりでに操作しながら主な機能を紹介するデモが始まります。"},
 {"Image6", "Combo1 Command26 Command27 Command10 Command11 Command20", "経絡の選択",
  "「経絡名」の一覧から十二経の一つを選びます。任脈と督脈は「任督」を押してから選び、「十二経」で十二経の一覧に戻ります。"
  "「流注全体」と「流注」は流注の図を切り替えます。"
  "右上の「経穴情報」は経穴の記録、画像、ページを見る配置に切り替えます。"},
 {"Image7", "Command15 Command16 Picture2 Picture3 Picture4 Picture5 Command6 Command7 Command8 Command9", "古典の本文",
  "選んだ経絡の古典の本文を四つの欄（経脈、経別、十五絡、経筋）に表示します。"
  "「流注」は流注の本文に、「病証」は病証の本文に切り替えます。"
  "欄の▲と▼で本文のページを送り、欄をクリックすると読み下しを表示します。"},
};
// clang-format on

// Where the main window's load handler moves a control from its design place.
struct StartMove {
    const char *control;
    double left, top;
};
// Picture1 starts at (840, 0) rather than its design place, so a control inside it, such as
// Command36, ends up at its own design offset plus (840, 0).
const StartMove kStartMoves[] = {
    {"Picture1", 840, 0},
};

// Searches the design table for an exact name match and returns nullptr when the name is absent.
const plat::Design *designRow(const QString &control)
{
    for (const plat::Design &row : form1Design()) {
        if (control == QString::fromUtf8(row.name))
            return &row;
    }
    return nullptr;
}

} // namespace

std::span<const GuideArea> guideAreas() { return kAreas; }

const GuideArea *guideArea(const QString &image)
{
    for (const GuideArea &area : kAreas) {
        if (image == QString::fromUtf8(area.image))
            return &area;
    }
    return nullptr;
}

QStringList coveredControls(const GuideArea &area)
{
    // Skipping empty parts means doubled blanks give no empty control names.
    return QString::fromUtf8(area.controls).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QRectF startPlace(const QString &control)
{
    const plat::Design *row = designRow(control);
    if (!row)
        return {};
    QRectF place(row->left, row->top, row->width, row->height);
    // Runs after the design place is set, so a listed move replaces the design position but keeps
    // the design size.
    for (const StartMove &move : kStartMoves) {
        if (control == QString::fromUtf8(move.control))
            place.moveTo(move.left, move.top);
    }
    // A control inside another (the tour's button on the map) moves with it.
    if (row->parent && *row->parent)
        place.translate(startPlace(QString::fromUtf8(row->parent)).topLeft());
    return place;
}

bool shownAtStart(const QString &control)
{
    const plat::Design *row = designRow(control);
    if (!row || !row->visible)
        return false;
    // A control with a parent shows only if the parent, and so each ancestor in turn, shows too.
    return !(row->parent && *row->parent) || shownAtStart(QString::fromUtf8(row->parent));
}

QRectF areaPlace(const GuideArea &area)
{
    // A default QRectF is null, and uniting with a null rectangle gives the other one. So the
    // first control starts the union, and names missing from the design add nothing.
    QRectF place;
    for (const QString &control : coveredControls(area))
        place = place.united(startPlace(control));
    return place;
}

} // namespace caldrix
