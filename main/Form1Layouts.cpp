/*
 * Switches the right-hand column between the flow layout (four text panels with their kind and
 * page buttons, plus caption labels) and the point-information layout (point texts, label strip,
 * point picture and a web page), and loads body maps for the flow view and for each map style.
 * Command20_Click enters the point layout, and Command21_Click or toFlowLayout leave it.
 * Command10, Command11, Command18 and Command19 change the map along with these. They share ps,
 * LARGE, info_layout, the map's Top, and the program state's point_no and pic_type. LARGE is
 * copied from ps before ps changes, so later steps can test which map was shown before.
 */
#include "main/Form1.h"

#include "data/PointPageTable.h"
#include "main/MeridianViews.h"
#include "main/ProgramState.h"
#include "platform/SettingsStore.h"

// The two layouts of the right-hand column and the map style.
namespace {

// Back colour of whichever of Command18 and Command19 names the current map style; the other gets
// kButtonFace.
constexpr long kHighlight = 0x00C0FFFF;
constexpr long kButtonFace = 0x8000000F;
// Left of the point-information column in twips, shared by its texts, labels and pictures and by
// the web page.
constexpr double kInfoLeft = 11310;

// Shown by the flow layout and hidden by the point layout: the four text panels with their kind
// and page buttons.
const QStringList kFlowColumn = {"Picture2", "Picture3", "Picture4", "Picture5", "Command15", "Command16",
                                 "Command6", "Command7", "Command8", "Command9"};
// Both caption sets. Entering the point layout hides all of them, while leaving it shows only the
// one set chosen by captionsByMeridian.
const QStringList kCaptions = {"Label1", "Label2", "Label3", "Label4", "Label26", "Label27", "Label28",
                               "Line1", "Line2", "Line3", "Line4", "Line5", "Line6", "Line7", "Line8"};
// What the point-information layout shows (Text7 and the number boxes never).
const QStringList kInfoShown = {"Text1", "Text2", "Text3", "Text4", "Text6", "Picture6", "Picture9",
                                "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11",
                                "Command22", "Command23", "Command24", "Command25", "Command40", "Command46"};
// What leaving it hides.
const QStringList kInfoColumn = {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8",
                                 "Combo9", "Combo10", "Combo11", "Combo12", "Combo13", "Combo14", "Combo15",
                                 "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text9",
                                 "Text13", "Picture6", "Picture9", "WebBrowser1", "Label5", "Label6",
                                 "Label7", "Label8", "Label9", "Label10", "Label11", "Command22",
                                 "Command23", "Command25", "Command40", "Command46"};
// Hidden only in the compact arrangement chosen by an empty or "2" form setting, where the page
// and Text7 are stretched over this space.
const QStringList kCompactHidden = {"Text3", "Text4", "Text5", "Label7", "Label8", "Label9"};

// Where the point-information layout puts its controls (Left in twips).
struct LeftRow {
    const char *control;
    double left;
};
// Each control named here is dereferenced through placed() without a null check, so each must be a
// plat::Placed.
constexpr LeftRow kInfoLefts[] = {
    {"Picture6", kInfoLeft}, {"Picture9", kInfoLeft}, {"Text1", kInfoLeft},   {"Text2", kInfoLeft},
    {"Text3", kInfoLeft},    {"Text4", kInfoLeft},    {"Text5", kInfoLeft},   {"Text6", kInfoLeft},
    {"Text7", kInfoLeft},    {"Label5", kInfoLeft},   {"Label6", kInfoLeft},  {"Label7", kInfoLeft},
    {"Label8", kInfoLeft},   {"Label9", kInfoLeft},   {"Label10", kInfoLeft}, {"Label11", kInfoLeft},
    {"Text9", 13370},        {"Text13", 13370},       {"Command22", 12800},   {"Command23", 12800},
    {"Command24", 14580},    {"Command25", 13645},    {"Command40", 14330},   {"Command46", 14330},
};

// Null for any control that is not a plat::Placed, as dynamic_cast gives for a failed pointer
// cast.
plat::Placed *placed(QObject *control) { return dynamic_cast<plat::Placed *>(control); }

} // namespace

// Shows one set of four scroll buttons and hides the other. The point set is moved to Left 75 each
// time it is shown.
void Form1::scrollButtons(bool pointMaps)
{
    setVisible({"Command2", "Command3", "Command4", "Command5"}, !pointMaps);
    setVisible({"Command28", "Command29", "Command30", "Command31"}, pointMaps);
    if (pointMaps) {
        for (const char *name : {"Command28", "Command29", "Command30", "Command31"})
            button(QString::fromUtf8(name))->setLeft(75);
    }
}

