/*
 * Drives the record editor form through its named buttons, its boxes and its meridian combo,
 * against point files on a temporary drive. The EditorTest fixture registers the forms, creates
 * the data folder and routes editor messages into a list; TearDown resets the forms and clears
 * every hook, so each test starts with a new editor. Tests write fixture records, compare the
 * boxes with what findrecord reads back, and check the file bytes around each save. They also
 * cover refused, failed and lossy saves, a named pipe, a reopened form, the help and glossary
 * windows, and the choice of external editor from VISUAL, EDITOR and PATH.
 */
#include "TestSupport.h"
#include "data/Form301.h"
#include "data/Form301Dialogs.h"
#include "data/Form302.h"
#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "main/ProgramState.h"
#include "platform/Cp932.h"
#include "platform/FormRegistry.h"
#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "platform/RecordFile.h"
#include "support/FakeWebView.h"
#include "windows/Form303.h"
#include "windows/Registration.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>

using data::Field;

namespace {

// Meridian numbers as the combo counts them from 1; pick(m) chooses item m - 1.
constexpr int kLung = 1, kGallbladder = 11, kGovernor = 13;

// One editor message as caught by the test hook, together with whether it beeped.
struct Message {
    QString text;
    bool beep;
};

// Every field carries its meridian, point and field, so a wrong read shows.
data::PointRecord fixtureRecord(int meridian, int point)
{
    // Tags by field number. Entry 0 stays empty because the Number field gets the bare point
    // number.
    static const char *const tags[] = {"", "名", "出典", "由来", "要穴", "部位", "交会", "解剖", "取穴", "よみ", "主治"};
    data::PointRecord record;
    record[Field::Number] = QString::number(point);
    // Each text is the tag, the meridian, a dash and the point: meridian 13, point 37 gives the
    // name "名13-37", which a later test looks for.
    for (int f = 1; f < data::kFieldCount; ++f)
        record.text[size_t(f)] = QStringLiteral("%1%2-%3").arg(QString::fromUtf8(tags[f])).arg(meridian).arg(point);
    return record;
}

// Returns empty bytes when the file cannot be opened, so a comparison against it still runs.
QByteArray fileBytes(int meridian)
{
    QFile file(plat::paths::drivePath(data::pointFile(meridian)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The forms are registered before any test asks for Form301.
        registerWindowForms();
        // The data folder on the temporary drive must exist before records are written into it.
        QDir().mkpath(drive.path(QStringLiteral("torvela_demo")));
        testsupport::errors().clear();
        // Editor messages go into messages instead of a real box, so tests can count them and read
        // their beep flag.
        editor::setMessageHookForTesting([this](const QString &text, bool beep) { messages.append({text, beep}); });
    }

    void TearDown() override
    {
        // Resets the forms so the next test gets a new editor, then clears every hook set here or
        // by a test.
        testsupport::resetForms();
        editor::setMessageHookForTesting({});
        editor::setChooseFileHookForTesting({});
        plat::recordStartsForTesting(nullptr);
    }

    // Replaces the meridian's file with `count` fixture records.
    static void writeRecords(int meridian, int count)
    {
        // The file is removed first so that it holds exactly count records afterwards. An
        // ASSERT_TRUE failure here leaves only this helper.
        QFile::remove(plat::paths::drivePath(data::pointFile(meridian)));
        for (int p = 1; p <= count; ++p)
            ASSERT_TRUE(data::writePoint(meridian, p, fixtureRecord(meridian, p)));
    }

    // The registry's Form301. The pipe test calls this just to bring the editor up before
    // clicking.
    Form301 &form() { return plat::forms<Form301>(); }
    void click(const char *name) { form().button(QString::fromUtf8(name))->click(); }
    QString box(const char *name) { return form().textBox(QString::fromUtf8(name))->text(); }
    void setBox(const char *name, const QString &text) { form().textBox(QString::fromUtf8(name))->setText(text); }
    // Casts the web control's view to the test's fake view, which records navigations, zoom and
    // body styles.
    testsupport::FakeWebView &view()
    {
        return static_cast<testsupport::FakeWebView &>(form().web(QStringLiteral("WebBrowser1"))->view());
    }
    void pick(int meridian) { form().combo(QStringLiteral("Combo1"))->pickItem(meridian - 1); }

    // The editor's boxes as the record they show.
    std::map<Field, QString> boxes()
    {
        // Which box shows which field; Text13 holds the reading and Text14 the indications.
        static const std::pair<Field, const char *> names[] = {
            {Field::Number, "Text1"},   {Field::Name, "Text2"},        {Field::Reading, "Text13"},
            {Field::Source, "Text3"},   {Field::NameOrigin, "Text4"},  {Field::KeyPointClass, "Text5"},
            {Field::Location, "Text6"}, {Field::Crossings, "Text7"},   {Field::Anatomy, "Text8"},
            {Field::LocatingMethod, "Text9"}, {Field::Indications, "Text14"}};
        std::map<Field, QString> shown;
        for (const auto &[field, name] : names)
            shown[field] = box(name);
        return shown;
    }

    // Reads a record through findrecord in a panel's order, so the same record can be compared as
    // the editor sees it and as the main window sees it.
    static std::map<Field, QString> stored(int meridian, int point, std::span<const Field> order = data::kEditorPanelOrder)
    {
        std::map<Field, QString> read;
        data::findrecord(meridian, point, order, [&](Field f, const QString &text) { read[f] = text; });
        return read;
    }

    // The editor's page counts as ready once the view has been zoomed to 80 percent.
    bool prepared() { return testsupport::waitFor([&] { return view().zoomPercent() == 80; }); }

    testsupport::TempDrive drive;
    QList<Message> messages;
};

TEST_F(EditorTest, FirstShowIsLungRecordOneWithItsPage)
{
    writeRecords(kLung, 13);
    Form301 &editor = form();
    EXPECT_EQ(editor.combo(QStringLiteral("Combo1"))->text(), QStringLiteral("手太陰肺経"));
    EXPECT_EQ(boxes(), stored(kLung, 1));
    EXPECT_TRUE(box("Text13").startsWith(QStringLiteral("よみ1-1")));
    EXPECT_TRUE(box("Text14").startsWith(QStringLiteral("主治1-1")));
    // The indications box exists but is hidden.
    EXPECT_FALSE(editor.textBox(QStringLiteral("Text14"))->isVisibleTo(&editor));
    // Text16 shows the number of the meridian on display.
    EXPECT_EQ(box("Text16"), QStringLiteral("1"));
    EXPECT_EQ(editor.mrecnum, 11); // the file holds 13
    // The grid still lists every record in the file.
    EXPECT_EQ(editor.grid()->rows(), 13);

    ASSERT_TRUE(prepared());
    EXPECT_EQ(view().requestedUrl(), data::pageUrl(QStringLiteral("01_01.html")));
    // The first navigation is a blank page, loaded before the record's own page.
    EXPECT_EQ(view().navigations.first(), QUrl(QStringLiteral("about:blank")));

    // Ten Next clicks go from record 1 to 11. One more stays at 11 and says so once, with a beep.
    for (int i = 0; i < 10; ++i)
        click("cmdnext");
    EXPECT_EQ(editor.mpos, 11);
    click("cmdnext");
    EXPECT_EQ(editor.mpos, 11);
    EXPECT_EQ(boxes(), stored(kLung, 11));
    EXPECT_EQ(view().requestedUrl(), data::pageUrl(QStringLiteral("01_11.html")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("最終のレコードが表示されています"));
    EXPECT_TRUE(messages[0].beep);
}

struct StepCase {
    const char *name;
    int meridian;
    int lastRecord;
    const char *lastPage;
};

class EditorSteps : public EditorTest, public ::testing::WithParamInterface<StepCase>
{};

TEST_P(EditorSteps, NextStopsAtTheMeridiansRecordCount)
{
    // No records are written here, so how far Next goes depends on the editor's count for the
    // meridian, not on a file. At the last record Next loads no page and gives one beeping
    // message. First and then Previous give the matching message at record 1.
    const StepCase &c = GetParam();
    ASSERT_TRUE(prepared());
    pick(c.meridian);
    EXPECT_EQ(box("Text16"), QString::number(c.meridian));
    EXPECT_EQ(form().editor_meridian, c.meridian);
    for (int i = 1; i < c.lastRecord; ++i)
        click("cmdnext");
    EXPECT_EQ(form().mpos, c.lastRecord);
    EXPECT_TRUE(messages.isEmpty());
    // Navigations are counted so the test can show that the refused Next loads nothing.
    const int loads = int(view().navigations.size());
    click("cmdnext");
    EXPECT_EQ(form().mpos, c.lastRecord);
    EXPECT_EQ(view().navigations.size(), loads);
    EXPECT_EQ(view().requestedUrl(), data::pageUrl(QString::fromUtf8(c.lastPage)));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("最終のレコードが表示されています"));
    EXPECT_TRUE(messages[0].beep);

    click("cmdfirst");
    EXPECT_EQ(form().mpos, 1);
    click("cmdprevious");
    EXPECT_EQ(form().mpos, 1);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].text, QStringLiteral("先頭のレコードが表示されています"));
    EXPECT_TRUE(messages[1].beep);
    click("cmdlast");
    EXPECT_EQ(form().mpos, c.lastRecord);
    click("cmdprevious");
    EXPECT_EQ(form().mpos, c.lastRecord - 1);
}

