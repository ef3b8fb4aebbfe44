#pragma once

#include "data/MeridianTable.h"
#include "regions/Form1000.h"
#include "regions/RegionWindow.h"
#include "regions/Registration.h"
#include "support/Pages.h"
#include "test_main_fixture.h"

#include <QPointF>

// A place of the area that no other area covers (twips), or (-1, -1).
inline QPointF uncovered(const regions::AreaWindow &w, const regions::HotSpot &spot)
{
    const regions::Area &a = spot.area;
    for (double y = a.top + 7; y < a.top + a.height; y += 15) {
        for (double x = a.left + 7; x < a.left + a.width; x += 15) {
            const regions::Layer *layer = w.layerAt(x, y);
            if (layer && layer->spot == &spot)
                return {x, y};
        }
    }
    return {-1, -1};
}

// The row of click area `area` on window `form`, or null.
inline const regions::HotSpot *spotNamed(const char *form, const char *area)
{
    const regions::RegionWindowRow *w = regions::regionWindow(QString::fromUtf8(form));
    if (!w || !w->spots)
        return nullptr;
    for (const regions::HotSpot &spot : w->spots()) {
        if (qstrcmp(spot.name, area) == 0)
            return &spot;
    }
    return nullptr;
}

// What a point row leaves on the main window, as a window's tables give it.
struct RowCase {
    const char *area;
    int meridian, point;
    const char *map;
    double top;
    double m1[2];
    const char *page;
};

