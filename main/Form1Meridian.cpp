/*
 * Keeps the meridian list (Combo1), the vessel list (Combo16), the caption sets, the text panels
 * and the body map in step with the program state's meridian_no and point_no. Combo1_Click and
 * Combo16_Click copy ps into LARGE. They then load either the whole-flow view through
 * applyWholeFlowRow or the point-map view through applyPointMapRow or loadVesselForPointMap. These
 * views end in showPointOne, which makes the row current and loads its point 1. Command27_Click
 * swaps the meridian list for the vessel list, and Command26_Click swaps back. Rows numbered 12 or
 * less are read from Combo1, and higher ones from Combo16.
 */
#include "main/Form1.h"

#include "main/MeridianViews.h"
#include "main/ProgramState.h"

// The meridian list, the vessel list and the switch between them.
namespace {

constexpr long kHighlight = 0x00C0FFFF;
constexpr long kButtonFace = 0x8000000F;
// Map Top that Combo1_Change sets whenever the vessel list's text names a vessel.
constexpr double kVesselTop = -4440;

const QStringList kMeridianCaptions = {"Label1", "Label2", "Label3", "Label4", "Line1", "Line2", "Line3", "Line4"};
const QStringList kVesselCaptions = {"Label26", "Label27", "Label28", "Line5", "Line6", "Line7", "Line8"};

// The fourteen point lists, Combo2 to Combo15, which Combo1_Click hides.
QStringList pointLists()
{
    QStringList lists;
    for (int n = 2; n <= 15; ++n)
        lists << QStringLiteral("Combo%1").arg(n);
    return lists;
}

} // namespace

// False for a name that is not a widget. QWidget::isHidden reads only the widget's own flag, so a
// widget inside a hidden parent still counts as shown.
bool Form1::shown(const QString &control)
{
    auto *w = qobject_cast<QWidget *>(anyControl(control));
    return w && !w->isHidden();
}

// Sets meridian_no from the meridian list first. A named vessel then overrides it and moves the
// map to kVesselTop.
void Form1::Combo1_Change()
{
    ProgramState &p = program();
    plat::ComboBox *list = combo(QStringLiteral("Combo1"));
    if (const auto m = data::meridianOfListText(list->text())) {
        p.meridian_no = *m;
        list->setToolTip(QString::fromUtf8(data::meridian(*m)->englishName));
    }
    // A vessel named in the vessel list wins, shown or hidden; only "十二経" empties it.
    if (const auto v = data::vesselOfListText(combo(QStringLiteral("Combo16"))->text())) {
        p.meridian_no = *v;
        setMapTop(kVesselTop);
    }
}

// Marks the kind buttons the same way Command15_Click does, but loads no texts.
void Form1::flowKindMark()
{
    button(QStringLiteral("Command16"))->setBackColor(kButtonFace);
    button(QStringLiteral("Command15"))->setBackColor(kHighlight);
    text_kind = 1;
}

void Form1::meridianCaptions()
{
    setVisible(kMeridianCaptions, true);
    setVisible(kVesselCaptions, false);
}

void Form1::captionsByMeridian()
{
    // Shows one set by the meridian; the other keeps its state.
    setVisible(program().meridian_no <= 12 ? kMeridianCaptions : kVesselCaptions, true);
}

// Moves the vessel captions and their lines into place every time but shows them only in the flow
// layout (info_layout 0). The meridian captions are hidden in either layout.
void Form1::captionStep()
{
    label(QStringLiteral("Label26"))->moveTo(11280, 1080);
    label(QStringLiteral("Label27"))->moveTo(11280, 4560);
    label(QStringLiteral("Label28"))->moveTo(11280, 6390);
    if (info_layout == 0)
        setVisible({"Label26", "Label27", "Label28"}, true);
    setVisible(kMeridianCaptions, false);
    line(QStringLiteral("Line5"))->setPoints(12270, 1215, 13300, 1215);
    line(QStringLiteral("Line6"))->setPoints(12270, 1290, 13300, 1290);
    line(QStringLiteral("Line7"))->setPoints(12270, 4680, 13300, 4680);
    line(QStringLiteral("Line8"))->setPoints(12270, 6555, 13300, 6555);
    if (info_layout == 0)
        setVisible({"Line5", "Line6", "Line7", "Line8"}, true);
}