// Three meridians end on the demo page; Gallbladder's record 44 has its own page.
INSTANTIATE_TEST_SUITE_P(Meridians, EditorSteps,
                         ::testing::Values(StepCase{"Governor", kGovernor, 37, "00_demo.html"},
                                           StepCase{"Bladder", 7, 67, "00_demo.html"},
                                           StepCase{"Heart", 5, 9, "00_demo.html"},
                                           StepCase{"Gallbladder", kGallbladder, 44, "11_44.html"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorTest, NavigationReadsTheRecordsOfTheChosenMeridian)
{
    writeRecords(kGovernor, 37);
    pick(kGovernor);
    EXPECT_EQ(boxes(), stored(kGovernor, 1));
    for (int i = 0; i < 36; ++i)
        click("cmdnext");
    EXPECT_EQ(form().mpos, 37);
    EXPECT_EQ(boxes(), stored(kGovernor, 37));
    EXPECT_TRUE(box("Text2").startsWith(QStringLiteral("名13-37")));
    EXPECT_EQ(form().grid()->rows(), 37);
}

TEST_F(EditorTest, SaveWritesOnlyItsOwnRecord)
{
    // Saves record 5 of 44. The bytes before and after that record's slot must stay identical, and
    // the slot itself must change.
    writeRecords(kGallbladder, 44);
    const QByteArray before = fileBytes(kGallbladder);
    ASSERT_TRUE(prepared());
    pick(kGallbladder);
    for (int i = 0; i < 4; ++i)
        click("cmdnext");
    ASSERT_EQ(form().mpos, 5);
    const int loads = int(view().navigations.size());

    setBox("Text3", QStringLiteral("霊枢・新しい出典"));
    click("cmdupdate");

    const QByteArray after = fileBytes(kGallbladder);
    // The file keeps its size, so the save moves no other record.
    ASSERT_EQ(after.size(), before.size());
    constexpr int kStart = 4 * data::kRecordLength, kEnd = 5 * data::kRecordLength; // 56720 .. 70899
    EXPECT_EQ(after.left(kStart), before.left(kStart));
    EXPECT_EQ(after.mid(kEnd), before.mid(kEnd));
    EXPECT_NE(after.mid(kStart, data::kRecordLength), before.mid(kStart, data::kRecordLength));

    // The boxes come back filled up to the field's width.
    const QByteArray source = plat::cp932::encode(box("Text3"));
    EXPECT_EQ(source.size(), 100);
    EXPECT_TRUE(box("Text3").startsWith(QStringLiteral("霊枢・新しい出典  ")));

    // What the main window would show is what the editor shows.
    const auto main = stored(kGallbladder, 5, data::kMainPanelOrder);
    const auto shown = boxes();
    for (const auto &[field, text] : main)
        EXPECT_EQ(text, shown.at(field)) << int(field);
    // Grid row 4 is record 5, counting from 0, and column 2 holds the same text as the Source box.
    EXPECT_EQ(form().grid()->cell(4, 2), box("Text3"));

    // Nothing else moves.
    EXPECT_EQ(form().mpos, 5);
    EXPECT_EQ(form().mrecnum, 44);
    EXPECT_EQ(form().editor_meridian, kGallbladder);
    EXPECT_EQ(view().navigations.size(), loads);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(EditorTest, SavePastTheEndExtendsWithEmptyRecords)
{
    // Saving record 6 of a 3-record file appends records 4 and 5 empty and leaves the bytes of the
    // first 3 records as they were.
    writeRecords(kLung, 3);
    const QByteArray before = fileBytes(kLung);
    for (int i = 0; i < 5; ++i)
        click("cmdnext");
    ASSERT_EQ(form().mpos, 6);
    setBox("Text1", QStringLiteral("6"));
    click("cmdupdate");

    const QByteArray after = fileBytes(kLung);
    ASSERT_EQ(after.size(), 6 * data::kRecordLength);
    EXPECT_EQ(after.left(before.size()), before);
    for (int p : {4, 5})
        for (const auto &[field, text] : stored(kLung, p))
            EXPECT_TRUE(text.isEmpty()) << p;
    // The number field is padded with blanks, hence "6 ".
    EXPECT_TRUE(stored(kLung, 6).at(Field::Number).startsWith(QStringLiteral("6 ")));
}

TEST_F(EditorTest, NewThenSaveWritesBlanks)
{
    // New clears every box. Saving then writes a record of blanks only, as record 2, and record 1
    // stays byte for byte the fixture.
    writeRecords(kLung, 11);
    click("cmdnext");
    click("cmdadd");
    for (const auto &[field, text] : boxes())
        EXPECT_TRUE(text.isEmpty());
    click("cmdupdate");
    EXPECT_EQ(fileBytes(kLung).mid(data::kRecordLength, data::kRecordLength), QByteArray(data::kRecordLength, ' '));
    EXPECT_EQ(boxes(), stored(kLung, 2));
    EXPECT_EQ(fileBytes(kLung).left(data::kRecordLength), fixtureRecord(kLung, 1).toBytes());
}

struct ListTextCase {
    const char *name;
    const char *typed;
    bool written;
    const char *message; // part of the one message when nothing is written
};

class EditorListText : public EditorTest, public ::testing::WithParamInterface<ListTextCase>
{};

// A save goes only into the file the shown record came from, and the
// navigation keeps reading from the meridian picked, whatever is typed.
TEST_P(EditorListText, SaveGoesOnlyToTheShownRecordsFile)
{
    // Only the exact text of the picked meridian lets a save through. Another meridian's name, the
    // design text, a trailing blank or an empty text each get one message that quotes the text and
    // says nothing was saved. In every case the gallbladder file stays untouched and Next still
    // reads lung record 4.
    const ListTextCase &c = GetParam();
    writeRecords(kLung, 11);
    writeRecords(kGallbladder, 44);
    const QByteArray lung = fileBytes(kLung), gallbladder = fileBytes(kGallbladder);
    click("cmdnext");
    click("cmdnext");
    // Writing the text by code is a Change, not a Click, so the meridian on display stays lung.
    form().combo(QStringLiteral("Combo1"))->setText(QString::fromUtf8(c.typed));
    setBox("Text2", QStringLiteral("書いた名"));
    click("cmdupdate");

    EXPECT_EQ(fileBytes(kLung) == lung, !c.written);
    EXPECT_EQ(fileBytes(kGallbladder), gallbladder);
    EXPECT_EQ(form().mpos, 3);
    if (c.written) {
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(stored(kLung, 3).at(Field::Name).startsWith(QStringLiteral("書いた名")));
    } else {
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(c.message))) << qPrintable(messages[0].text);
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("保存しませんでした")));
        EXPECT_EQ(box("Text2"), QStringLiteral("書いた名")); // the boxes keep the typing
    }

    click("cmdnext");
    EXPECT_EQ(boxes(), stored(kLung, 4));
    EXPECT_EQ(box("Text16"), QStringLiteral("1"));
    EXPECT_TRUE(view().navigations.last().toString().endsWith(QStringLiteral("01_04.html")));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditorListText,
    ::testing::Values(ListTextCase{"Picked", "手太陰肺経", true, ""},
                      ListTextCase{"OtherMeridianTyped", "足少陽胆経", false, "表示中のレコードは「手太陰肺経」のものです"},
                      ListTextCase{"DesignText", "経絡名", false, "「経絡名」"},
                      ListTextCase{"TrailingBlank", "手太陰肺経 ", false, "「手太陰肺経 」"},
                      ListTextCase{"Empty", "", false, "「」"}),
    [](const auto &info) { return std::string(info.param.name); });