// The main window with the region picker and the region windows known.
class RegionTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        registerRegionForms();
        f().ensureLoaded();
    }

    Form1000 &picker() { return plat::forms<Form1000>(); }
    regions::RegionWindow &region(const char *name) { return *regions::regionForm(QString::fromUtf8(name)); }
    // The region window `name` as the picker shows it.
    regions::RegionWindow &opened(const char *name)
    {
        regions::RegionWindow &w = region(name);
        w.showForm();
        return w;
    }
    bool open(const char *form)
    {
        plat::Form *w = plat::FormRegistry::instance().find(QString::fromUtf8(form));
        return w && w->isLoaded() && w->isVisible();
    }
    // Opens `form` as the picker does and clicks `area` where it lies uncovered.
    void clickArea(const char *form, const char *area)
    {
        const regions::HotSpot *spot = spotNamed(form, area);
        ASSERT_NE(spot, nullptr) << form << " " << area;
        regions::RegionWindow &w = opened(form);
        const QPointF at = uncovered(w, *spot);
        ASSERT_GE(at.x(), 0) << area << " covered everywhere";
        w.clickAt(at.x(), at.y());
    }
    bool placed(const char *shape, double left, double top)
    {
        return shown(shape) && marker(shape)->pixelLeft() == left && marker(shape)->pixelTop() == top;
    }
    // Clicks each case's area on `form` from the WHO map and checks the selection.
    void expectRows(const char *form, std::span<const RowCase> cases)
    {
        for (const RowCase &c : cases) {
            SCOPED_TRACE(c.area);
            program().pic_type = 1;
            clickArea(form, c.area);
            EXPECT_EQ(program().pic_type, 2);
            EXPECT_EQ(program().meridian_no, c.meridian);
            EXPECT_EQ(program().point_no, c.point);
            EXPECT_EQ(source("Picture9"), data::pointPicture(c.meridian, c.point));
            EXPECT_EQ(source("Picture1"), QString::fromUtf8(c.map));
            EXPECT_EQ(f().mapTop(), c.top);
            EXPECT_TRUE(placed("Shape1", c.m1[0], c.m1[1]));
            EXPECT_FALSE(open(form));
            EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/") + QString::fromUtf8(c.page)))
                << lastPage().toStdString();
        }
    }
    // Every area of `form`, clicked where nothing else lies, from the WHO map:
    // a point row leaves its own state and page, a link shows its window.
    void expectEveryArea(const char *form)
    {
        const regions::RegionWindowRow *window = regions::regionWindow(QString::fromUtf8(form));
        ASSERT_TRUE(window && window->spots) << form;
        for (const regions::HotSpot &spot : window->spots()) {
            SCOPED_TRACE(spot.name);
            testsupport::resetForms();
            program() = ProgramState{};
            f().ensureLoaded(); // its load sets pic_type 2
            program().pic_type = 1;
            regions::RegionWindow &w = opened(form);
            const QPointF at = uncovered(w, spot);
            ASSERT_GE(at.x(), 0) << "covered everywhere";
            const qsizetype before = page().navigations.size();
            w.clickAt(at.x(), at.y());
            if (spot.kind == regions::AreaKind::Page) { // nothing selected yet: no page, the window stays
                EXPECT_TRUE(w.isLoaded());
                EXPECT_EQ(page().navigations.size(), before);
                continue;
            }
            EXPECT_FALSE(w.isLoaded());
            if (spot.kind == regions::AreaKind::Link) {
                if (*spot.target)
                    EXPECT_TRUE(open(spot.target));
                EXPECT_EQ(program().pic_type, spot.storesPicType ? 2 : 1);
                EXPECT_EQ(page().navigations.size(), before); // nothing selected yet
                continue;
            }
            const SelectionRow &row = spot.row;
            const bool keepsPicType = row.skip & SkipPicType;
            EXPECT_EQ(program().pic_type, keepsPicType ? 1 : 2);
            expectSelected(row, hotSpotMapFor(row, program().pic_type, window->placeholder));
            const auto own = testsupport::pageFor(row.meridian, row.point);
            ASSERT_GT(page().navigations.size(), before);
            EXPECT_TRUE(lastPage().endsWith(own ? *own : QStringLiteral("00_demo.html"))) << lastPage().toStdString();
            EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
        }
    }
    QString record(int meridian, int point) { return data::readPoint(meridian, point)[data::Field::Number].trimmed(); }
    plat::Shape *marker(const char *name) { return f().shape(QString::fromUtf8(name)); }
    // What a click at (x, y) twips on `form` reaches: `layer` (null: nothing)
    // and, for a point area, its meridian and point.
    void expectLayerAt(const char *form, double x, double y, const char *layer, int meridian = 0, int point = 0)
    {
        SCOPED_TRACE(std::string(form) + " " + std::to_string(x) + ", " + std::to_string(y));
        const regions::Layer *at = opened(form).layerAt(x, y);
        if (!layer) {
            EXPECT_EQ(at, nullptr);
            return;
        }
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->name, QString::fromUtf8(layer));
        if (meridian) {
            ASSERT_NE(at->spot, nullptr);
            EXPECT_EQ(at->spot->kind, regions::AreaKind::Point);
            EXPECT_EQ(at->spot->row.meridian, meridian);
            EXPECT_EQ(at->spot->row.point, point);
        }
    }
    // The main window after `row`: values, record, names, pictures, map, Top
    // and the markers the row places.
    void expectSelected(const SelectionRow &row, const QString &map)
    {
        EXPECT_EQ(program().meridian_no, row.meridian);
        EXPECT_EQ(program().point_no, row.point);
        EXPECT_EQ(text("Text9"), record(row.meridian, row.point));
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), data::fullName(row.meridian));
        EXPECT_EQ(source("Picture9"), data::pointPicture(row.meridian, row.point));
        EXPECT_EQ(source("Picture6"), data::labelStrip(row.meridian, row.point));
        EXPECT_EQ(source("Picture1"), map);
        EXPECT_EQ(f().mapTop(), row.location.scroll_top);
        const char *shapes[] = {"Shape1", "Shape3", "Shape4"};
        for (int i = 0; i < 3; ++i) {
            const MarkerCell &cell = row.location.marker[i];
            if (cell.state != MarkerCell::Place)
                continue;
            EXPECT_TRUE(shown(shapes[i])) << shapes[i];
            EXPECT_EQ(marker(shapes[i])->pixelLeft(), cell.left) << shapes[i];
            EXPECT_EQ(marker(shapes[i])->pixelTop(), cell.top) << shapes[i];
        }
    }
};
