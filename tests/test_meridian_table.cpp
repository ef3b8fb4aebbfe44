/*
 * Checks the meridian table: the rows numbered 1 to kMeridianCount with their record counts,
 * lookups outside that range, exact matching of list texts, the file, picture, page and resource
 * names built from a row's numbers, and stepping between meridians. The twelve meridians step
 * round a ring, while rows 13 and 14 step to themselves.
 */
#include "data/MeridianTable.h"

#include <gtest/gtest.h>

// The fourteen rows and the names built from them.
namespace {

TEST(MeridianTable, RowsAndTheirCounts)
{
    int records = 0;
    for (int n = 1; n <= data::kMeridianCount; ++n) {
        const data::Meridian *m = data::meridian(n);
        ASSERT_NE(m, nullptr) << n;
        EXPECT_EQ(m->number, n);
        records += m->recordCount;
        // Row 13 is the one row whose last point differs from its record count: it has 37 records
        // but its last point is 36.
        EXPECT_EQ(m->lastPoint, n == 13 ? 36 : m->recordCount) << n;
    }
    // These are the fourteen per-row counts in row order, 370 in all, so a changed count in any
    // row fails this sum.
    EXPECT_EQ(records, 11 + 20 + 45 + 21 + 9 + 19 + 67 + 27 + 9 + 23 + 44 + 14 + 37 + 24);
    // 0, a negative number and 15 lie just outside the valid 1..14 range on both sides.
    for (const int outside : {0, -1, 15})
        EXPECT_EQ(data::meridian(outside), nullptr);
    // The heart and small intestine rows read each other's pathology record.
    EXPECT_EQ(data::meridian(5)->pathologyRecord, 6);
    EXPECT_EQ(data::meridian(6)->pathologyRecord, 5);
    EXPECT_EQ(data::meridian(7)->recordCount, 67);
}

TEST(MeridianTable, ListTextsMatchWholeNamesOnly)
{
    EXPECT_EQ(data::meridianOfListText(QStringLiteral("足少陽胆経")), 11);
    EXPECT_EQ(data::meridianOfListText(QStringLiteral("足厥陰肝経")), 12);
    EXPECT_EQ(data::vesselOfListText(QStringLiteral("任脈")), 14);
    // A trailing blank, a partial name, the header text, an empty text and a vessel name all fail,
    // so only a whole, exact meridian name matches.
    for (const char *other : {"経絡名", "", "足少陽胆経 ", "督脈", "足少陽"})
        EXPECT_FALSE(data::meridianOfListText(QString::fromUtf8(other)).has_value()) << other;
    EXPECT_FALSE(data::vesselOfListText(QStringLiteral("手太陰肺経")).has_value());
}

TEST(MeridianTable, NamesBuiltFromARow)
{
    EXPECT_EQ(data::pointFile(11), QStringLiteral("c:\\torvela_demo\\足少陽胆経.rnd"));
    EXPECT_EQ(data::pointPicture(1, 3), QStringLiteral("\\K\\肺3.bmp"));
    EXPECT_EQ(data::pointPicture(7, 67), QStringLiteral("\\K\\膀胱67.bmp"));
    EXPECT_EQ(data::labelStrip(13, 36), QStringLiteral("\\Y\\督脈36.bmp"));
    EXPECT_EQ(data::pageName(11, 4), QStringLiteral("11_04.html"));
    EXPECT_EQ(data::bodyMapResource(1, data::BodyMapView::Enlarged), 103);
    EXPECT_EQ(data::bodyMapResource(11, data::BodyMapView::Who), 1104);
    // The resource is the meridian times 100 plus a view code, as 103 and 1104 show; meridian 2's
    // Flow view gives 999 instead.
    EXPECT_EQ(data::bodyMapResource(2, data::BodyMapView::Flow), 999);
    EXPECT_EQ(data::panelPicture(3, data::Panel::Channel, data::TextKind::Flow), QStringLiteral("\\koten\\胃経脈１.bmp"));
    // An empty string means the row has no such panel picture.
    EXPECT_EQ(data::panelPicture(13, data::Panel::Sinew, data::TextKind::Flow), QString());
    EXPECT_EQ(data::panelPicture(6, data::Panel::Collateral, data::TextKind::Pathology),
              QStringLiteral("\\koten\\小腸十病.bmp"));
    EXPECT_EQ(data::secondPage(QStringLiteral("胆経筋１")), QStringLiteral("胆経筋２"));
    // Only the full-width １ is turned into ２.
    EXPECT_EQ(data::secondPage(QStringLiteral("胆経筋1")), QString()); // ASCII digit: another stem
}

TEST(MeridianTable, TwelveMeridiansRingAndVesselsDoNot)
{
    // Meridian 12 wraps to 1, and 1 wraps back to 12.
    EXPECT_EQ(data::nextMeridian(12), 1);
    EXPECT_EQ(data::previousMeridian(1), 12);
    EXPECT_EQ(data::nextMeridian(5), 6);
    EXPECT_EQ(data::previousMeridian(6), 5);
    // The vessels 13 and 14 are outside the ring, so they return themselves.
    EXPECT_EQ(data::nextMeridian(14), 14);
    EXPECT_EQ(data::previousMeridian(13), 13);
}

} // namespace