// A message quoting what was typed quotes its start, and the box stays
// within the screen.
TEST_F(EditorTest, AHugeTypedMeridianIsQuotedShort)
{
    // A typed meridian of 100000 characters is quoted as its first 40 plus the ellipsis. The
    // message stays under 120 characters and the box under 400 pixels high.
    writeRecords(kLung, 11);
    const QByteArray lung = fileBytes(kLung);
    form().combo(QStringLiteral("Combo1"))->setText(QString(100000, QChar(u'経')));
    click("cmdupdate");
    EXPECT_EQ(fileBytes(kLung), lung);
    ASSERT_EQ(messages.size(), 1);
    const QString &text = messages[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("「") + QString(40, QChar(u'経')) + QStringLiteral("…」")))
        << qPrintable(text);
    EXPECT_FALSE(text.contains(QString(41, QChar(u'経'))));
    EXPECT_LT(text.size(), 120);
    // A box built from the message shows whether it would fit on the screen.
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    EXPECT_LT(box.sizeHint().height(), 400);
}

TEST_F(EditorTest, FailedSaveLeavesTheFileAndSaysSoOnce)
{
    // The injected fault fails the sync of the temporary file with EIO, and the lung file must
    // keep its old bytes. The failure goes once to the error sink, not to the editor's message
    // hook, and the typing stays in the box.
    writeRecords(kLung, 11);
    const QByteArray before = fileBytes(kLung);
    plat::setWriteFaultForTesting([](plat::WriteStep step) { return step == plat::WriteStep::SyncTemp ? EIO : 0; });
    setBox("Text2", QStringLiteral("書いた名"));
    click("cmdupdate");
    // The fault is cleared right after the click so that no later write meets it.
    plat::setWriteFaultForTesting({});

    EXPECT_EQ(fileBytes(kLung), before);
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("手太陰肺経.rnd に保存できませんでした")));
    EXPECT_EQ(box("Text2"), QStringLiteral("書いた名"));
}