// ps is copied to LARGE before ps becomes 2. This lets the block below tell that a flow map was
// shown (LARGE 1); that block then sets LARGE to 2 as well.
void Form1::Command20_Click()
{
    ProgramState &p = program();
    LARGE = ps;
    ps = 2;
    scrollButtons(true);
    info_layout = 1;
    for (const LeftRow &row : kInfoLefts)
        placed(anyControl(QString::fromUtf8(row.control)))->setLeft(row.left);
    // All fourteen point lists share one place. This layout shows none of them, because kInfoShown
    // leaves them out.
    for (int n = 2; n <= 15; ++n)
        combo(QStringLiteral("Combo%1").arg(n))->moveTo(13550, 1125);
    setVisible(kInfoShown, true);
    plat::WebBrowser *page = web(QStringLiteral("WebBrowser1"));
    page->setPlace(kInfoLeft, 8250, 3800, 2500);
    page->show();
    setVisible(kFlowColumn, false);
    setVisible(kCaptions, false);
    button(QStringLiteral("Command20"))->hide();
    button(QStringLiteral("Command21"))->moveTo(14550, 75);
    button(QStringLiteral("Command21"))->show();
    // Marks the style button that matches pic_type: exactly one is highlighted when pic_type is 1
    // or 2, and neither otherwise.
    button(QStringLiteral("Command18"))->setBackColor(p.pic_type == 1 ? kHighlight : kButtonFace);
    button(QStringLiteral("Command19"))->setBackColor(p.pic_type == 2 ? kHighlight : kButtonFace);

    // From a flow map: point 1 of the meridian in the list. A vessel in the
    // vessel list is presented in either case.
    auto present = [&](int m, bool pointOne) {
        showPointOne(m);
        loadPicture(QStringLiteral("Picture6"), data::labelStrip(m, 1));
        page->navigate(data::pageUrl(QString::fromUtf8(meridianView(m)->ownPage)));
        if (pointOne && meridianView(m)->setsPointNo)
            p.point_no = 1;
    };
    // Only when coming from a flow map. The meridian's point 1 is presented only while Combo1 is
    // shown, but its point map is applied whenever the list text names a meridian.
    if (LARGE == 1) {
        LARGE = 2;
        const auto m = data::meridianOfListText(combo(QStringLiteral("Combo1"))->text());
        if (m && shown(QStringLiteral("Combo1")))
            present(*m, true);
        if (m)
            applyPointMapRow(*m, true);
    }
    // A shown vessel list then takes over. The vessel's point map is applied after the meridian's,
    // so the vessel's Top, click areas and Shape1 are what remain.
    if (shown(QStringLiteral("Combo16"))) {
        if (const auto v = data::vesselOfListText(combo(QStringLiteral("Combo16"))->text())) {
            present(*v, false);
            applyPointMapRow(*v, true);
        }
    }
    picture(QStringLiteral("Picture6"))->setTop(2640);

    // The form setting picks the arrangement. Empty and "2" share the compact one and differ only
    // in Label11's Top (4200 or 4125). "1" moves Text7 to Top 8900 with a 12-point font. Any other
    // value keeps the placing made above.
    const QString form = plat::settings::get(QStringLiteral("form"));
    if (form.isEmpty() || form == QLatin1String("2")) {
        label(QStringLiteral("Label11"))->setTop(form.isEmpty() ? 4200 : 4125);
        page->setPlace(kInfoLeft, 4520, 3800, 6200);
        setVisible(kCompactHidden, false);
        plat::TextBox *notes = textBox(QStringLiteral("Text7"));
        notes->setPlace(notes->left(), 4380, notes->widthTwips(), 6360);
    } else if (form == QLatin1String("1")) {
        plat::TextBox *notes = textBox(QStringLiteral("Text7"));
        notes->setTop(8900);
        QFont font = notes->font();
        font.setPointSizeF(12);
        notes->setFont(font);
    }
    page->view().setZoomPercent(80);
    // Runs last, once point_no, meridian_no and the map have been set by the steps above.
    SHUJI_SARCE();
}

