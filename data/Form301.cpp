/*
 * Edits the point records of one meridian's file at a time. The window keeps three values across
 * closes: mpos is the record shown, mrecnum is the paging limit and editor_meridian is the
 * meridian chosen. readRecord fills the field boxes and notes shownMeridian_, showPage loads the
 * page for editor_meridian and mpos, and refillGrid reloads the hidden grid. Before a save writes
 * the record back at mpos, it checks that the list text names exactly the meridian the boxes were
 * read from.
 */
#include "data/Form301.h"

#include "data/Form301Dialogs.h"
#include "data/Form302.h"
#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "data/PrepareWebView.h"
#include "platform/Errors.h"
#include "platform/FormRegistry.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <cmath>

namespace {

using data::Field;

// The editor's field boxes, in the order a read fills them and "新規" empties them.
struct FieldBox {
    Field field;
    const char *box;
};
// clang-format off
constexpr FieldBox kFieldBoxes[] = {
    {Field::Number, "Text1"},          {Field::Name, "Text2"},       {Field::Reading, "Text13"},
    {Field::Source, "Text3"},          {Field::NameOrigin, "Text4"}, {Field::KeyPointClass, "Text5"},
    {Field::Location, "Text6"},        {Field::Crossings, "Text7"},  {Field::Anatomy, "Text8"},
    {Field::LocatingMethod, "Text9"},  {Field::Indications, "Text14"},
};
// clang-format on

QString boxOf(Field field)
{
    // Maps a field to its editor box name; a field missing from kFieldBoxes gives an empty name.
    for (const FieldBox &row : kFieldBoxes) {
        if (row.field == field)
            return QString::fromUtf8(row.box);
    }
    return {};
}

constexpr int kLungMeridian = 1;
// The lung meridian's record count, used as the paging limit that every load starts with.
constexpr int kStartRecordCount = 11;

const char *const kLastRecordMessage = "最終のレコードが表示されています";
const char *const kFirstRecordMessage = "先頭のレコードが表示されています";
const char *const kNoMeridianMessage = "「%1」は経絡名の一覧にないため、保存しませんでした。一覧から経絡を選んでください。";
const char *const kOtherMeridianMessage =
    "表示中のレコードは「%1」のものです。「%2」には保存しませんでした。経絡は一覧から選んでください。";
const char *const kUnencodableMessage =
    "外字は入力できません。保存できない文字は「?」に置き換えて保存しました。";

} // namespace

// A negative row count gives an empty grid; each row starts as a default record.
void RecordGrid::reset(int rows) { rows_ = QList<data::PointRecord>(qMax(rows, 0)); }

void RecordGrid::setRow(int row, const data::PointRecord &record)
{
    if (row >= 0 && row < rows_.size())
        rows_[row] = record;
}

QString RecordGrid::cell(int row, int column) const
{
    // Out-of-range rows or columns give an empty string. A column picks its field through
    // kFieldLayout, so column 0 holds whatever field that layout lists first.
    if (row < 0 || row >= rows_.size() || column < 0 || column >= data::kFieldCount)
        return {};
    return rows_[row][data::kFieldLayout[size_t(column)].field];
}

