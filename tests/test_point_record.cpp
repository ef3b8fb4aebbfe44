/*
 * Checks the point files one record at a time: how a field is encoded, cut and padded, where each
 * record and field lies, and how reads and writes behave. The PointFiles fixture gives each test a
 * fresh temporary drive with an empty data folder, and it clears testsupport::errors() so message
 * counts see only that test. FieldRule and SaveSteps are parameterised on that fixture. SaveSteps
 * drives the writer through plat::setWriteFaultForTesting, which logs each step of a save and can
 * make any step fail with an errno.
 */
#include "TestSupport.h"
#include "data/MeridianTable.h"
#include "data/PointRecord.h"
#include "platform/Cp932.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

// Point files: the field rule (code page 932, cut and padded with blanks),
// the readers (one record at its offset, empty past the end, a missing
// file created empty) and the writer.
namespace {

using data::Field;
using data::kRecordLength;

// Expected stored bytes are given as hex text so the cases stay readable.
QByteArray sjis(const char *hex) { return QByteArray::fromHex(hex); }
// The pad a field gets after its text: n space bytes.
QByteArray blanks(int n) { return QByteArray(n, ' '); }

// A drive root of its own with an empty data folder.
class PointFiles : public ::testing::Test
{
protected:
    // Runs before each test, so a count of one message means one message from this test alone.
    void SetUp() override { testsupport::errors().clear(); }

    // Path of a meridian's point file on this test's drive.
    QString file(int meridian) const { return plat::paths::drivePath(data::pointFile(meridian)); }