// The i-th Panel value goes to the i-th picture, from Picture2 through Picture5.
void Form1::loadTexts(int meridian, data::TextKind kind)
{
    static const char *const kPanels[] = {"Picture2", "Picture3", "Picture4", "Picture5"};
    for (int i = 0; i < 4; ++i)
        loadPicture(QString::fromUtf8(kPanels[i]), data::panelPicture(meridian, data::Panel(i), kind));
}

// Setting meridian_no here makes its later readers, such as the kind buttons and
// captionsByMeridian, follow the row shown last.
void Form1::showPointOne(int meridian)
{
    program().meridian_no = meridian;
    findrecord(meridian, 1);
    loadPicture(QStringLiteral("Picture9"), data::pointPicture(meridian, 1));
}

// Point 1 of a meridian or vessel on its whole-flow map, with its flow texts.
void Form1::applyWholeFlowRow(int meridian)
{
    const MeridianView *row = meridianView(meridian);
    loadPicture(QStringLiteral("Picture6"),
                row->flowStrip ? QString::fromUtf8(row->flowStrip) : data::labelStrip(meridian, 1));
    setMapTop(row->flowTop);
    // The second click area always lies kClickAreaGap below the first.
    setClickAreas(row->flowClickTop, row->flowClickTop + kClickAreaGap);
    loadPicture(QStringLiteral("Picture1"),
                QStringLiteral("#%1").arg(data::bodyMapResource(meridian, data::BodyMapView::WholeFlow)));
    // Rows numbered 12 or less belong to Combo1, and higher ones to Combo16.
    combo(meridian <= 12 ? QStringLiteral("Combo1") : QStringLiteral("Combo16"))
        ->setToolTip(QString::fromUtf8(data::meridian(meridian)->englishName));
    loadTexts(meridian, data::TextKind::Flow); // a vessel has no fourth text: Picture5 stays
    showPointOne(meridian);
}

// The point map of a row scrolled to point 1; with `markers` its Shape1 too.
void Form1::applyPointMapRow(int meridian, bool markers)
{
    const MeridianView *row = meridianView(meridian);
    // When pointMapOf returns 0, Picture1 keeps its map, while Top and the click areas still move.
    if (const int map = pointMapOf(*row, program().pic_type))
        loadPicture(QStringLiteral("Picture1"), QStringLiteral("#%1").arg(map));
    setMapTop(row->pointTop);
    setClickAreas(row->pointClickTop, row->pointClickTop + kClickAreaGap);
    if (markers)
        setMarker(QStringLiteral("Shape1"), row->marker1);
}

// Shape1 and the point lists are hidden for any value of ps; only ps 1 or 2 goes on to load a
// view.
void Form1::Combo1_Click()
{
    ProgramState &p = program();
    flowKindMark();
    LARGE = ps;
    shape(QStringLiteral("Shape1"))->hide();
    setVisible(pointLists(), false);
    if (info_layout == 0)
        meridianCaptions();
    p.point_no = 1;
    const auto m = data::meridianOfListText(combo(QStringLiteral("Combo1"))->text());
    if (LARGE == 1) {
        // Row 1 is loaded only while Combo1 is shown; any other row is loaded whether Combo1 is
        // shown or not.
        if (m && (*m != 1 || shown(QStringLiteral("Combo1"))))
            applyWholeFlowRow(*m);
        return;
    }
    if (LARGE != 2)
        return;
    // The switch's rows also set the second marker and hide the third; the
    // point-information layout's rows leave both.
    auto otherMarkers = [this](int row) {
        setMarker(QStringLiteral("Shape3"), meridianView(row)->marker2);
        shape(QStringLiteral("Shape4"))->hide();
    };
    // With the vessel list shown, the meridian's map is skipped. The vessel's row is applied
    // without Shape1, which stays hidden from the step above.
    const bool vesselShown = shown(QStringLiteral("Combo16"));
    if (!vesselShown && m) {
        applyPointMapRow(*m, true);
        otherMarkers(*m);
        combo(QStringLiteral("Combo1"))->setToolTip(QString::fromUtf8(data::meridian(*m)->englishName));
    }
    if (vesselShown) {
        if (const auto v = data::vesselOfListText(combo(QStringLiteral("Combo16"))->text())) {
            applyPointMapRow(*v, false);
            otherMarkers(*v);
        }
    }
    if (shown(QStringLiteral("Combo1")) && m) {
        showPointOne(*m);
        loadPicture(QStringLiteral("Picture6"), data::labelStrip(*m, 1));
    }
    SHUJI_SARCE();
}

