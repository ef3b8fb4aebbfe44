#pragma once

#include "data/MeridianTable.h"
#include "regions/Form1000.h"
#include "regions/RegionWindow.h"
#include "regions/Registration.h"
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
    QString record(int meridian, int point) { return data::readPoint(meridian, point)[data::Field::Number].trimmed(); }
    plat::Shape *marker(const char *name) { return f().shape(QString::fromUtf8(name)); }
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