Form301::Form301() : plat::Form(QString::fromUtf8(kName))
{
    setFormSize(9180, 11100);
    // Gives a title bar with only a close button, without minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

RecordGrid *Form301::grid() { return control<RecordGrid>(QStringLiteral("MSFlexGrid1")); }

std::optional<int> Form301::meridianOfText(const QString &text)
{
    for (int n = 1; n <= data::kMeridianCount; ++n) {
        if (data::fullName(n) == text)
            return n;
    }
    return std::nullopt;
}

void Form301::initialize()
{
    // Touching the view loads the window first.
    plat::WebView &view = web(QStringLiteral("WebBrowser1"))->view();
    data::PrepareWebView(view, true, [this] {
        web(QStringLiteral("WebBrowser1"))->view().setZoomPercent(data::kStartZoomPercent);
        showPage();
    });
    // Marks the view as prepared so that later loads set the zoom and page themselves; the first
    // page comes from the callback above.
    initialized_ = true;
}

void Form301::buildExtra()
{
    setFixedSize(size());
    // The meridian number is blue (&H00FF0000&).
    textBox(QStringLiteral("Text16"))->setStyleSheet(QStringLiteral("QLineEdit { color: #0000ff; }"));
    // Registered under the flex grid's name so that grid() can find it; the design table gives it
    // no place.
    addControl(QStringLiteral("MSFlexGrid1"), new RecordGrid(surface()));
}

void Form301::onLoad()
{
    setCaption(QStringLiteral("経穴情報入力 DEMO V500"));
    const QString lungFile = plat::paths::drivePath(data::pointFile(kLungMeridian));
    // The record count is the file size divided by the record length, rounded to the nearest whole
    // number. An empty or missing file gives 0, and then no record is read.
    mrecnum = qint32(std::nearbyint(double(QFileInfo(lungFile).size()) / data::kRecordLength));
    if (mrecnum >= 1) {
        mpos = 1;
        readRecord(kLungMeridian, mpos);
    } else {
        mpos = 0;
    }
    shownMeridian_ = kLungMeridian;
    // The grid receives every record the file holds, but paging is then limited to
    // kStartRecordCount and restarts at record 1.
    refillGrid(kLungMeridian, mrecnum);
    mrecnum = kStartRecordCount;
    mpos = 1;
    // Every load shows the lung meridian; its number and page go with it,
    // also when an earlier opening had another meridian chosen.
    editor_meridian = kLungMeridian;
    textBox(QStringLiteral("Text16"))->setText(QString::number(kLungMeridian));
    // Before initialize has run, the prepare callback sets the zoom and page instead.
    if (initialized_) {
        web(QStringLiteral("WebBrowser1"))->view().setZoomPercent(data::kStartZoomPercent);
        showPage();
    }
}

void Form301::connectEvents()
{
    // Wires the click of the button with the given design name to a handler.
    auto onClick = [this](const char *name, auto handler) {
        connect(button(QString::fromUtf8(name)), &QPushButton::clicked, this, handler);
    };
    connect(combo(QStringLiteral("Combo1")), &plat::ComboBox::clicked, this, &Form301::chooseMeridian);
    onClick("cmdfirst", [this] { goTo(1); });
    onClick("cmdprevious", [this] {
        // At the first record, BACK only beeps and shows a message; mpos stays where it is.
        if (mpos <= 1) {
            editor::messageBox(this, QString::fromUtf8(kFirstRecordMessage), true);
            return;
        }
        goTo(mpos - 1);
    });
    onClick("cmdnext", [this] {
        // At the end, NEXT likewise stops at mrecnum with a beep and a message.
        if (mpos >= mrecnum) {
            editor::messageBox(this, QString::fromUtf8(kLastRecordMessage), true);
            return;
        }
        goTo(mpos + 1);
    });
    onClick("cmdlast", [this] { goTo(mrecnum); });
    onClick("cmdupdate", [this] { save(); });
    onClick("cmdadd", [this] { clearBoxes(); });
    onClick("Command5", [this] { editPageFile(); });
    onClick("Command3", [] { plat::forms<Form302>().showForm(); });
    onClick("Command4", [] {
        if (plat::Form *glossary = plat::FormRegistry::instance().byName(QStringLiteral("Form303")))
            glossary->showForm();
    });
    onClick("Command1", [this] { closeEditor(); });
}

void Form301::chooseMeridian()
{
    // Combo1 lists the fourteen meridians in table order, so index 0 is meridian 1. An index of -1
    // gives meridian(0), which is null, so nothing changes.
    const int n = combo(QStringLiteral("Combo1"))->listIndex() + 1;
    const data::Meridian *row = data::meridian(n);
    if (!row)
        return;
    textBox(QStringLiteral("Text16"))->setText(QString::number(n));
    // Paging now runs up to this meridian's record count from the table.
    mrecnum = row->recordCount;
    editor_meridian = qint16(n);
    mpos = 1;
    readRecord(n, mpos);
    showPage();
    refillGrid(n, mrecnum);
    mpos = 1;
}

void Form301::goTo(int record)
{
    // From the meridian picked, whatever has been typed into the list's
    // text: the record, the count and the page then belong together.
    mpos = qint16(record);
    readRecord(editor_meridian, mpos);
    showPage();
}

void Form301::save()
{
    // mpos is restored after the reload below, so the editor stays on the saved record.
    const qint16 remembered = mpos;
    data::PointRecord record;
    for (const FieldBox &row : kFieldBoxes)
        record[row.field] = textBox(QString::fromUtf8(row.box))->text();

    // A save goes only into the file the shown record was read from.
    const QString listText = combo(QStringLiteral("Combo1"))->text();
    const auto meridian = meridianOfText(listText);
    if (!meridian) {
        editor::messageBox(this, QString::fromUtf8(kNoMeridianMessage).arg(plat::quotedTyping(listText)));
        return;
    }
    if (*meridian != shownMeridian_) {
        editor::messageBox(
            this,
            QString::fromUtf8(kOtherMeridianMessage).arg(data::fullName(shownMeridian_), plat::quotedTyping(listText)));
        return;
    }
    // The encoded bytes are thrown away; encoding here only finds out whether some character
    // cannot be stored, so a warning can follow the write.
    bool lossy = false;
    record.toBytes(&lossy);
    // If the write fails, the method stops here, with no reload of the boxes or the grid and no
    // warning.
    if (!data::writePoint(*meridian, mpos, record))
        return;
    readRecord(*meridian, mpos);
    refillGrid(*meridian, mrecnum);
    mpos = remembered;
    if (lossy)
        editor::messageBox(this, QString::fromUtf8(kUnencodableMessage));
}

void Form301::clearBoxes()
{
    for (const FieldBox &row : kFieldBoxes)
        textBox(QString::fromUtf8(row.box))->setText(QString());
}

void Form301::editPageFile()
{
    const QString path = editor::choosePageFile(this);
    if (path.isEmpty())
        return;
    editor::openInTextEditor(path);
}

void Form301::closeEditor()
{
    closeForm();
    plat::FormRegistry::instance().close<Form302>();
    // Closing the glossary that was never opened creates it first.
    if (plat::Form *glossary = plat::FormRegistry::instance().byName(QStringLiteral("Form303")))
        glossary->closeForm();
}

void Form301::readRecord(int meridian, int record)
{
    // Set first, because save compares the list text against this meridian.
    shownMeridian_ = meridian;
    // Each field that is read goes into its box, in the editor's panel order.
    data::findrecord(meridian, record, data::kEditorPanelOrder,
                     [this](Field field, const QString &text) { textBox(boxOf(field))->setText(text); });
}

void Form301::showPage() { data::SHUJI_SARCE(editor_meridian, mpos, web(QStringLiteral("WebBrowser1"))->view()); }

void Form301::refillGrid(int meridian, int rows)
{
    RecordGrid *table = grid();
    table->reset(rows);
    // Grid row r holds record r + 1, since records are numbered from 1.
    for (int r = 0; r < rows; ++r)
        table->setRow(r, data::readPoint(meridian, r + 1));
}
