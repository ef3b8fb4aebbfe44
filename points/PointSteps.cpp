#include "points/PointSteps.h"

#include "data/MeridianTable.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "points/PointRows.h"

using namespace points;

namespace {

constexpr const char *kMarkerShapes[3] = {"Shape1", "Shape3", "Shape4"};

Form1 &mainWindow()
{
    return plat::forms<Form1>();
}

int lastPoint(int meridian)
{
    return data::meridian(meridian)->lastPoint;
}

void setVisible(const char *control, bool visible)
{
    mainWindow().setVisible({QString::fromUtf8(control)}, visible);
}

void writeNumber(const char *box, int value)
{
    if (plat::TextBox *text = mainWindow().textBox(QString::fromUtf8(box)))
        text->setText(QString::number(value));
}

void applyMarkers(const MarkerRow &row)
{
    for (int i = 0; i < 3; ++i)
        mainWindow().setMarker(QString::fromUtf8(kMarkerShapes[i]), row.marker[i]);
}

// Label strip, map scroll and markers of the current point_no.
void renderRows(const PointTable &table)
{
    const int point = program().point_no;
    if (std::optional<QString> strip = labelFor(table, point))
        mainWindow().loadPicture(QStringLiteral("Picture6"), *strip);
    if (std::optional<double> top = scrollFor(table, program().meridian_no, point))
        mainWindow().setMapTop(*top);
    if (const MarkerRow *row = markersFor(table, point))
        applyMarkers(*row);
}

// A step block's rendering of point_no with `meridian`'s rows: record,
// point picture, then the rows. Meridians without rows render nothing.
void renderStep(TableUse use, int meridian)
{
    const PointTable *table = pointTable(use, meridian);
    if (!table)
        return;
    const int point = program().point_no;
    mainWindow().findrecord(meridian, point);
    if (point >= 1 && point <= lastPoint(meridian))
        mainWindow().loadPicture(QStringLiteral("Picture9"), data::pointPicture(meridian, point));
    renderRows(*table);
}

// One meridian's block of the ▼ procedures.
void nextBlock(int meridian)
{
    ProgramState &state = program();
    if (state.point_no > lastPoint(meridian)) {
        if (meridian <= 12) {
            const int next = data::nextMeridian(meridian);
            state.meridian_no = next;
            state.point_no = 1;
            mainWindow().combo(QStringLiteral("Combo1"))->setText(data::fullName(next));
            mainWindow().Combo1_Click();
        } else {
            state.point_no = lastPoint(meridian); // the vessels stop at their end
        }
    }
    if (state.point_no < 1)
        state.point_no = 1; // never ask for a record below 1
    // After a wrap this block still renders point 1 with its own rows; the
    // next meridian's block, which runs later, renders it over.
    renderStep(TableUse::Next, meridian);
}

// One meridian's block of the ▲ procedures.
void previousBlock(int meridian)
{
    ProgramState &state = program();
    if (state.point_no > lastPoint(meridian))
        state.point_no = lastPoint(meridian);
    if (state.point_no < 1)
        state.point_no = 1;
    renderStep(TableUse::Previous, meridian);
}

// What both step buttons do first: close the point windows and hide the
// marker. False while no meridian is chosen: then a step does nothing.
bool beginStep()
{
    if (!data::meridian(program().meridian_no))
        return false;
    for (const char *name : {"Form10000", "Form12", "Form18"}) {
        if (plat::Form *form = plat::FormRegistry::instance().byName(QString::fromUtf8(name)))
            form->closeForm();
    }
    setVisible("Shape1", false);
    return true;
}

// ▲ from a meridian's first point: the previous meridian's last point, its
// name in Combo1 (Change only, no meridian switch) and its map.
void stepBackIntoPreviousMeridian()
{
    ProgramState &state = program();
    Form1 &form = mainWindow();
    const int previous = data::previousMeridian(state.meridian_no);
    state.meridian_no = previous;
    state.point_no = lastPoint(previous);
    const double top = form.mapTop();
    form.combo(QStringLiteral("Combo1"))->setText(data::fullName(previous));
    if (state.meridian_no != previous) {
        // A vessel name left in the hidden vessel list made the Change
        // handler pick the vessel; the step shows the meridian's point.
        state.meridian_no = previous;
        form.setMapTop(top);
    }
    if (state.pic_type == 1 || state.pic_type == 2) {
        const auto view = state.pic_type == 1 ? data::BodyMapView::Who : data::BodyMapView::Enlarged;
        form.loadPicture(QStringLiteral("Picture1"), QStringLiteral("#%1").arg(data::bodyMapResource(previous, view)));
    }
}

} // namespace

