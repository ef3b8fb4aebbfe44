/*
 * Tests the crossing-point window Form14 and the pathology window Form2 through the main window
 * fixture. The tests set the main window's meridian and vessel lists, open the window, check which
 * of the lists Combo17 to Combo30 it shows, and check what a pick fills in. They also check that
 * the main window's state is left unchanged. A plain test checks the crossing rows table without
 * any window. The PathologyFile fixture writes a fourteen-record file, then tests which record
 * each list text reads, that a loaded window is not read again, and the error messages for a
 * folder or a named pipe in the file's place.
 */
#include "test_windows_fixture.h"
#include "platform/Paths.h"
#include "windows/CrossingRows.h"
#include "windows/Form14.h"
#include "windows/Form2.h"
#include "windows/PathologyRecord.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QFileInfo>
#include <QTemporaryDir>

// The crossing-point window and the pathology window read the main
// window's lists and change nothing outside themselves.

namespace {

using CrossingPoints = WindowsTest;
using Pathology = WindowsTest;

// shownList returns the names of the visible lists among Combo17 to Combo30, joined by commas, for
// example "Combo20", or an empty string when none is shown.
QString shownList(Form14 &w)
{
    QString found;
    for (int n = 17; n <= 30; ++n) {
        if (visible(w, qPrintable(QStringLiteral("Combo%1").arg(n))))
            found += (found.isEmpty() ? QString() : QStringLiteral(",")) + QStringLiteral("Combo%1").arg(n);
    }
    return found;
}

// pick selects an item through pickItem, which runs its row; setText, as one test shows, does not.
void pick(plat::ComboBox *list, const char *item)
{
    list->pickItem(list->findText(QString::fromUtf8(item)));
}

TEST_F(CrossingPoints, TheListOpensEmptyAndItsFirstItemRunsItsRow)
{
    data::PointRecord record;
    record[data::Field::Crossings] = QStringLiteral("crossings of 缺盆");
    // Owner 3, record 12 is the point that "缺盆" names, so its crossings text should reach Text2.
    data::writePoint(3, 12, record);
    choose("手太陰肺経");
    f().Command20_Click();
    // The window is opened twice, fresh and after Command1 unloads it, and each time the list must
    // start empty with index -1.
    for (const char *opening : {"first opening", "reopened after closing"}) {
        SCOPED_TRACE(opening);
        f().button(QStringLiteral("Command25"))->click(); // "交会穴"
        auto &w = *static_cast<Form14 *>(plat::FormRegistry::instance().find(QStringLiteral("Form14")));
        plat::ComboBox *lung = w.combo(QStringLiteral("Combo30"));
        ASSERT_TRUE(lung->isVisible());
        EXPECT_EQ(lung->text(), QString());
        EXPECT_EQ(lung->listIndex(), -1);
        EXPECT_TRUE(w.textBox(QStringLiteral("Text8"))->text().isEmpty());
        EXPECT_TRUE(w.picture(QStringLiteral("Picture1"))->picture().isNull());

        // Item 0 of the lung list is "缺盆"; choosing it shows its owner "足陽明胃経" and the picture
        // \K\胃12.bmp.
        testsupport::chooseFromDropDown(lung, 0);
        EXPECT_EQ(lung->text(), QStringLiteral("缺盆"));
        EXPECT_EQ(w.textBox(QStringLiteral("Text8"))->text(), QStringLiteral("足陽明胃経"));
        EXPECT_EQ(w.textBox(QStringLiteral("Text2"))->text().trimmed(), QStringLiteral("crossings of 缺盆"));
        EXPECT_EQ(w.picture(QStringLiteral("Picture1"))->pictureSource(), QStringLiteral("\\K\\胃12.bmp"));
        EXPECT_FALSE(w.picture(QStringLiteral("Picture1"))->picture().isNull());
        w.button(QStringLiteral("Command1"))->click();
        EXPECT_FALSE(w.isLoaded());
    }
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST_F(CrossingPoints, GallbladderListFillsTheBoxesFromTheOwnersRecord)
{
    data::PointRecord record;
    const std::pair<data::Field, const char *> fields[] = {
        {data::Field::Location, "location"},   {data::Field::Crossings, "crossings"},
        {data::Field::Anatomy, "anatomy"},     {data::Field::LocatingMethod, "method"},
        {data::Field::Indications, "indications"}, {data::Field::Name, "name"},
    };
    // Each field gets a distinct text so the check of boxes can tell which field went into which
    // box.
    for (const auto &[field, text] : fields)
        record[field] = QString::fromUtf8(text);
    // Owner 13, record 6 is the point "(十七椎下)" picked below.
    data::writePoint(13, 6, record);
    choose("足少陽胆経");
    const QString before = text("Text9");

    Form14 &w = open<Form14>("Form14");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("交会穴情報"));
    EXPECT_EQ(shownList(w), QStringLiteral("Combo20"));
    plat::ComboBox *list = w.combo(QStringLiteral("Combo20"));
    EXPECT_EQ(list->left(), 210);
    EXPECT_EQ(list->top(), 630);
    // 23 items is the gallbladder count also fixed in the CrossingRows table (meridian 11).
    EXPECT_EQ(list->count(), 23);
    EXPECT_EQ(w.label(QStringLiteral("Label7"))->caption(), QStringLiteral("足少陽胆経の交会穴"));

    pick(list, "(十七椎下)");
    // Location under "取穴", the method under "穴性", anatomy under "主治", indications under "備考".
    const std::pair<const char *, const char *> boxes[] = {
        {"Text3", "location"}, {"Text2", "crossings"}, {"Text5", "anatomy"}, {"Text4", "method"}, {"Text6", "indications"}};
    for (const auto &[box, want] : boxes)
        EXPECT_EQ(w.textBox(QString::fromUtf8(box))->text().trimmed(), QString::fromUtf8(want)) << box;
    // The box holds the whole 1000-character field; only the comparisons above trim it.
    EXPECT_EQ(w.textBox(QStringLiteral("Text3"))->text().size(), 1000) << "the whole field, blanks kept";
    EXPECT_EQ(w.picture(QStringLiteral("Picture1"))->pictureSource(), QStringLiteral("\\K\\督6.bmp"));
    EXPECT_FALSE(w.picture(QStringLiteral("Picture1"))->picture().isNull());
    EXPECT_EQ(w.textBox(QStringLiteral("Text8"))->text(), QStringLiteral("督脈"));
    // The main window keeps all.
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(text("Text9"), before);
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足少陽胆経"));
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST_F(CrossingPoints, TheListFollowsTheVesselListFirstThenTheTwelveNames)
{
    struct Case {
        const char *name;
        const char *meridianText; // Combo1
        const char *vesselText;   // Combo16
        const char *list;         // "" none
        const char *title;
    };
    // The vessel list text wins over the meridian name. "経絡名", or a vessel name in the meridian
    // list, selects no list and leaves Label7 with its design caption "Label7".
    const Case cases[] = {
        {"nothing chosen", "経絡名", "", "", "Label7"},
        {"lung", "手太陰肺経", "", "Combo30", "手太陰肺経の交会穴"},
        {"governor over a hidden gallbladder name", "足少陽胆経", "督脈", "Combo18", "督脈の交会穴"},
        {"conception vessel", "手太陰肺経", "任脈", "Combo17", "任脈の交会穴"},
        {"a vessel name in the meridian list names nothing", "督脈", "", "", "Label7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        nameOnMain(c.meridianText, c.vesselText);
        Form14 &w = open<Form14>("Form14");
        EXPECT_EQ(shownList(w), QString::fromUtf8(c.list));
        EXPECT_EQ(w.label(QStringLiteral("Label7"))->caption(), QString::fromUtf8(c.title));
        EXPECT_TRUE(w.textBox(QStringLiteral("Text2"))->text().isEmpty());
        EXPECT_TRUE(w.picture(QStringLiteral("Picture1"))->picture().isNull());
    }
}

TEST_F(CrossingPoints, OnlyAPickRunsARowAndAnOpenWindowKeepsItsList)
{
    choose("手太陰肺経");
    Form14 &w = open<Form14>("Form14");
    plat::ComboBox *lung = w.combo(QStringLiteral("Combo30"));
    // Typed text runs nothing; only the pick below fills Text8 and the picture.
    lung->setText(QStringLiteral("缺盆")); // typed: nothing runs
    EXPECT_TRUE(w.textBox(QStringLiteral("Text8"))->text().isEmpty());
    pick(lung, "缺盆");
    EXPECT_EQ(w.textBox(QStringLiteral("Text8"))->text(), QStringLiteral("足陽明胃経"));
    EXPECT_EQ(w.picture(QStringLiteral("Picture1"))->pictureSource(), QStringLiteral("\\K\\胃12.bmp"));
    EXPECT_EQ(program().meridian_no, 1);

    choose("足厥陰肝経");
    // An open window is only brought forward, so it keeps the lung list and the old boxes even
    // though the liver is now chosen.
    open<Form14>("Form14"); // brought forward: the old list and boxes
    EXPECT_EQ(shownList(w), QStringLiteral("Combo30"));
    EXPECT_EQ(w.textBox(QStringLiteral("Text8"))->text(), QStringLiteral("足陽明胃経"));

    w.button(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(w.isLoaded());
    // After unloading, the next opening follows the liver choice: list Combo19, with empty boxes
    // and no picture.
    open<Form14>("Form14");
    EXPECT_EQ(shownList(w), QStringLiteral("Combo19"));
    EXPECT_TRUE(w.textBox(QStringLiteral("Text8"))->text().isEmpty());
    EXPECT_TRUE(w.picture(QStringLiteral("Picture1"))->picture().isNull());
}

TEST_F(CrossingPoints, AMissingPictureIsReportedAndTheOwnerStillShown)
{
    choose("足少陽胆経");
    Form14 &w = open<Form14>("Form14");
    QTemporaryDir empty;
    // With the program folder pointed at an empty folder the picture cannot be loaded; the folder
    // is cleared again before the checks.
    plat::paths::setProgramFolder(empty.path());
    pick(w.combo(QStringLiteral("Combo20")), "長強");
    plat::paths::setProgramFolder(QString());
    // Exactly one error is reported, and the owner's name is still written and the window stays
    // open.
    EXPECT_EQ(testsupport::errors().size(), 1);
    EXPECT_EQ(w.textBox(QStringLiteral("Text8"))->text(), QStringLiteral("督脈"));
    EXPECT_TRUE(w.isVisible());
}

// The rows against the window's own table of lists and the Part's samples.
TEST(CrossingRows, ListsHoldTheirItemsAndSamplesNameTheirPoints)
{
    // Each pair is a meridian number and its list's item count; the fourteen counts add up to 106
    // rows.
    const std::pair<int, int> counts[] = {{1, 5}, {2, 3},  {3, 9},   {4, 8},   {5, 3},  {6, 10}, {7, 14},
                                          {8, 5}, {9, 1}, {10, 12}, {11, 23}, {12, 9}, {13, 1}, {14, 3}};
    int total = 0;
    for (const auto &[meridian, items] : counts) {
        int found = 0, position = 0;
        for (const windows::CrossingRow &row : windows::crossingRows()) {
            // crossingList(meridian) names the meridian's list. The rows of that list must be
            // found in table order with positions 1, 2, 3 and so on, without gaps.
            if (windows::crossingList(meridian) == QLatin1String(row.list)) {
                ++found;
                EXPECT_EQ(row.position, ++position) << row.text;
            }
        }
        EXPECT_EQ(found, items) << meridian;
        total += found;
    }
    EXPECT_EQ(total, 106);
    EXPECT_EQ(windows::crossingList(1), QStringLiteral("Combo30"));
    EXPECT_EQ(windows::crossingList(14), QStringLiteral("Combo17"));

    struct Sample {
        const char *list, *text;
        int owner, record;
    };
    // Each sample pins the owner and record that a list item names.
    const Sample samples[] = {
        {"Combo25", "附分", 7, 41},     {"Combo27", "中府", 1, 1},   {"Combo22", "だん中", 14, 17},
        {"Combo18", "会陰", 14, 1},     {"Combo20", "(十七椎下)", 13, 6}, {"Combo17", "齦交", 13, 36},
        {"Combo21", "觀りょう", 6, 18}, {"Combo28", "客主人", 11, 3}, {"Combo19", "府舍", 4, 13},
    };
    for (const Sample &s : samples) {
        const windows::CrossingRow *row = windows::findCrossingRow(QString::fromUtf8(s.list), QString::fromUtf8(s.text));
        ASSERT_NE(row, nullptr) << s.text;
        EXPECT_EQ(row->owner, s.owner) << s.text;
        EXPECT_EQ(row->record, s.record) << s.text;
    }
    // A point in several lists is the same point everywhere: "缺盆" stands in seven.
    QMap<QString, QSet<QPair<int, int>>> points;
    QMap<QString, int> lists;
    for (const windows::CrossingRow &row : windows::crossingRows()) {
        points[QString::fromUtf8(row.text)].insert({row.owner, row.record});
        ++lists[QString::fromUtf8(row.text)];
    }
    for (auto it = points.cbegin(); it != points.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << qPrintable(it.key());
    EXPECT_EQ(points.size(), 61);
    EXPECT_EQ(lists.value(QStringLiteral("缺盆")), 7);
    EXPECT_EQ(points.value(QStringLiteral("缺盆")), (QSet<QPair<int, int>>{{3, 12}}));
    EXPECT_EQ(lists.value(QStringLiteral("中かん")), 5);
    EXPECT_EQ(lists.value(QStringLiteral("大椎")), 5);
}

// A pathology file whose record n holds "record n" in its first field.
class PathologyFile : public Pathology
{
protected:
    // The base SetUp runs first, then fourteen records are written one after another. Record n
    // gets "record n" in text[0] and "unused n" in text[1], so a wrong field or record shows in
    // the text.
    void SetUp() override
    {
        Pathology::SetUp();
        QByteArray bytes;
        for (int n = 1; n <= 14; ++n) {
            windows::PathologyRecord record;
            record.text[0] = QStringLiteral("record %1").arg(n);
            record.text[1] = QStringLiteral("unused %1").arg(n);
            bytes += record.toBytes();
        }
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The file is placed where drivePath puts kPathologyFile.
    static QString path() { return plat::paths::drivePath(QString::fromUtf8(windows::kPathologyFile)); }
};

TEST_F(PathologyFile, TheListTextsChooseTheRecordAndCaption)
{
    struct Case {
        const char *name;
        const char *meridianText, *vesselText;
        const char *caption, *text;
    };
    // The list text chooses the record in file order: heart reads record 6 and small intestine
    // record 5. A vessel in the vessel list wins over the meridian name. "経絡名" alone gives that
    // caption and empty text.
    const Case cases[] = {
        {"heart reads record 6", "手少陰心経", "", "手少陰心経", "record 6"},
        {"small intestine reads record 5", "手太陽小腸経", "", "手太陽小腸経", "record 5"},
        {"lung", "手太陰肺経", "", "手太陰肺経", "record 1"},
        {"vessel over a hidden meridian name", "足少陽胆経", "任脈", "任脈", "record 14"},
        {"governor vessel", "経絡名", "督脈", "督脈", "record 13"},
        {"nothing chosen", "経絡名", "", "経絡名", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        nameOnMain(c.meridianText, c.vesselText);
        Form2 &w = open<Form2>("Form2");
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.textBox(QStringLiteral("Text1"))->text().trimmed(), QString::fromUtf8(c.text));
        // The text box and the "保存" button are disabled in every case.
        EXPECT_FALSE(w.textBox(QStringLiteral("Text1"))->isEnabled());
        EXPECT_FALSE(w.button(QStringLiteral("Command1"))->isEnabled()) << "保存";
    }
}

TEST_F(PathologyFile, AnOpenWindowIsNotReadAgainAndAClosedOneIs)
{
    choose("手太陰肺経");
    Form2 &w = open<Form2>("Form2");
    // Text1 holds the whole 5000-character field, and keiraku records the meridian read, 1 for the
    // lung.
    EXPECT_EQ(w.textBox(QStringLiteral("Text1"))->text().size(), 5000);
    EXPECT_EQ(w.keiraku, 1);
    // With the file gone, any reread would report an error, so an empty error list proves the open
    // window was not read again.
    QFile::remove(path()); // a read now would be reported
    choose("足厥陰肝経");
    open<Form2>("Form2");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("手太陰肺経"));
    EXPECT_EQ(w.textBox(QStringLiteral("Text1"))->text().trimmed(), QStringLiteral("record 1"));
    EXPECT_TRUE(testsupport::errors().isEmpty());

    // Closed: the next opening reads again, and the missing file is reported, not created.
    w.button(QStringLiteral("Command2"))->click();
    EXPECT_FALSE(w.isLoaded());
    open<Form2>("Form2");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("足厥陰肝経"));
    EXPECT_EQ(w.keiraku, 12);
    EXPECT_TRUE(w.textBox(QStringLiteral("Text1"))->text().isEmpty());
    EXPECT_EQ(testsupport::errors().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PathologyFile, AFileThatCannotBeReadIsNamedWithItsReasonNotAsMissing)
{
    // A folder in the file's place: the file is there but cannot be read.
    ASSERT_TRUE(QFile::remove(path()));
    // A folder with the file's name makes the file present but unreadable.
    ASSERT_TRUE(QDir().mkpath(path()));
    choose("手太陰肺経");
    Form2 &w = open<Form2>("Form2");
    ASSERT_EQ(testsupport::errors().size(), 1);
    const QString message = testsupport::errors().first();
    EXPECT_TRUE(message.contains(QFileInfo(path()).fileName())) << message.toStdString();
    // "見つかりません" would be the wording for a missing file, which must not be used here.
    EXPECT_FALSE(message.contains(QStringLiteral("見つかりません"))) << message.toStdString();
    EXPECT_TRUE(w.textBox(QStringLiteral("Text1"))->text().isEmpty());
    EXPECT_TRUE(w.isVisible());
}

// A named pipe in the pathology file's place is named at once; the window opens empty.
TEST_F(PathologyFile, APipeInTheFilesPlaceIsNamedWithoutWaiting)
{
    // PipeInPlace puts a named pipe at the file's path; made() must hold for the test to mean
    // anything.
    testsupport::PipeInPlace pipe(path());
    ASSERT_TRUE(pipe.made());
    choose("手太陰肺経");
    Form2 &w = open<Form2>("Form2");
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().endsWith(QStringLiteral("流注病証.rnd を読み込めません（通常のファイルではありません）")))
        << qPrintable(testsupport::errors().first());
    EXPECT_TRUE(w.textBox(QStringLiteral("Text1"))->text().isEmpty());
    EXPECT_TRUE(w.isVisible());
    // released() staying false is what this check takes as proof that opening the window did not
    // wait on the pipe.
    EXPECT_FALSE(pipe.released()) << "waited on the pipe";
}

} // namespace