// Leaves the point layout without touching ps, point_no or the map, unlike toFlowLayout, so the
// map keeps its point-map style.
void Form1::Command21_Click()
{
    const ProgramState &p = program();
    info_layout = 0;
    setVisible(kInfoColumn, false);
    setVisible(kFlowColumn, true);
    captionsByMeridian();
    // The panels follow the current selection: the vessel's texts while a
    // vessel is current, else the meridian in the list.
    const auto v = data::vesselOfListText(combo(QStringLiteral("Combo16"))->text());
    // A vessel's texts are loaded only while meridian_no is 13 or more and the vessel list names a
    // vessel; Picture5 is then blanked. When neither list matches, the panels keep their pictures.
    if (p.meridian_no >= 13 && v) {
        loadTexts(*v, data::TextKind::Flow);
        loadPicture(QStringLiteral("Picture5"), QStringLiteral("\\koten\\00白.bmp"));
    } else if (const auto m = data::meridianOfListText(combo(QStringLiteral("Combo1"))->text())) {
        loadTexts(*m, data::TextKind::Flow);
    }
    button(QStringLiteral("Command20"))->show();
    setVisible({"Command21", "Command24"}, false);
}

// The steps the whole-flow and flow buttons share.
void Form1::toFlowLayout()
{
    // Runs first in both callers: point 1 becomes current and all three markers are hidden.
    program().point_no = 1;
    setVisible({"Shape1", "Shape3", "Shape4"}, false);
    // This clamp must come before ps becomes 1, because it tests ps. For example, a Top of -12000
    // becomes -6800, -5000 becomes -4000, and -3000 stays.
    if (ps == 2) {
        const double top = mapTop();
        if (top < -9000)
            setMapTop(-6800);
        else if (top < -4000)
            setMapTop(-4000);
    }
    ps = 1;
    scrollButtons(false);
    info_layout = 0;
    setVisible(kInfoColumn, false);
    setVisible(kFlowColumn, true);
    captionsByMeridian();
    button(QStringLiteral("Command20"))->show();
    setVisible({"Command21", "Command24"}, false);
}

void Form1::Command10_Click()
{
    // Both lists are applied in turn. When each names a row, the vessel's row, applied second, is
    // what remains on the map and in the texts.
    toFlowLayout();
    if (const auto m = data::meridianOfListText(combo(QStringLiteral("Combo1"))->text()))
        applyWholeFlowRow(*m);
    if (const auto v = data::vesselOfListText(combo(QStringLiteral("Combo16"))->text()))
        applyWholeFlowRow(*v);
}

void Form1::Command11_Click()
{
    // Only the map picture changes here; Top, click areas and texts keep what toFlowLayout left. A
    // meridian_no of 12 or less picks the meridian list, and a higher one the vessel list.
    const int current = program().meridian_no;
    toFlowLayout();
    const auto m = current <= 12 ? data::meridianOfListText(combo(QStringLiteral("Combo1"))->text())
                                 : data::vesselOfListText(combo(QStringLiteral("Combo16"))->text());
    if (m)
        loadPicture(QStringLiteral("Picture1"),
                    QStringLiteral("#%1").arg(data::bodyMapResource(*m, data::BodyMapView::Flow)));
}

// "WHO" (1) and "経脈拡大" (2).
static void chooseMapStyle(Form1 &f, int style)
{
    f.button(QStringLiteral("Command19"))->setBackColor(style == 2 ? kHighlight : kButtonFace);
    program().pic_type = style;
    // A flow-map position becomes the same place on the taller point map.
    if (f.mapTop() > -10000 && f.LARGE == 1)
        f.setMapTop(static_cast<float>(f.mapTop() * 2.28));
    // ps becomes 2 only after the scaling, which tests LARGE alone.
    f.ps = 2;
    const auto view = style == 1 ? data::BodyMapView::Who : data::BodyMapView::Enlarged;
    plat::ComboBox *vessels = f.combo(QStringLiteral("Combo16"));
    std::optional<int> m;
    // A hidden vessel list means the meridian list decides. When neither list text names a row,
    // Picture1 keeps its map.
    if (vessels->isHidden())
        m = data::meridianOfListText(f.combo(QStringLiteral("Combo1"))->text());
    else
        m = data::vesselOfListText(vessels->text());
    if (m)
        f.loadPicture(QStringLiteral("Picture1"), QStringLiteral("#%1").arg(data::bodyMapResource(*m, view)));
}

void Form1::Command18_Click()
{
    chooseMapStyle(*this, 1);
    scrollButtons(true);
}

void Form1::Command19_Click()
{
    chooseMapStyle(*this, 2);
    scrollButtons(true);
}