// A named pipe in the lung file's place: paging to a record and saving it
// each return at once with one message naming the file, and the editor goes on.
TEST_F(EditorTest, PipeInPlaceOfThePointFileIsNamedAndTheEditorGoesOn)
{
    // PipeInPlace puts a named pipe at the lung file's path; made() tells whether that worked.
    testsupport::PipeInPlace pipe(plat::paths::drivePath(data::pointFile(kLung)));
    ASSERT_TRUE(pipe.made());
    form();
    // Paging to record 2 reads nothing and leaves every box empty, with one error that names the
    // file as not a regular file.
    click("cmdnext");
    EXPECT_EQ(form().mpos, 2);
    for (const auto &[field, text] : boxes())
        EXPECT_TRUE(text.isEmpty()) << int(field);
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors()[0].endsWith(QStringLiteral("手太陰肺経.rnd を読み込めません（通常のファイルではありません）")))
        << qPrintable(testsupport::errors()[0]);

    setBox("Text2", QStringLiteral("書いた名"));
    click("cmdupdate");
    ASSERT_EQ(testsupport::errors().size(), 2);
    EXPECT_TRUE(testsupport::errors()[1].endsWith(QStringLiteral("手太陰肺経.rnd に保存できませんでした（通常のファイルではありません）")))
        << qPrintable(testsupport::errors()[1]);
    EXPECT_EQ(box("Text2"), QStringLiteral("書いた名"));
    EXPECT_TRUE(messages.isEmpty());
    // released() would show that the pipe was opened and waited on; stillAPipe shows that the save
    // did not replace it with a regular file.
    EXPECT_FALSE(pipe.released()) << "waited on the pipe";
    EXPECT_TRUE(pipe.stillAPipe());
    EXPECT_TRUE(form().isLoaded());
}

