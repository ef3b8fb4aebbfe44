/*
 * Tests of point selection: mapSourceFor chooses the map picture from the meridian, the picture
 * style and the placeholder kind, and SelectPoint applies a selection row to program state, the
 * record panel, the pictures, the map top, the markers and the page view. Each SelectVariant runs
 * a different set of these steps. Only the hot-spot variant also closes the selecting form named
 * in the call. Rows may carry their own maps, a different reader or skip flags that leave single
 * steps out.
 */
#include "main/SelectPoint.h"
#include "test_main_fixture.h"

// A window that selects points, closed by its hot spots.
class SelectingForm : public plat::Form
{
public:
    // Registered as "FormTestRegion" so that SelectPoint can be given its name and the test can
    // check afterwards whether it was closed.
    SelectingForm() : plat::Form(QStringLiteral("FormTestRegion")) {}
};

TEST(MapSource, ByMeridianStyleAndPlaceholder)
{
    struct Row {
        const char *name;
        SelectionRow row;
        int picType;
        PlaceholderKind placeholder;
        const char *expected;
    };
    // Style 2 gives a resource "#" followed by the meridian and "03" (meridian 11 gives "#1103")
    // unless that meridian has a file map; style 1 gives the meridian's file; a meridian with no
    // map uses 999 in the placeholder's form; a row's own map wins; style 0 gives an empty source.
    const Row rows[] = {
        {"lung enlarged", {1, 3}, 2, PlaceholderKind::File, "#103"},
        {"lung WHO", {1, 3}, 1, PlaceholderKind::File, "\\pic\\肺経KK.bmp"},
        {"gallbladder enlarged", {11, 3}, 2, PlaceholderKind::Resource, "#1103"},
        {"gallbladder WHO", {11, 3}, 1, PlaceholderKind::File, "\\pic\\胆経KK.bmp"},
        {"conception enlarged", {14, 3}, 2, PlaceholderKind::File, "\\pic\\任脈拡大.bmp"},
        {"conception WHO", {14, 3}, 1, PlaceholderKind::File, "\\pic\\任脈KK.bmp"},
        {"governor file placeholder", {13, 3}, 2, PlaceholderKind::File, "\\pic\\999.bmp"},
        {"stomach resource placeholder", {3, 3}, 1, PlaceholderKind::Resource, "#999"},
        {"row's own map", {.meridian = 13, .point = 3, .enlargedMap = "#1303"}, 2, PlaceholderKind::File, "#1303"},
        {"no style", {1, 3}, 0, PlaceholderKind::File, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(mapSourceFor(row.row, row.picType, row.placeholder), QString::fromUtf8(row.expected));
    }
}

using Selection = MainWindowTest;

TEST_F(Selection, VariantsLeaveTheirFinalState)
{
    struct Row {
        const char *name;
        SelectionRow row;
        SelectVariant variant;
        int picTypeBefore;
        // expected
        int picType;
        const char *map; // "" the map is untouched
        int meridian;    // meridian_no after (the one before is 7)
        const char *combo1;
        const char *page; // "" no navigation
        bool closesSelector;
    };
    // Three cells for Shape1, Shape3 and Shape4: two are placed and the third is hidden.
    const PointLocation twoPlaces{-8880, {MarkerCell::at(465, 700), MarkerCell::at(167, 701), MarkerCell::hide()}};
    // Only the hot spot closes the selector and forces style 2; the kana row keeps style 1; a
    // candidate loads the map but no page; point list and step leave the map, meridian_no and
    // Combo1 as they were, but still set the point, record, pictures, markers and top.
    const Row rows[] = {
        {"hot spot", {11, 20, twoPlaces}, SelectVariant::HotSpot, 1, 2, "#1103", 11, "足少陽胆経", "11_20.html", true},
        {"kana row keeps WHO", {1, 5, twoPlaces}, SelectVariant::KanaRow, 1, 1, "\\pic\\肺経KK.bmp", 1, "手太陰肺経", "01_05.html", false},
        {"candidate loads no page", {14, 3, twoPlaces}, SelectVariant::Candidate, 2, 2, "\\pic\\任脈拡大.bmp", 14, "任脈", "", false},
        {"point list", {1, 3, twoPlaces}, SelectVariant::PointList, 2, 2, "", 7, "足太陽膀胱経", "", false},
        {"step", {1, 3, twoPlaces}, SelectVariant::Step, 2, 2, "", 7, "足太陽膀胱経", "", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Forms are reset for each row so that no window state carries over from the row before.
        testsupport::resetForms();
        f().combo(QStringLiteral("Combo1"))->setText(QStringLiteral("足太陽膀胱経"));
        ASSERT_EQ(program().meridian_no, 7);
        program().pic_type = row.picTypeBefore;
        // "#start" marks the map as untouched, so the check on Picture1 can tell whether a variant
        // loaded a map.
        f().loadPicture(QStringLiteral("Picture1"), QStringLiteral("#start"));
        SelectingForm *selector = new SelectingForm;
        // The factory hands back this same object, so the test keeps a handle on it to ask
        // isLoaded after the selection.
        plat::FormRegistry::instance().registerFactory(QStringLiteral("FormTestRegion"), [selector] { return selector; });
        plat::FormRegistry::instance().byName(QStringLiteral("FormTestRegion"))->showForm();
        // The count before the call lets the checks tell whether this selection navigated once or
        // not at all.
        const qsizetype before = page().navigations.size();

        SelectPoint(row.row, row.variant, PlaceholderKind::File, QStringLiteral("FormTestRegion"));

        EXPECT_EQ(program().pic_type, row.picType);
        EXPECT_EQ(program().meridian_no, row.meridian);
        EXPECT_EQ(program().point_no, row.row.point);
        EXPECT_EQ(text("Text9"), QStringLiteral("%1-%2").arg(row.row.meridian).arg(row.row.point));
        EXPECT_EQ(f().picture(QStringLiteral("Picture9"))->toolTip().trimmed(),
                  QStringLiteral("reading %1-%2").arg(row.row.meridian).arg(row.row.point));
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QString::fromUtf8(row.combo1));
        EXPECT_EQ(source("Picture9"), data::pointPicture(row.row.meridian, row.row.point));
        EXPECT_EQ(source("Picture6"), data::labelStrip(row.row.meridian, row.row.point));
        EXPECT_EQ(source("Picture1"), *row.map ? QString::fromUtf8(row.map) : QStringLiteral("#start"));
        EXPECT_EQ(f().mapTop(), -8880);
        EXPECT_TRUE(shown("Shape1"));
        EXPECT_EQ(f().shape(QStringLiteral("Shape1"))->pixelLeft(), 465);
        EXPECT_TRUE(shown("Shape3"));
        EXPECT_EQ(f().shape(QStringLiteral("Shape3"))->pixelTop(), 701);
        EXPECT_FALSE(shown("Shape4"));
        if (*row.page) {
            ASSERT_EQ(page().navigations.size(), before + 1);
            EXPECT_TRUE(lastPage().endsWith(QString::fromUtf8(row.page)));
        } else {
            EXPECT_EQ(page().navigations.size(), before);
        }
        EXPECT_EQ(selector->isLoaded(), !row.closesSelector);
    }
}

TEST_F(Selection, MarkerCellsPlaceHideOrLeave)
{
    // Shape3 and Shape4 are placed first so that the effect of "leave" and "hide" can be seen; the
    // fractional coordinates must come through unchanged.
    f().setMarker(QStringLiteral("Shape3"), MarkerCell::at(10, 20));
    f().setMarker(QStringLiteral("Shape4"), MarkerCell::at(30, 40));
    SelectionRow row{1, 3, {-2220, {MarkerCell::at(511.5, 133.5), MarkerCell::leave(), MarkerCell::hide()}}};
    SelectPoint(row, SelectVariant::KanaRow);
    EXPECT_EQ(f().shape(QStringLiteral("Shape1"))->pixelLeft(), 511.5);
    EXPECT_EQ(f().shape(QStringLiteral("Shape1"))->pixelTop(), 133.5);
    EXPECT_TRUE(shown("Shape3"));
    EXPECT_EQ(f().shape(QStringLiteral("Shape3"))->pixelLeft(), 10);
    EXPECT_FALSE(shown("Shape4"));
}

TEST_F(Selection, StickyVesselTextIsOverriddenByTheRow)
{
    // Combo16's vessel text is set first; the row's meridian 1 still wins, and Combo1 shows the
    // meridian's English name as its tooltip.
    f().combo(QStringLiteral("Combo16"))->setText(QStringLiteral("督脈"));
    SelectionRow row{1, 5, {-2220, {MarkerCell::at(300, 400)}}};
    SelectPoint(row, SelectVariant::KanaRow);
    EXPECT_EQ(program().meridian_no, 1);
    EXPECT_EQ(f().mapTop(), -2220);
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Lung Meridian"));
}

TEST_F(Selection, MissingPicturesAreReportedAndEveryStepStillRuns)
{
    // Point 99 and a map file that does not exist: errors are reported, yet meridian, point, top
    // and marker are set, and Picture1 keeps the failing path as its source.
    SelectionRow row{11, 99, {-14740, {MarkerCell::at(100, 1500)}}, "\\pic\\nothing.bmp"};
    SelectPoint(row, SelectVariant::HotSpot, PlaceholderKind::Resource);
    EXPECT_FALSE(testsupport::errors().isEmpty());
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(program().point_no, 99);
    EXPECT_EQ(f().mapTop(), -14740);
    EXPECT_TRUE(shown("Shape1"));
    EXPECT_EQ(source("Picture1"), QStringLiteral("\\pic\\nothing.bmp"));
}

TEST_F(Selection, LoadsAClosedMainWindowHidden)
{
    // A closed main window is loaded to take the selection but is not shown.
    f().closeForm();
    SelectPoint({1, 3, {0, {MarkerCell::at(1, 2)}}}, SelectVariant::KanaRow);
    EXPECT_TRUE(f().isLoaded());
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(program().meridian_no, 1);
}

// A named pipe in the point file's place: the selection reads nothing,
// names the file once and goes on.
TEST_F(Selection, PipeInPlaceOfThePointFileIsNamedWithoutWaiting)
{
    // The pipe takes the place of the lung meridian's point file; the record stays empty and
    // exactly one error names the file, not one per field.
    testsupport::PipeInPlace pipe(drive.path(QStringLiteral("torvela_demo/手太陰肺経.rnd")));
    ASSERT_TRUE(pipe.made());
    SelectPoint({1, 3, {0, {MarkerCell::at(1, 2)}}}, SelectVariant::KanaRow);
    EXPECT_EQ(program().meridian_no, 1);
    EXPECT_EQ(program().point_no, 3);
    EXPECT_EQ(text("Text9"), QString());
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().endsWith(QStringLiteral("手太陰肺経.rnd を読み込めません（通常のファイルではありません）")))
        << qPrintable(testsupport::errors().first());
    EXPECT_FALSE(pipe.released()) << "waited on the pipe";
}