void C23_SARCE(int group)
{
    const MeridianGroup &g = kGroups[group - 1];
    for (int meridian = g.first; meridian <= g.last; ++meridian) {
        if (program().meridian_no == meridian)
            nextBlock(meridian);
    }
    // The pericardium-to-liver procedure always ends with the lung-to-stomach
    // one: after the wrap from the liver it is that run that shows lung 1.
    if (group == 4)
        C23_SARCE(1);
}

void C22_SARCE(int group)
{
    const MeridianGroup &g = kGroups[group - 1];
    for (int meridian = g.first; meridian <= g.last; ++meridian) {
        if (program().meridian_no == meridian)
            previousBlock(meridian);
    }
}

void nextPoint()
{
    if (!beginStep())
        return;
    ProgramState &state = program();
    state.point_no += 1;
    for (int group = 1; group <= kGroupCount; ++group)
        C23_SARCE(group);
    mainWindow().SHUJI_SARCE();
    writeNumber("Text12", state.point_no);
}

void previousPoint()
{
    if (!beginStep())
        return;
    ProgramState &state = program();
    state.point_no -= 1;
    // Below 1 counts as the step back from point 1, also when point_no was
    // never set for this meridian.
    if (state.point_no < 1) {
        if (state.meridian_no <= 12)
            stepBackIntoPreviousMeridian();
        else
            state.point_no = 1;
    }
    writeNumber("Text20", state.meridian_no);
    writeNumber("Text21", state.point_no);
    for (int group = 1; group <= kGroupCount; ++group)
        C22_SARCE(group);
    mainWindow().SHUJI_SARCE();
    writeNumber("Text12", state.point_no);
}

void showPointList()
{
    Form1 &form = mainWindow();
    for (int m = 1; m <= data::kMeridianCount; ++m)
        setVisible(data::meridian(m)->pointList, false);
    if (program().meridian_no < 13) {
        if (std::optional<int> m = data::meridianOfListText(form.combo(QStringLiteral("Combo1"))->text()))
            setVisible(data::meridian(*m)->pointList, true);
        setVisible("Command24", false); // also when no name matched
        return;
    }
    if (std::optional<int> m = data::vesselOfListText(form.combo(QStringLiteral("Combo16"))->text())) {
        setVisible(data::meridian(*m)->pointList, true);
        setVisible("Command24", false);
    }
}

void pickFromPointList(int meridian, int /*index*/)
{
    const data::Meridian *row = data::meridian(meridian);
    if (!row)
        return;
    if (const PointTable *table = pointTable(TableUse::List, meridian)) {
        const QString text = mainWindow().combo(QString::fromUtf8(row->pointList))->text();
        if (std::optional<int> point = itemPoint(*table, text)) {
            mainWindow().findrecord(meridian, *point);
            mainWindow().loadPicture(QStringLiteral("Picture9"), data::pointPicture(meridian, *point));
            program().point_no = *point;
        }
        // The rows render point_no as it stands, also when no item matched.
        renderRows(*table);
    }
    setVisible(row->pointList, false);
    setVisible("Command24", true);
}

QStringList pointListItems(int meridian)
{
    QStringList items;
    if (const PointTable *table = pointTable(TableUse::List, meridian)) {
        for (const ListItem &item : table->items)
            items << QString::fromUtf8(item.name);
    }
    return items;
}