// The vessel on its whole-flow map, its flow texts and a blank fourth panel.
void Form1::loadVesselForFlow(int vessel)
{
    flowKindMark();
    applyWholeFlowRow(vessel);
    loadPicture(QStringLiteral("Picture5"), QStringLiteral("\\koten\\00白.bmp"));
}

// The vessel's own point map of the chosen style, scrolled to point 1.
void Form1::loadVesselForPointMap(int vessel)
{
    // The map comes straight from bodyMapResource by pic_type (1 gives Who, anything else
    // Enlarged), not through pointMapOf as in applyPointMapRow.
    const int map = data::bodyMapResource(vessel, program().pic_type == 1 ? data::BodyMapView::Who
                                                                         : data::BodyMapView::Enlarged);
    const MeridianView *row = meridianView(vessel);
    loadPicture(QStringLiteral("Picture1"), QStringLiteral("#%1").arg(map));
    setMapTop(row->pointTop);
    setClickAreas(row->pointClickTop, row->pointClickTop + kClickAreaGap);
    showPointOne(vessel);
    loadPicture(QStringLiteral("Picture6"), data::labelStrip(vessel, 1));
    combo(QStringLiteral("Combo16"))->setToolTip(QString::fromUtf8(data::meridian(vessel)->englishName));
    setMarker(QStringLiteral("Shape1"), row->marker1);
    SHUJI_SARCE();
}

void Form1::Command27_Click()
{
    program().point_no = 1;
    setVisible({"Shape1", "Shape3", "Shape4"}, false);
    combo(QStringLiteral("Combo1"))->hide();
    plat::ComboBox *vessels = combo(QStringLiteral("Combo16"));
    vessels->moveTo(11295, 120);
    vessels->show();
    // Vessel 13 is loaded next, whatever the list held before. It uses the point-map form while
    // Command21 is shown and the flow form otherwise; captionStep then places the captions.
    vessels->setText(QStringLiteral("督脈"));
    if (shown(QStringLiteral("Command21")))
        loadVesselForPointMap(13);
    else
        loadVesselForFlow(13);
    captionStep();
}

void Form1::Command26_Click()
{
    // The text is cleared first, so later reads of Combo16, such as Combo1_Change's vessel check,
    // find no vessel.
    combo(QStringLiteral("Combo16"))->setText(QString());
    combo(QStringLiteral("Combo1"))->show();
    combo(QStringLiteral("Combo16"))->hide();
}

void Form1::Combo16_Click()
{
    // The second and third markers belong to an earlier point: they go too.
    setVisible({"Shape1", "Shape3", "Shape4"}, false);
    program().point_no = 1;
    LARGE = ps;
    captionStep();
    const auto v = data::vesselOfListText(combo(QStringLiteral("Combo16"))->text());
    // When no vessel is named, the markers are already hidden and the captions placed, but the map
    // and texts stay as they were.
    if (!v)
        return;
    // Values of LARGE other than 1 and 2 load nothing.
    if (LARGE == 1)
        loadVesselForFlow(*v);
    else if (LARGE == 2)
        loadVesselForPointMap(*v);
}