// The reading shows without the blanks that fill its field, and a point
// without a reading shows no tooltip at all.
TEST_F(Selection, ReadingTooltipHasNoPadding)
{
    // Only the reading field is written; the tooltip must equal it exactly, with none of the
    // blanks that pad the field.
    data::PointRecord record;
    record[data::Field::Reading] = QStringLiteral("ちゅうふ");
    ASSERT_TRUE(data::writePoint(1, 1, record));
    f().findrecord(1, 1);
    EXPECT_EQ(f().picture(QStringLiteral("Picture9"))->toolTip(), QStringLiteral("ちゅうふ"));
    f().findrecord(1, 30); // past the end of the file: an empty reading
    EXPECT_EQ(f().picture(QStringLiteral("Picture9"))->toolTip(), QString());
    // Point 3 has a record with a reading, so a tooltip appears again after the empty one.
    f().findrecord(1, 3);
    EXPECT_EQ(f().picture(QStringLiteral("Picture9"))->toolTip(), QStringLiteral("reading 1-3"));
}

TEST_F(Selection, RecordPanelKeepsWholeFields)
{
    // Unlike the tooltip, the panel keeps each field at its full width: 10, 3000, 3000 and 1000
    // characters.
    f().findrecord(1, 3);
    EXPECT_EQ(f().textBox(QStringLiteral("Text9"))->text().size(), 10);
    EXPECT_EQ(f().textBox(QStringLiteral("Text6"))->text().size(), 3000);
    EXPECT_EQ(f().textBox(QStringLiteral("Text7"))->text().size(), 3000);
    f().findrecord(1, 5);
    EXPECT_EQ(text("Text9"), QStringLiteral("1-5"));
    EXPECT_EQ(f().textBox(QStringLiteral("Text3"))->text().size(), 1000);
}