    // The whole file, or an empty array when it cannot be opened, for example when it does not
    // exist.
    QByteArray contents(int meridian) const
    {
        QFile f(file(meridian));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Record n holds its field number and n in every field: "3-41".
    static data::PointRecord numbered(int point)
    {
        // Each field from 0 to kFieldCount - 1 gets "field-point", so field 10 of record 6 reads
        // "10-6" and field 0 of record 3 reads "0-3".
        data::PointRecord record;
        for (int f = 0; f < data::kFieldCount; ++f)
            record.text[size_t(f)] = QStringLiteral("%1-%2").arg(f).arg(point);
        return record;
    }

    // Writes records 1 to `records` back to back, so record n starts at (n - 1) * kRecordLength.
    void writeFixture(int meridian, int records)
    {
        QFile f(file(meridian));
        // An ASSERT inside a void helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int n = 1; n <= records; ++n)
            f.write(numbered(n).toBytes());
    }

    // Built fresh for each test, so no test sees another's files.
    testsupport::TempDrive drive_{testsupport::DriveContent::EmptyDataFolder};
};

// Write rule and read rule, one field at a time, through the point file.
struct FieldCase {
    // Also becomes the generated test name through the INSTANTIATE_TEST_SUITE_P name lambda.
    const char *name;
    Field field;
    // Text put into the field before the save.
    QString text;
    QByteArray stored; // the field's bytes in the file
    // What readPoint returns for the field, trailing blanks included, since the reader keeps the
    // pad.
    QString readBack;
};

class FieldRule : public PointFiles, public ::testing::WithParamInterface<FieldCase>
{};

TEST_P(FieldRule, SavedAndReadBack)
{
    // Each case saves meridian 1 point 1 into an empty folder, so the file must be exactly one
    // record long.
    const FieldCase &c = GetParam();
    data::PointRecord record;
    record[c.field] = c.text;
    // Starts as true so that EXPECT_FALSE shows toBytes cleared the flag rather than leaving it
    // alone.
    bool lossy = true;
    record.toBytes(&lossy);
    EXPECT_FALSE(lossy);
    ASSERT_TRUE(data::writePoint(1, 1, record));

    const QByteArray bytes = contents(1);
    ASSERT_EQ(bytes.size(), kRecordLength);
    const data::FieldLayout &layout = data::kFieldLayout[size_t(c.field)];
    // Compared as hex so that a failure prints readable bytes.
    EXPECT_EQ(bytes.mid(layout.offset, layout.width).toHex(), c.stored.toHex());
    EXPECT_EQ(data::readPoint(1, 1)[c.field], c.readBack);
}

// Eleven double-byte characters: one more than the 20-byte name field holds, so the case expects
// the first ten back.
const QString kEleven = QStringLiteral("中府雲門天府侠白尺沢孔最");

// Name field cases: 2 characters give 4 bytes plus 16 blanks, and 11 characters are cut to 10,
// which is 20 bytes. Number cases: 10 single bytes fill the field and an eleventh is dropped. In
// the last case, 9 double-byte characters plus "a" take 19 bytes, and the next character would
// need bytes 20 and 21, so it is dropped whole and one blank pads the field.
INSTANTIATE_TEST_SUITE_P(
    , FieldRule,
    ::testing::Values(
        FieldCase{"TwoDoubleByteCharacters", Field::Name, QStringLiteral("中府"), sjis("9286957b") + blanks(16),
                  QStringLiteral("中府") + QString(16, ' ')},
        FieldCase{"ElevenDoubleByteKeepTen", Field::Name, kEleven, plat::cp932::encode(kEleven.left(10)),
                  kEleven.left(10)},
        FieldCase{"TenSingleByteFillNumber", Field::Number, QStringLiteral("1234567890"), "1234567890",
                  QStringLiteral("1234567890")},
        FieldCase{"EleventhSingleByteDropped", Field::Number, QStringLiteral("12345678901"), "1234567890",
                  QStringLiteral("1234567890")},
        FieldCase{"IbmExtensionRoundTrips", Field::Name, QStringLiteral("厲兌"), sjis("fa8e995b") + blanks(16),
                  QStringLiteral("厲兌") + QString(16, ' ')},
        FieldCase{"BackslashStaysBackslash", Field::Number, QStringLiteral("\\1"), "\\1" + blanks(8),
                  QStringLiteral("\\1") + QString(8, ' ')},
        FieldCase{"TrailByteLikeBackslash", Field::Number, QStringLiteral("表"), sjis("955c") + blanks(8),
                  QStringLiteral("表") + QString(8, ' ')},
        FieldCase{"EmptyGivesBlanks", Field::Reading, QString(), blanks(50), QString(50, ' ')},
        FieldCase{"CharacterAcrossTheEndDropped", Field::Name, QStringLiteral("中府雲門天府侠白尺a沢"),
                  plat::cp932::encode(QStringLiteral("中府雲門天府侠白尺a")) + blanks(1),
                  QStringLiteral("中府雲門天府侠白尺a ")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PointFiles, UnencodableCharacterIsReportedAndTheRecordStaysValid)
{
    // The emoji lies outside code page 932.
    data::PointRecord record;
    record[Field::Name] = QStringLiteral("中\U0001F600府");
    // Starts as false so that EXPECT_TRUE shows toBytes set the flag.
    bool lossy = false;
    const QByteArray bytes = record.toBytes(&lossy);
    EXPECT_TRUE(lossy);
    EXPECT_FALSE(plat::cp932::canEncode(record[Field::Name]));
    // The record keeps its full length even though a character could not be encoded.
    ASSERT_EQ(bytes.size(), kRecordLength);
    const QString back = data::PointRecord::fromBytes(bytes)[Field::Name];
    EXPECT_FALSE(back.contains(QChar::ReplacementCharacter));
    // The unencodable character is stored as "?" between its neighbours, not as a replacement
    // character.
    EXPECT_TRUE(back.startsWith(QStringLiteral("中?府")));
}

TEST_F(PointFiles, ReaderTakesExactlyItsRecord)
{
    writeFixture(11, 44);
    const QByteArray file = contents(11);
    ASSERT_EQ(QFileInfo(this->file(11)).fileName(), QStringLiteral("足少陽胆経.rnd"));

    // Record 41 of a 44-record file starts at 40 * 14180 = 567200 and ends at byte 581379, both
    // inclusive.
    const plat::RecordRead read = plat::readRecord(this->file(11), kRecordLength, 41);
    EXPECT_EQ(read.status, plat::RecordFileStatus::Ok);
    EXPECT_EQ(read.bytes, file.mid(567200, 581379 - 567200 + 1));

    const data::PointRecord record = data::readPoint(11, 41);
    for (int f = 0; f < data::kFieldCount; ++f) {
        const QString expected = QStringLiteral("%1-41").arg(f);
        EXPECT_EQ(record.text[size_t(f)].trimmed(), expected) << f;
        // Each field keeps its full width, so the reader does not strip the pad; only the trimmed
        // text equals "f-41".
        EXPECT_EQ(record.text[size_t(f)].size(), data::kFieldLayout[size_t(f)].width) << "blanks kept";
    }
}

// The record as it lies on the disk, from the file format's own description:
// each field at its offset and width, independent of the program's table.
TEST_F(PointFiles, SavedRecordHasEachFieldAtItsDocumentedPlace)
{
    struct Place {
        Field field;
        int offset, width;
    };
    // Written out by hand, not taken from kFieldLayout. The fields tile the record without gaps: 0
    // + 10 = 10, 10 + 20 = 30, up to 11180 + 3000 = 14180, the record length.
    const Place places[] = {
        {Field::Number, 0, 10},          {Field::Name, 10, 20},         {Field::Source, 30, 100},
        {Field::NameOrigin, 130, 500},   {Field::KeyPointClass, 630, 500}, {Field::Location, 1130, 1000},
        {Field::Crossings, 2130, 3000},  {Field::Anatomy, 5130, 3000},  {Field::LocatingMethod, 8130, 3000},
        {Field::Reading, 11130, 50},     {Field::Indications, 11180, 3000},
    };
    data::PointRecord record;
    // Text such as "f5@1130" is plain ASCII, so toLatin1 gives the exact stored bytes.
    for (const Place &p : places)
        record[p.field] = QStringLiteral("f%1@%2").arg(int(p.field)).arg(p.offset);
    ASSERT_TRUE(data::writePoint(1, 2, record));

    // Point 2 is the second record, at offset 14180, one record length in.
    const QByteArray saved = contents(1).mid(14180, 14180);
    ASSERT_EQ(saved.size(), 14180);
    for (const Place &p : places) {
        const QByteArray text = record[p.field].toLatin1();
        EXPECT_EQ(saved.mid(p.offset, p.width), text + blanks(p.width - int(text.size()))) << int(p.field);
    }
}

// Every target of the main panel gets written on every read, in the panel's order.
QMap<Field, QString> fillMainPanel(int meridian, int point, QList<Field> *order = nullptr)
{
    // Each target starts with "old text", so an empty result proves findrecord overwrote it and
    // did not skip it.
    QMap<Field, QString> panel;
    for (Field f : data::kMainPanelOrder)
        panel[f] = QStringLiteral("old text");
    // The callback receives each field's text; `order` keeps the call order for tests that check
    // it.
    data::findrecord(meridian, point, data::kMainPanelOrder, [&](Field f, const QString &text) {
        panel[f] = text;
        if (order)
            order->append(f);
    });
    return panel;
}

TEST_F(PointFiles, PointPastTheEndEmptiesEveryTargetAndKeepsTheFile)
{
    writeFixture(11, 44);
    QList<Field> order;
    // Point 45 lies one past the 44 records written.
    const QMap<Field, QString> panel = fillMainPanel(11, 45, &order);
    EXPECT_EQ(order, QList<Field>(data::kMainPanelOrder.begin(), data::kMainPanelOrder.end()));
    // kMainPanelOrder has nine distinct fields, and every one got a callback.
    ASSERT_EQ(panel.size(), 9);
    for (const QString &text : panel)
        EXPECT_EQ(text, QString());
    // Reading past the end does not grow the file.
    EXPECT_EQ(QFileInfo(file(11)).size(), 44 * kRecordLength);
}

TEST_F(PointFiles, FileEndingInsideARecordReadsUpToTheEnd)
{
    writeFixture(1, 3);
    // Cut two bytes into `location` of record 3.
    const int cut = 2 * kRecordLength + 1130 + 2;
    QFile f(file(1));
    ASSERT_TRUE(f.resize(cut));
    const data::PointRecord record = data::readPoint(1, 3);
    // KeyPointClass ends before the cut, so it reads whole.
    EXPECT_EQ(record[Field::KeyPointClass].trimmed(), QStringLiteral("4-3"));
    // Only the two bytes before the cut come back, with no blank pad; the fields after it are
    // empty strings.
    EXPECT_EQ(record[Field::Location], QStringLiteral("5-"));
    EXPECT_EQ(record[Field::Crossings], QString());
    EXPECT_EQ(record[Field::Indications], QString());
    EXPECT_EQ(QFileInfo(file(1)).size(), cut);
}

TEST_F(PointFiles, MissingFileReadsEmptyAndIsNotCreated)
{
    ASSERT_FALSE(QFileInfo::exists(file(3)));
    // Read twice, so the second round shows the first read did not create the file.
    for (int round = 0; round < 2; ++round) {
        for (const QString &text : fillMainPanel(3, 1))
            EXPECT_EQ(text, QString());
    }
    EXPECT_FALSE(QFileInfo::exists(file(3)));
    // Nothing was created anywhere in the data folder, and no message was given.
    EXPECT_TRUE(QDir(drive_.path(QStringLiteral("torvela_demo"))).isEmpty());
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST_F(PointFiles, ReadOnlyFileReadsWithoutChange)
{
    writeFixture(1, 2);
    // Owner and group may read, nobody may write.
    ASSERT_TRUE(QFile::setPermissions(file(1), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QDateTime modified = QFileInfo(file(1)).lastModified();
    EXPECT_EQ(data::readPoint(1, 2)[Field::Name].trimmed(), QStringLiteral("1-2"));
    // Reading must not touch the file, even to rewrite the same bytes.
    EXPECT_EQ(QFileInfo(file(1)).lastModified(), modified);
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

// A file that is there but cannot be used is named with the system's reason;
// only a missing folder names the folder.
TEST_F(PointFiles, UnreadableFileIsNamedNotTheFolder)
{
    // A folder where the lung file should be makes the open fail although the path exists.
    ASSERT_TRUE(QDir().mkdir(file(1))); // a folder where the lung file should be
    for (const QString &text : fillMainPanel(1, 1))
        EXPECT_EQ(text, QString());
    ASSERT_EQ(testsupport::errors().size(), 1);
    const QString message = testsupport::errors().first();
    EXPECT_TRUE(message.contains(QStringLiteral("手太陰肺経.rnd を読み込めません（"))) << qPrintable(message);
    // The system's reason appears in the message.
    EXPECT_TRUE(message.contains(QStringLiteral("フォルダー"))) << "the reason";
    // The message the missing-data-folder tests begin with must not appear here.
    EXPECT_FALSE(message.contains(QStringLiteral("データフォルダーが見つかりません")));
}

TEST_F(PointFiles, PointBelowOneReadsEmptyWithoutTouchingTheFile)
{
    // Includes 0, -1 and the lowest 16-bit value.
    for (const int point : {0, -1, -32768}) {
        for (const QString &text : fillMainPanel(3, point))
            EXPECT_EQ(text, QString()) << point;
    }
    EXPECT_FALSE(QFileInfo::exists(file(3)));
    // Record numbers start at 1, so record 0 is refused outright.
    EXPECT_EQ(plat::readRecord(file(3), kRecordLength, 0).status, plat::RecordFileStatus::BadRecordNumber);
    // A write for point 0 fails too, and it creates no file.
    EXPECT_FALSE(data::writePoint(3, 0, numbered(1)));
    EXPECT_FALSE(QFileInfo::exists(file(3)));
}

TEST_F(PointFiles, MissingDataFolderGivesOneMessageAndEmptyFields)
{
    // Removes the empty data folder, so the drive has no data folder at all.
    ASSERT_TRUE(QDir(drive_.root()).rmdir(QStringLiteral("torvela_demo")));
    const QMap<Field, QString> panel = fillMainPanel(11, 41);
    for (const QString &text : panel)
        EXPECT_EQ(text, QString());
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().startsWith(QStringLiteral("データフォルダーが見つかりません")));
    EXPECT_TRUE(testsupport::errors().first().endsWith(QStringLiteral("torvela_demo")));
    // The reader does not recreate the folder.
    EXPECT_FALSE(QFileInfo::exists(drive_.path(QStringLiteral("torvela_demo"))));
}

TEST_F(PointFiles, WriteReplacesExactlyOneRecord)
{
    writeFixture(11, 44);
    const QByteArray before = contents(11);
    data::PointRecord record = numbered(99);
    record[Field::Name] = QStringLiteral("足臨泣");
    ASSERT_TRUE(data::writePoint(11, 41, record));
    const QByteArray after = contents(11);
    ASSERT_EQ(after.size(), before.size());
    // Record 41 starts 40 record lengths in; everything before and after it must be left byte for
    // byte.
    const qint64 at = 40 * kRecordLength;
    EXPECT_EQ(after.left(at), before.left(at));
    EXPECT_EQ(after.mid(at, kRecordLength), record.toBytes());
    EXPECT_EQ(after.mid(at + kRecordLength), before.mid(at + kRecordLength));
    EXPECT_EQ(data::readPoint(11, 41)[Field::Name].trimmed(), QStringLiteral("足臨泣"));
}

TEST_F(PointFiles, WritePastTheEndExtendsWithEmptyRecords)
{
    writeFixture(14, 3);
    // Three records exist, so writing record 6 leaves records 4 and 5 as a gap.
    ASSERT_TRUE(data::writePoint(14, 6, numbered(6)));
    EXPECT_EQ(QFileInfo(file(14)).size(), 6 * kRecordLength);
    EXPECT_EQ(plat::recordCount(file(14), kRecordLength), 6);
    for (const int gap : {4, 5}) {
        // The gap records read as empty strings, not blanks; SavedOnlyOnceSynced checks that a gap
        // is stored as zero bytes.
        for (const QString &text : data::readPoint(14, gap).text)
            EXPECT_EQ(text, QString()) << gap;
    }
    EXPECT_EQ(data::readPoint(14, 6)[Field::Indications].trimmed(), QStringLiteral("10-6"));
    EXPECT_EQ(data::readPoint(14, 3)[Field::Number].trimmed(), QStringLiteral("0-3"));
}

TEST_F(PointFiles, WriteIntoMissingDataFolderIsReported)
{
    ASSERT_TRUE(QDir(drive_.root()).rmdir(QStringLiteral("torvela_demo")));
    EXPECT_FALSE(data::writePoint(1, 1, numbered(1)));
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().startsWith(QStringLiteral("データフォルダーが見つかりません")));
    // A failed save does not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(drive_.path(QStringLiteral("torvela_demo"))));
}

TEST_F(PointFiles, SaveKeepsTheFilesPermissionsAndLeavesNothingBeside)
{
    writeFixture(11, 3);
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file(11), mode));
    ASSERT_TRUE(data::writePoint(11, 2, numbered(7)));
    // 0x7077 keeps Qt's owner, group and other bits and drops the user bits, which reflect the
    // running user.
    EXPECT_EQ(QFile::permissions(file(11)) & 0x7077, mode);
    // The data folder holds only the point file after the save, so no temporary file is left
    // behind.
    EXPECT_EQ(QDir(QFileInfo(file(11)).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("足少陽胆経.rnd")});
}

TEST_F(PointFiles, SaveThroughALinkWritesTheFileItLinksTo)
{
    writeFixture(11, 2);
    const QString real = drive_.path(QStringLiteral("elsewhere.rnd"));
    // Moves the real file elsewhere and puts a symbolic link at the file's path.
    ASSERT_TRUE(QFile::rename(file(11), real));
    ASSERT_TRUE(QFile::link(real, file(11)));
    ASSERT_TRUE(data::writePoint(11, 2, numbered(9)));
    // The path is still a link after the save, and the new record reads through it.
    EXPECT_TRUE(QFileInfo(file(11)).isSymLink());
    EXPECT_EQ(data::readPoint(11, 2)[Field::Name].trimmed(), QStringLiteral("1-9"));
}

// A save goes through its steps; a step that fails leaves the old file as it
// was and gives one message naming the file and the reason.
using plat::WriteStep;
struct SaveCase {
    const char *name;
    // The errno the fault hook returns for a step; steps not listed return 0 and go on.
    std::map<WriteStep, int> faults;
    QList<WriteStep> steps; // the steps that run, in order
    // What writePoint must return.
    bool saved;
    // Text the error message must end with, inside the brackets.
    const char *reason;
};

class SaveSteps : public PointFiles, public ::testing::WithParamInterface<SaveCase>
{
protected:
    // Clears the hook so that later tests save without faults.
    void TearDown() override
    {
        plat::setWriteFaultForTesting({});
        PointFiles::TearDown();
    }
};

TEST_P(SaveSteps, SavedOnlyOnceSynced)
{
    const SaveCase &c = GetParam();
    writeFixture(11, 4);
    const QByteArray before = contents(11);
    QList<WriteStep> ran;
    // Logs every step the writer reaches and fails only the steps listed in the case.
    plat::setWriteFaultForTesting([&](WriteStep step) {
        ran.append(step);
        const auto fault = c.faults.find(step);
        return fault == c.faults.end() ? 0 : fault->second;
    });

    // Point 6 of a 4-record file: a successful save adds gap record 5 and record 6.
    EXPECT_EQ(data::writePoint(11, 6, numbered(6)), c.saved);

    EXPECT_EQ(ran, c.steps);
    const QByteArray after = contents(11);
    if (c.saved) {
        ASSERT_EQ(after.size(), 6 * kRecordLength);
        EXPECT_EQ(after.left(before.size()), before);
        // The gap record is stored as zero bytes.
        EXPECT_EQ(after.mid(4 * kRecordLength, kRecordLength), QByteArray(kRecordLength, '\0'));
        EXPECT_EQ(after.mid(5 * kRecordLength), numbered(6).toBytes());
        EXPECT_TRUE(testsupport::errors().isEmpty());
    } else {
        // A failed save leaves the file exactly as it was.
        EXPECT_EQ(after, before);
        ASSERT_EQ(testsupport::errors().size(), 1);
        const QString expected = QStringLiteral("足少陽胆経.rnd に保存できませんでした（%1）").arg(QString::fromUtf8(c.reason));
        EXPECT_TRUE(testsupport::errors().first().endsWith(expected)) << qPrintable(testsupport::errors().first());
    }
    // Holds for success and failure alike.
    EXPECT_EQ(QDir(QFileInfo(file(11)).absolutePath()).entryList(QDir::Files).size(), 1) << "no file left beside";
}

// The temporary-file path: each failing case in it stops after its failed step, which
// kWhole.mid(0, n) gives.
const QList<WriteStep> kWhole = {WriteStep::Open, WriteStep::CreateTemp, WriteStep::WriteTemp, WriteStep::SyncTemp,
                                 WriteStep::Rename, WriteStep::SyncFolder};
// Taken when creating the temporary file fails with EACCES or EROFS, as in the cases below. ENOSPC
// at the same step ends the save instead.
const QList<WriteStep> kInPlace = {WriteStep::Open, WriteStep::CreateTemp, WriteStep::WriteInPlace,
                                   WriteStep::SyncInPlace};

INSTANTIATE_TEST_SUITE_P(
    , SaveSteps,
    ::testing::Values(
        SaveCase{"WholeFileReplaced", {}, kWhole, true, ""},
        SaveCase{"FileNotWritable", {{WriteStep::Open, EACCES}}, {WriteStep::Open}, false, "アクセスが拒否されました"},
        SaveCase{"DiskFull", {{WriteStep::CreateTemp, ENOSPC}}, kWhole.mid(0, 2), false, "ディスクの空き領域が足りません"},
        SaveCase{"WriteFails", {{WriteStep::WriteTemp, EIO}}, kWhole.mid(0, 3), false, "ディスクの読み書きでエラーが起きました"},
        SaveCase{"SyncFails", {{WriteStep::SyncTemp, EIO}}, kWhole.mid(0, 4), false, "ディスクの読み書きでエラーが起きました"},
        SaveCase{"RenameFails", {{WriteStep::Rename, EBUSY}}, kWhole.mid(0, 5), false, "ファイルが使用中です"},
        SaveCase{"FolderReadOnlyWritesInPlace", {{WriteStep::CreateTemp, EACCES}}, kInPlace, true, ""},
        SaveCase{"InPlaceWriteFails", {{WriteStep::CreateTemp, EROFS}, {WriteStep::WriteInPlace, ENOSPC}},
                 kInPlace.mid(0, 3), false, "ディスクの空き領域が足りません"},
        SaveCase{"InPlaceSyncFails", {{WriteStep::CreateTemp, EACCES}, {WriteStep::SyncInPlace, EIO}}, kInPlace,
                 false, "ディスクの読み書きでエラーが起きました"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PointFiles, SaveOverAFolderOfThatNameNamesTheFile)
{
    ASSERT_TRUE(QDir().mkdir(file(1)));
    // A folder with the file's name makes the save fail. The message names the file, and the
    // folder is left in place.
    EXPECT_FALSE(data::writePoint(1, 1, numbered(1)));
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("手太陰肺経.rnd に保存できませんでした（同じ名前のフォルダーがあります）")));
    EXPECT_TRUE(QFileInfo(file(1)).isDir());
}

} // namespace