TEST_F(EditorTest, UnencodableCharactersAreToldAndStoredAsValidCp932)
{
    // Characters outside CP932 are each stored as one '?', with one message. Every field of record
    // 1 must decode and re-encode to its own bytes with no loss, so the file holds only valid
    // CP932.
    writeRecords(kLung, 11);
    setBox("Text2", QStringLiteral("中府😀한"));
    setBox("Text6", QStringLiteral("胸部🀄外側"));
    click("cmdupdate");

    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("外字は入力できません")));
    const QByteArray record = fileBytes(kLung).left(data::kRecordLength);
    for (const data::FieldLayout &f : data::kFieldLayout) {
        const QByteArray bytes = record.mid(f.offset, f.width);
        // The flag starts true so the check sees the value that encode writes.
        bool lossy = true;
        EXPECT_EQ(plat::cp932::encode(plat::cp932::decode(bytes), &lossy), bytes) << int(f.field);
        EXPECT_FALSE(lossy) << int(f.field);
    }
    EXPECT_TRUE(box("Text2").startsWith(QStringLiteral("中府??")));
    EXPECT_TRUE(box("Text6").startsWith(QStringLiteral("胸部?外側")));
}

TEST_F(EditorTest, ReopenedEditorShowsOneMeridianThroughout)
{
    // The editor is closed after picking Governor and moving on, then shown again. It must come
    // back at lung record 1 with its page and 80 percent zoom, and Next must then read lung record
    // 2, not a Governor record.
    writeRecords(kLung, 11);
    writeRecords(kGovernor, 37);
    ASSERT_TRUE(prepared());
    pick(kGovernor);
    click("cmdnext");
    form().closeForm();

    form().showForm();
    EXPECT_EQ(form().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("手太陰肺経"));
    EXPECT_EQ(box("Text16"), QStringLiteral("1"));
    EXPECT_EQ(form().editor_meridian, kLung);
    EXPECT_EQ(boxes(), stored(kLung, 1));
    EXPECT_EQ(view().requestedUrl(), data::pageUrl(QStringLiteral("01_01.html")));
    EXPECT_EQ(view().zoomPercent(), 80);

    click("cmdnext");
    EXPECT_EQ(boxes(), stored(kLung, 2));
    EXPECT_EQ(view().requestedUrl(), data::pageUrl(QStringLiteral("01_02.html")));
}

