/*
 * Shows the crossing points of one meridian and the record behind a picked point. On load, all
 * fourteen lists are filled from the crossing-row table and moved from their hidden design place
 * to one shared spot. Only the list of the meridian the main window names is shown. Picking an
 * item looks its text up among that list's rows, which gives the owner meridian and record number.
 * These feed the record reader, the point picture and the meridian name box, while kOrder and
 * kBoxes pair each field the reader returns with its text box by position.
 */
#include "windows/Form14.h"

#include "data/MeridianTable.h"
#include "data/PointRecord.h"
#include "windows/CrossingRows.h"
#include "windows/WindowSupport.h"

namespace {

using data::Field;
using plat::Design;
using plat::Kind;

using windows::kPGothic;
// The shared spot every list is moved to. The lists overlap there, so visibility alone decides
// which one the user sees.
constexpr double kListLeft = 210, kListTop = 630;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Label, .name = "Label7", .left = 180, .top = 165, .width = 3000, .height = 360, .caption = "Label7", .font = kPGothic, .fontSize = 12.75, .bold = true, .foreColor = 0x00FF0000},
 {.kind = Kind::Picture, .name = "Picture1", .left = 1845, .top = 645, .width = 1545, .height = 495, .backColor = 0x00FFFFFF},
 {.kind = Kind::Label, .name = "Label1", .left = 180, .top = 1140, .width = 735, .height = 345, .caption = "経絡名", .font = kPGothic, .fontSize = 9.75},
 {.kind = Kind::Text, .name = "Text8", .left = 210, .top = 1380, .width = 2625, .height = 375, .font = kPGothic, .fontSize = 12},
 {.kind = Kind::Label, .name = "Label2", .left = 210, .top = 1815, .width = 795, .height = 255, .caption = "交会等", .font = kPGothic, .fontSize = 9.75},
 {.kind = Kind::TextMulti, .name = "Text2", .left = 210, .top = 2040, .width = 3180, .height = 1230, .font = kPGothic, .fontSize = 11.25},
 {.kind = Kind::Label, .name = "Label3", .left = 210, .top = 3330, .width = 555, .height = 300, .caption = "取穴", .font = kPGothic, .fontSize = 9.75},
 {.kind = Kind::TextMulti, .name = "Text3", .left = 225, .top = 3540, .width = 3180, .height = 780, .font = kPGothic, .fontSize = 11.25},
 {.kind = Kind::Label, .name = "Label4", .left = 210, .top = 4365, .width = 480, .height = 270, .caption = "穴性", .font = kPGothic, .fontSize = 9.75},
 {.kind = Kind::TextMulti, .name = "Text4", .left = 210, .top = 4590, .width = 3180, .height = 780, .font = kPGothic, .fontSize = 11.25},
 {.kind = Kind::Label, .name = "Label5", .left = 210, .top = 5400, .width = 540, .height = 240, .caption = "主治", .font = kPGothic, .fontSize = 9.75},
 {.kind = Kind::TextMulti, .name = "Text5", .left = 210, .top = 5640, .width = 3180, .height = 780, .font = kPGothic, .fontSize = 11.25},
 {.kind = Kind::Label, .name = "Label6", .left = 210, .top = 6480, .width = 600, .height = 240, .caption = "備考", .font = kPGothic, .fontSize = 9.75},
 {.kind = Kind::TextMulti, .name = "Text6", .left = 210, .top = 6705, .width = 3180, .height = 990, .font = kPGothic, .fontSize = 11.25},
 {.kind = Kind::Button, .name = "Command1", .left = 1035, .top = 7800, .width = 1425, .height = 570, .caption = "閉じる", .font = kPGothic, .fontSize = 9},
 // The fourteen lists wait hidden beyond the right edge; the load handler places them.
#define CROSSING_LIST(n, x) {.kind = Kind::Combo, .name = "Combo" #n, .left = x, .top = 630, .width = 1410, .height = 345, .visible = false, .font = kPGothic, .fontSize = 11.25}
 CROSSING_LIST(17, 3800), CROSSING_LIST(18, 3800), CROSSING_LIST(19, 3800), CROSSING_LIST(20, 3800),
 CROSSING_LIST(21, 3800), CROSSING_LIST(22, 3800), CROSSING_LIST(23, 3800), CROSSING_LIST(24, 3800),
 CROSSING_LIST(25, 3800), CROSSING_LIST(26, 3800), CROSSING_LIST(27, 3800), CROSSING_LIST(28, 3800),
 CROSSING_LIST(29, 3800), CROSSING_LIST(30, 3800),
#undef CROSSING_LIST
};
// clang-format on

// Where the reader puts the fields, in the order it fills them.
constexpr Field kOrder[] = {Field::Location, Field::Crossings, Field::Anatomy, Field::LocatingMethod,
                            Field::Indications};
// Parallel to kOrder and of the same length: Field::Anatomy, at index 2, lands in Text5.
constexpr const char *kBoxes[] = {"Text3", "Text2", "Text5", "Text4", "Text6"};

} // namespace

Form14::Form14() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kFixedFrame);
    setFormSize(3630, 8505);
}

plat::DesignTable Form14::design() const
{
    return kDesign;
}

void Form14::onLoad()
{
    windows::settle(*this, QStringLiteral("交会穴情報"), 11235, 2445);
    // Rows are added in table order, so a list's items follow the order its rows have in
    // crossingRows().
    for (const windows::CrossingRow &row : windows::crossingRows())
        combo(QLatin1String(row.list))->addItem(QString::fromUtf8(row.text));
    // Every list is moved, whether it will be shown or not.
    for (int m = 1; m <= data::kMeridianCount; ++m)
        combo(windows::crossingList(m))->moveTo(kListLeft, kListTop);
    // The main window is read once, here.
    if (const auto m = windows::namedMeridian()) {
        combo(windows::crossingList(*m))->show();
        label(QStringLiteral("Label7"))->setCaption(data::fullName(*m) + QStringLiteral("の交会穴"));
    }
}

void Form14::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, &Form14::closeForm);
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        const QString list = windows::crossingList(m);
        // The list name is captured by value, so each lambda keeps its own list after the loop
        // variable is gone.
        connect(combo(list), &plat::ComboBox::clicked, this, [this, list] { ComboN_Click(list); });
    }
}

void Form14::ComboN_Click(const QString &list)
{
    // The match is on the exact item text within the clicked list only. A text that no row of that
    // list has gives nullptr, and the click changes nothing.
    const windows::CrossingRow *row = windows::findCrossingRow(list, combo(list)->text());
    if (!row)
        return;
    // Fields, picture and name all use the owner meridian from the row, not the meridian whose
    // list was clicked.
    findrecordK(row->owner, row->record);
    windows::showPicture(picture(QStringLiteral("Picture1")), data::pointPicture(row->owner, row->record));
    textBox(QStringLiteral("Text8"))->setText(data::fullName(row->owner));
}

void Form14::findrecordK(int owner, int record)
{
    // Each callback gets a field and its text. A linear search of kOrder finds the box at the same
    // index, so a field outside kOrder writes nothing.
    data::findrecord(owner, record, kOrder, [this](Field field, const QString &text) {
        for (size_t i = 0; i < std::size(kOrder); ++i) {
            if (kOrder[i] == field)
                textBox(QString::fromUtf8(kBoxes[i]))->setText(text);
        }
    });
}
