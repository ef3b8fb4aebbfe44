#include "points/PointSteps.h"

#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "data/PointRecord.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "platform/Pictures.h"
#include "points/PointRows.h"

using namespace points;

namespace {

constexpr const char *kMarkerShapes[3] = {"Shape1", "Shape3", "Shape4"};

plat::Form &mainWindow() { return plat::forms<Form1>(); }

int lastPoint(int meridian) { return data::meridian(meridian)->lastPoint; }

void readRecord(int meridian, int point)
{
    data::findrecord(meridian, point, data::kMainPanelOrder, [](data::Field, const QString &) {});
}

void loadPage()
{
    if (plat::WebBrowser *web = mainWindow().web(QStringLiteral("WebBrowser1")))
        data::SHUJI_SARCE(program().meridian_no, program().point_no, web->view());
}

// Combo1's Click handler: the full meridian switch.
void switchMeridian()
{
    if (plat::ComboBox *combo1 = mainWindow().combo(QStringLiteral("Combo1")))
        combo1->click();
}

void showPicture(const char *box, const QString &file)
{
    if (plat::PictureBox *picture = mainWindow().picture(QString::fromUtf8(box))) {
        picture->setPicture(plat::loadPictureFile(file));
        picture->setPictureSource(file);
    }
}

void setVisible(const char *control, bool visible)
{
    if (auto *widget = qobject_cast<QWidget *>(mainWindow().anyControl(QString::fromUtf8(control))))
        widget->setVisible(visible);
}

void writeNumber(const char *box, int value)
{
    if (plat::TextBox *text = mainWindow().textBox(QString::fromUtf8(box)))
        text->setText(QString::number(value));
}

void applyMarkers(const MarkerRow &row)
{
    for (int i = 0; i < 3; ++i) {
        const MarkerCell &cell = row.marker[i];
        plat::Shape *shape = mainWindow().shape(QString::fromUtf8(kMarkerShapes[i]));
        if (!shape || cell.state == MarkerCell::Leave)
            continue;
        if (cell.state == MarkerCell::Place)
            shape->placePixels(cell.left, cell.top);
        shape->setVisible(cell.state == MarkerCell::Place);
    }
}

// Label strip, map scroll and markers of the current point_no.
void renderRows(const PointTable &table)
{
    const int point = program().point_no;
    if (std::optional<QString> strip = labelFor(table, point))
        showPicture("Picture6", *strip);
    if (std::optional<double> top = scrollFor(table, program().meridian_no, point)) {
        if (plat::PictureBox *map = mainWindow().picture(QStringLiteral("Picture1")))
            map->setTop(*top);
    }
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
    readRecord(meridian, point);
    if (point >= 1 && point <= lastPoint(meridian))
        showPicture("Picture9", data::pointPicture(meridian, point));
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
            if (plat::ComboBox *combo1 = mainWindow().combo(QStringLiteral("Combo1")))
                combo1->setText(data::fullName(next));
            switchMeridian();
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

void closePointWindows()
{
    for (const char *name : {"Form10000", "Form12", "Form18"}) {
        if (plat::Form *form = plat::FormRegistry::instance().byName(QString::fromUtf8(name)))
            form->closeForm();
    }
}

// ▲ from a meridian's first point: the previous meridian's last point, its
// name in Combo1 (Change only, no meridian switch) and its map.
void stepBackIntoPreviousMeridian()
{
    ProgramState &state = program();
    const int previous = data::previousMeridian(state.meridian_no);
    state.meridian_no = previous;
    state.point_no = lastPoint(previous);
    plat::PictureBox *map = mainWindow().picture(QStringLiteral("Picture1"));
    const double top = map ? map->top() : 0;
    if (plat::ComboBox *combo1 = mainWindow().combo(QStringLiteral("Combo1")))
        combo1->setText(data::fullName(previous));
    if (state.meridian_no != previous) {
        // A vessel name left in the hidden vessel list made the Change
        // handler pick the vessel; the step shows the meridian's point.
        state.meridian_no = previous;
        if (map)
            map->setTop(top);
    }
    if (map && (state.pic_type == 1 || state.pic_type == 2)) {
        const int resource = data::bodyMapResource(
            previous, state.pic_type == 1 ? data::BodyMapView::Who : data::BodyMapView::Enlarged);
        map->setPicture(plat::loadResourceImage(resource));
        map->setPictureSource(QStringLiteral("#%1").arg(resource));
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
    ProgramState &state = program();
    if (!data::meridian(state.meridian_no))
        return; // nothing chosen yet: nothing to step
    closePointWindows();
    setVisible("Shape1", false);
    state.point_no += 1;
    for (int group = 1; group <= kGroupCount; ++group)
        C23_SARCE(group);
    loadPage();
    writeNumber("Text12", state.point_no);
}

void previousPoint()
{
    ProgramState &state = program();
    if (!data::meridian(state.meridian_no))
        return;
    closePointWindows();
    setVisible("Shape1", false);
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
    loadPage();
    writeNumber("Text12", state.point_no);
}

void showPointList()
{
    plat::Form &form = mainWindow();
    for (int m = 1; m <= data::kMeridianCount; ++m)
        setVisible(data::meridian(m)->pointList, false);
    std::optional<int> shown;
    if (program().meridian_no < 13) {
        if (plat::ComboBox *combo1 = form.combo(QStringLiteral("Combo1")))
            shown = data::meridianOfListText(combo1->text());
        if (shown)
            setVisible(data::meridian(*shown)->pointList, true);
        setVisible("Command24", false);
        return;
    }
    if (plat::ComboBox *combo16 = form.combo(QStringLiteral("Combo16")))
        shown = data::vesselOfListText(combo16->text());
    if (shown) {
        setVisible(data::meridian(*shown)->pointList, true);
        setVisible("Command24", false);
    }
}

void pickFromPointList(int meridian, int /*index*/)
{
    const data::Meridian *row = data::meridian(meridian);
    if (!row)
        return;
    plat::ComboBox *list = mainWindow().combo(QString::fromUtf8(row->pointList));
    if (const PointTable *table = pointTable(TableUse::List, meridian); table && list) {
        if (std::optional<int> point = itemPoint(*table, list->text())) {
            readRecord(meridian, *point);
            showPicture("Picture9", data::pointPicture(meridian, *point));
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