TEST_F(EditorTest, CloseClosesEditorHelpAndGlossaryInOrder)
{
    // The close button unloads the editor and then the help window. note() appends "+303" whenever
    // a Form303 exists at that moment, so the expected list shows that the glossary form exists
    // while neither of them closes. The selection in program() stays as set.
    program().meridian_no = 5;
    program().point_no = 7;
    form().showForm();
    click("Command3");
    Form302 &help = plat::forms<Form302>();
    ASSERT_TRUE(help.isVisible());
    ASSERT_FALSE(plat::FormRegistry::instance().exists(QStringLiteral("Form303")));

    QStringList order;
    auto note = [&](const char *name) {
        order << QString::fromUtf8(name)
                     + (plat::FormRegistry::instance().exists(QStringLiteral("Form303")) ? "+303" : "");
    };
    QObject::connect(&form(), &plat::Form::loadedChanged, [&](bool loaded) { if (!loaded) note("Form301"); });
    QObject::connect(&help, &plat::Form::loadedChanged, [&](bool loaded) { if (!loaded) note("Form302"); });

    // A real click: the button goes away with its window.
    QTest::mouseClick(form().button(QStringLiteral("Command1")), Qt::LeftButton);

    EXPECT_EQ(order, (QStringList{QStringLiteral("Form301"), QStringLiteral("Form302")}));
    Form303 &glossary = plat::forms<Form303>(); // created by the close
    EXPECT_FALSE(glossary.isLoaded());
    EXPECT_FALSE(glossary.isVisible());
    EXPECT_FALSE(form().isLoaded());
    EXPECT_FALSE(help.isLoaded());
    EXPECT_EQ(program().meridian_no, 5);
    EXPECT_EQ(program().point_no, 7);
}