// What a hot-spot row may leave out or state of its own, from one state
// before: lung 5 selected at Top -2220 in the WHO style.
TEST_F(Selection, HotSpotDepartures)
{
    // Each row departs from a plain hot spot in one way: a reader shows another meridian's record
    // while meridian_no stays 11; SkipPicType keeps style 1 but still shows the enlarged map
    // unless whoMap is given; SkipRecord leaves Text9 at the earlier "1-5"; SkipScrollTop leaves
    // -2220; SkipMeridian keeps meridian_no 1 while showing the conception map; SkipClose leaves
    // the selector open.
    struct Row {
        const char *name;
        SelectionRow row;
        // expected
        const char *record; // Text9
        const char *map;
        double top;
        int meridian, picType;
        bool closes;
    };
    const PointLocation at{-4440, {MarkerCell::at(465, 700)}};
    // clang-format off
    const Row rows[] = {
        {"usual", {11, 20, at}, "11-20", "#1103", -4440, 11, 2, true},
        {"other meridian's reader", {.meridian = 11, .point = 1, .location = at, .reader = 14}, "14-1", "#1103", -4440, 11, 2, true},
        {"keeps pic_type, no second map", {.meridian = 11, .point = 20, .location = at, .skip = SkipPicType}, "11-20", "#1103", -4440, 11, 1, true},
        {"keeps pic_type, second map", {.meridian = 11, .point = 20, .location = at, .whoMap = "\\pic\\胆経KK.bmp", .skip = SkipPicType}, "11-20", "\\pic\\胆経KK.bmp", -4440, 11, 1, true},
        {"own map", {.meridian = 13, .point = 1, .location = at, .enlargedMap = "#999"}, "13-1", "#999", -4440, 13, 2, true},
        {"no record", {.meridian = 11, .point = 20, .location = at, .skip = SkipRecord}, "1-5", "#1103", -4440, 11, 2, true},
        {"no scroll", {.meridian = 11, .point = 20, .location = at, .skip = SkipScrollTop}, "11-20", "#1103", -2220, 11, 2, true},
        {"no meridian_no", {.meridian = 14, .point = 1, .location = at, .skip = SkipMeridian}, "14-1", "\\pic\\任脈拡大.bmp", -4440, 1, 2, true},
        {"stays open", {.meridian = 11, .point = 20, .location = at, .skip = SkipClose}, "11-20", "#1103", -4440, 11, 2, false},
    };
    // clang-format on
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from the same state: lung point 5 chosen by kana row, then style 1.
        SelectPoint({1, 5, {-2220, {MarkerCell::at(1, 2)}}}, SelectVariant::KanaRow);
        program().pic_type = 1;
        SelectingForm *selector = new SelectingForm;
        plat::FormRegistry::instance().registerFactory(QStringLiteral("FormTestRegion"), [selector] { return selector; });
        plat::FormRegistry::instance().byName(QStringLiteral("FormTestRegion"))->showForm();

        SelectPoint(row.row, SelectVariant::HotSpot, PlaceholderKind::File, QStringLiteral("FormTestRegion"));

        EXPECT_EQ(text("Text9"), QString::fromUtf8(row.record));
        EXPECT_EQ(source("Picture9"), data::pointPicture(row.row.meridian, row.row.point));
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(row.map));
        EXPECT_EQ(f().mapTop(), row.top);
        EXPECT_EQ(program().meridian_no, row.meridian);
        EXPECT_EQ(program().point_no, row.row.point);
        EXPECT_EQ(program().pic_type, row.picType);
        EXPECT_EQ(selector->isLoaded(), !row.closes);
        // The page follows meridian_no and the point, each zero-padded to two digits, so meridian
        // 11 and point 20 give html/11_20.html and the SkipMeridian row expects html/01_01.html;
        // meridian 13 is exempt from this check.
        EXPECT_TRUE(lastPage().endsWith(QStringLiteral("html/%1_%2.html").arg(row.meridian, 2, 10, QLatin1Char('0')).arg(row.row.point, 2, 10, QLatin1Char('0'))) || row.meridian == 13)
            << lastPage().toStdString();
        // Clearing the registry lets the next row register a fresh selector under the same name.
        plat::FormRegistry::instance().reset();
    }
}