TEST_F(EditorTest, GlossaryOpensItsPageAndLeavesTheSelection)
{
    // Command4 opens the glossary page twice in the fake view, with a body margin of 0px and 100
    // percent zoom, and leaves program()'s meridian and point alone. Its Command1 unloads it.
    program().meridian_no = 3;
    program().point_no = 9;
    click("Command4");
    Form303 &glossary = plat::forms<Form303>();
    ASSERT_TRUE(glossary.isVisible());
    auto &glossaryView = static_cast<testsupport::FakeWebView &>(glossary.web(QStringLiteral("WebBrowser1"))->view());
    // Waits until both navigations have arrived.
    ASSERT_TRUE(testsupport::waitFor([&] { return glossaryView.navigations.size() == 2; }));
    EXPECT_EQ(glossaryView.navigations, (QList<QUrl>{Form303::glossaryUrl(), Form303::glossaryUrl()}));
    EXPECT_TRUE(Form303::glossaryUrl().toLocalFile().endsWith(QStringLiteral("/torvela/html/@YOUGO.html")));
    EXPECT_TRUE(glossaryView.bodyStyles.contains({QStringLiteral("margin"), QStringLiteral("0px")}));
    EXPECT_EQ(glossaryView.zoomPercent(), 100);
    EXPECT_EQ(program().meridian_no, 3);
    EXPECT_EQ(program().point_no, 9);

    glossary.button(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(glossary.isLoaded());
}

struct EditorProgramCase {
    const char *name;
    const char *visual;
    const char *editorVariable;
    const char *onPath;        // executables put on PATH, '|' between them
    QString program;           // expected; "@" stands for the PATH folder
    QStringList leading;       // arguments before the file
};

class EditorPageFile : public EditorTest, public ::testing::WithParamInterface<EditorProgramCase>
{};

TEST_P(EditorPageFile, StartsTheUsersEditorWithThePathAsOneArgument)
{
    const EditorProgramCase &c = GetParam();
    // Dummy executables in a fresh folder make up the whole PATH. VISUAL wins over EDITOR and is
    // split into a program and leading arguments; EDITOR is used when VISUAL is empty. With
    // neither set, a desktop editor found on PATH is started by its full path, and mousepad is
    // taken even when kate is also present. With nothing found, nothing starts and there is one
    // error.
    QTemporaryDir bin;
    for (const QString &name : QString::fromUtf8(c.onPath).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        QFile exe(bin.filePath(name));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        // A script header and owner execute permission are enough for the PATH search to find the
        // file.
        exe.write("#!/bin/sh\n");
        exe.close();
        exe.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH"), oldVisual = qgetenv("VISUAL"), oldEditor = qgetenv("EDITOR");
    qputenv("PATH", bin.path().toUtf8());
    qputenv("VISUAL", c.visual);
    qputenv("EDITOR", c.editorVariable);

    QList<plat::StartRecord> starts;
    // Starts are recorded instead of launched.
    plat::recordStartsForTesting(&starts);
    // Spaces, a semicolon, $( ) and quotes in the path must reach the editor unchanged, as one
    // argument.
    const QString page = drive.path(QStringLiteral("torvela_demo/html/a b;$(rm x) '01_01'.html"));
    editor::setChooseFileHookForTesting([&] { return page; });
    click("Command5");

    // The environment is restored before any assertion, because a failing ASSERT returns early.
    qputenv("PATH", oldPath);
    qputenv("VISUAL", oldVisual);
    qputenv("EDITOR", oldEditor);

    if (c.program.isEmpty()) {
        EXPECT_TRUE(starts.isEmpty());
        EXPECT_EQ(testsupport::errors().size(), 1);
        return;
    }
    ASSERT_EQ(starts.size(), 1);
    QString program = c.program;
    program.replace(QLatin1Char('@'), bin.path());
    EXPECT_EQ(starts[0].target, program);
    EXPECT_EQ(starts[0].arguments, c.leading + QStringList{page});
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorPageFile,
    ::testing::Values(EditorProgramCase{"Visual", "code --wait", "vi", "gedit", QStringLiteral("code"), {QStringLiteral("--wait")}},
                      EditorProgramCase{"EditorVariable", "", "nano", "gedit", QStringLiteral("nano"), {}},
                      EditorProgramCase{"DesktopEditor", "", "", "mousepad", QStringLiteral("@/mousepad"), {}},
                      EditorProgramCase{"FirstDesktopEditor", "", "", "kate|mousepad", QStringLiteral("@/mousepad"), {}},
                      EditorProgramCase{"NoEditor", "", "", "", QString(), {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorTest, CancelledDialogStartsNothingAndAFailedStartOnlySaysSo)
{
    // A cancelled dialog returns an empty path and starts nothing. Recording is then switched off,
    // so a real start is tried with a VISUAL that does not exist. That failure gives one error,
    // and the editor stays loaded.
    QList<plat::StartRecord> starts;
    plat::recordStartsForTesting(&starts);
    editor::setChooseFileHookForTesting([] { return QString(); });
    click("Command5");
    EXPECT_TRUE(starts.isEmpty());

    plat::recordStartsForTesting(nullptr);
    const QByteArray oldVisual = qgetenv("VISUAL");
    qputenv("VISUAL", "/nonexistent/editor");
    editor::setChooseFileHookForTesting([] { return QStringLiteral("/tmp/01_01.html"); });
    click("Command5");
    qputenv("VISUAL", oldVisual);
    EXPECT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(form().isLoaded());
}

TEST_F(EditorTest, HelpWindowShowsItsTextAndPicture)
{
    // The help window has its title, a label with the instructions and a 909 by 516 picture. Its
    // close button is a child of the picture, and clicking it unloads the window.
    click("Command3");
    Form302 &help = plat::forms<Form302>();
    EXPECT_EQ(help.windowTitle(), QStringLiteral("主治情報の書き換え方"));
    EXPECT_TRUE(help.label(QStringLiteral("Label1"))->text().contains(QStringLiteral("肺経・胆経・任脈のみ")));
    EXPECT_EQ(help.picture(QStringLiteral("Picture1"))->picture().size(), QSize(909, 516));
    EXPECT_EQ(help.button(QStringLiteral("Command1"))->parentWidget(), help.picture(QStringLiteral("Picture1")));
    help.button(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(help.isLoaded());
}

} // namespace
