/*
 * Builds and runs the atlas's main window. The constructor fixes its size and base font, and
 * initialize readies WebBrowser1 and its first page. onLoad resets the view state in ProgramState
 * and in Form1's own fields and restyles the controls from the design table, and connectEvents
 * binds each control's click or change to its handler. The helpers below serve the handlers in the
 * other Form1 sources: pictures come from files or, for "#n" sources, from the image provider
 * through a cache, and the map, its click areas and its markers are moved in twips or pixels.
 * Closing this window ends the program.
 */
#include "main/Form1.h"

#include "data/PointPageTable.h"
#include "data/PointPanel.h"
#include "data/PointRecord.h"
#include "data/PrepareWebView.h"
#include "main/MeridianViews.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "points/PointSteps.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

constexpr const char *kCaption = "Torvela ver.6.00 DEMO版";
// Back colour that onLoad puts on Command15, the button of text kind 1, which onLoad also selects;
// Command15 is in kGraphicalButtons, so the colour shows.
constexpr long kHighlight = 0x00C0FFFF;

// Font of the indications box by the settings "font_size7" and "font_type7".
struct SizeRow {
    const char *value;
    double points;
};
// Point sizes for font_size7. The empty row and "1" both give 14 pt, and a stored value outside
// the table, such as "5", matches no row and leaves Text7 at its current size.
constexpr SizeRow kTextSizes[] = {{"", 14}, {"0", 12}, {"1", 14}, {"2", 16}, {"3", 18}, {"4", 22}};
struct FaceRow {
    const char *value;
    const char *face;
};
// Faces for font_type7; "" and "1" give the same face, and each face goes through
// plat::substituteFontFamily before use.
constexpr FaceRow kTextFaces[] = {
    {"", "ＭＳ ゴシック"}, {"1", "ＭＳ ゴシック"}, {"2", "ＭＳ 明朝"}, {"3", "游ゴシック"}, {"4", "游明朝"}};

// A stored setting against a table value: empty matches empty, otherwise
// the two are compared as numbers ("03" is 3).
bool settingIs(const QString &stored, const char *value)
{
    // An empty table value is the default row: it matches only an empty setting, never one made of
    // spaces, which also fails the number test below.
    if (!*value)
        return stored.isEmpty();
    bool ok = false;
    // Surrounding spaces are dropped, so " 2 " matches "2"; a non-number such as "abc" leaves ok
    // false and matches no row.
    const double number = stored.trimmed().toDouble(&ok);
    // Example: a stored "03" gives 3.0, equal to "3" as a number, so applyTextFont picks 18 pt.
    return ok && number == QByteArray(value).toDouble();
}

// The buttons drawn in the graphical style, the only ones that show a back
// colour; on the others ("WHO", the paging buttons) a colour set stays unseen.
const QStringList kGraphicalButtons = {"Command2",  "Command5",  "Command13", "Command15", "Command16", "Command19",
                                       "Command28", "Command31", "Command36", "Command40", "Command41", "Command42",
                                       "Command43", "Command44", "Command45", "Command47"};

} // namespace

Form1::Form1() : plat::Form(QString::fromUtf8(kName))
{
    // Size in twips, the unit the design table uses.
    setFormSize(15240, 11115);
    setFont(plat::designFont(QStringLiteral("ＭＳ Ｐゴシック"), 9)); // controls without a font of their own
}

void Form1::initialize()
{
    // The first use of the web view loads the window; the page comes after
    // the view is ready. The window is usable meanwhile: a page that a
    // selection opened in that time stays.
    plat::WebView &view = web(QStringLiteral("WebBrowser1"))->view();
    data::PrepareWebView(view, true, [&view] {
        // The zoom is set before any navigation, so the start page opens at
        // data::kStartZoomPercent.
        view.setZoomPercent(data::kStartZoomPercent);
        // The start page 01_0.html goes only to a view whose requested URL is still about:blank.
        if (view.requestedUrl() == QUrl(QStringLiteral("about:blank")))
            view.navigate(data::pageUrl(QStringLiteral("01_0.html")));
    });
}

// Puts the view state back to its start values on each load: flow map shown (ps 1), text kind 1,
// the classical-text layout (info_layout 0), and both automatic intervals at 300 ms, which
// Command41_Click reads when a mode is switched on.
void Form1::onLoad()
{
    // A fresh image provider; decodedMaps_ is not emptied here, so maps already decoded stay
    // cached by number across loads.
    img = data::ImgProvider();
    ProgramState &p = program();
    p.pic_type = 2;
    p.auto_interval[0] = p.auto_interval[1] = 300;
    info_layout = 0;
    plat::PictureBox *map = picture(QStringLiteral("Picture1"));
    map->setAutoSize(true);
    map->setPicture(map->picture()); // the start picture gives the map its size
    picture(QStringLiteral("Picture200"))->setAutoSize(true);
    // The design row puts Picture1 at left -4365; each load moves it to 840, 0.
    picture(QStringLiteral("Picture1"))->moveTo(840, 0);
    // Image1 at pixel 0 of the map and Image2 kClickAreaGap pixels below it, turned into twips by
    // setClickAreas.
    setClickAreas(0, kClickAreaGap);
    ps = 1;
    button(QStringLiteral("Command15"))->setBackColor(kHighlight);
    text_kind = 1;
    // Moved from its design place over the map into Combo1's column, 15 twips below Combo1's top.
    combo(QStringLiteral("Combo16"))->moveTo(11295, 135);
    setCaption(QString::fromUtf8(kCaption));
    applyTextFont();
    textBox(QStringLiteral("Text7"))->hide();
    // One pass over the design rows: buttons outside kGraphicalButtons lose the graphical style,
    // and every line gets border width 2.
    for (const plat::Design &row : design()) {
        if (row.kind == plat::Kind::Button && !kGraphicalButtons.contains(QString::fromUtf8(row.name)))
            button(QString::fromUtf8(row.name))->setGraphical(false);
        if (row.kind != plat::Kind::Line)
            continue;
        plat::Line *rule = line(QString::fromUtf8(row.name));
        rule->setBorderWidth(2);
        // Line rows hold the two end points in left, top, width and height, as Line1's 11970, 1290
        // to 13290, 1290 shows.
        rule->setPoints(row.left, row.top, row.width, row.height); // room for the wider pen
    }
    // Combo m+1 gets meridian m's point list, so Combo2 holds meridian 1 and Combo15 meridian 14.
    for (int m = 1; m <= 14; ++m)
        combo(QStringLiteral("Combo%1").arg(m + 1))->addItems(pointListItems(m));
}

// Starts from Text7's current font and tests every row; the values differ as numbers, so at most
// one row sets the size and one the face, and a setting that matches none keeps what Text7 had.
void Form1::applyTextFont()
{
    plat::TextBox *box = textBox(QStringLiteral("Text7"));
    QFont font = box->font();
    const QString size = plat::settings::get(QStringLiteral("font_size7"));
    for (const SizeRow &row : kTextSizes) {
        if (settingIs(size, row.value))
            font.setPointSizeF(row.points);
    }
    const QString face = plat::settings::get(QStringLiteral("font_type7"));
    for (const FaceRow &row : kTextFaces) {
        if (settingIs(face, row.value))
            font.setFamily(plat::substituteFontFamily(QString::fromUtf8(row.face)));
    }
    box->setFont(font);
}

void Form1::connectEvents()
{
    // Looks the control up by name and connects the signal its type offers: a button's clicked, or
    // the clicked signal of the plat combo or picture box. A name of any other type connects
    // nothing, without notice.
    auto onClick = [this](const char *name, void (Form1::*handler)()) {
        QObject *control = anyControl(QString::fromUtf8(name));
        if (auto *b = qobject_cast<plat::CommandButton *>(control))
            connect(b, &QPushButton::clicked, this, handler);
        else if (auto *c = qobject_cast<plat::ComboBox *>(control))
            connect(c, &plat::ComboBox::clicked, this, handler);
        else if (auto *pic = qobject_cast<plat::PictureBox *>(control))
            connect(pic, &plat::PictureBox::clicked, this, handler);
    };
    // Combo1 gets both its change handler and its click handler.
    connect(combo(QStringLiteral("Combo1")), &plat::ComboBox::changed, this, &Form1::Combo1_Change);
    onClick("Combo1", &Form1::Combo1_Click);
    onClick("Combo16", &Form1::Combo16_Click);
    onClick("Command26", &Form1::Command26_Click);
    onClick("Command27", &Form1::Command27_Click);
    onClick("Command20", &Form1::Command20_Click);
    onClick("Command21", &Form1::Command21_Click);
    onClick("Command10", &Form1::Command10_Click);
    onClick("Command11", &Form1::Command11_Click);
    onClick("Command18", &Form1::Command18_Click);
    onClick("Command19", &Form1::Command19_Click);
    onClick("Command15", &Form1::Command15_Click);
    onClick("Command16", &Form1::Command16_Click);
    onClick("Command6", &Form1::Command6_Click);
    onClick("Command7", &Form1::Command7_Click);
    onClick("Command8", &Form1::Command8_Click);
    onClick("Command9", &Form1::Command9_Click);
    // The four classical-text panels share one handler.
    for (const char *panel : {"Picture2", "Picture3", "Picture4", "Picture5"})
        onClick(panel, &Form1::PictureN_Click);
    onClick("Picture9", &Form1::Picture9_Click);
    onClick("Command2", &Form1::Command2_Click);
    onClick("Command3", &Form1::Command3_Click);
    onClick("Command4", &Form1::Command4_Click);
    onClick("Command5", &Form1::Command5_Click);
    onClick("Command28", &Form1::Command28_Click);
    onClick("Command29", &Form1::Command29_Click);
    onClick("Command30", &Form1::Command30_Click);
    onClick("Command31", &Form1::Command31_Click);
    onClick("Image1", &Form1::Image1_Click);
    onClick("Image2", &Form1::Image2_Click);
    // Timer4 is the one timer that the design table enables.
    connect(timer(QStringLiteral("Timer4")), &plat::Timer::timeout, this, &Form1::Timer4_Timer);
    connectLaunchers();
    connectModes();
    onClick("Command1", &Form1::Command1_Click);
    // The point tables.
    onClick("Command22", &Form1::Command22_Click);
    onClick("Command23", &Form1::Command23_Click);
    onClick("Command24", &Form1::Command24_Click);
    // Each list passes its meridian m (1 to 14) and the list index read at click time, not at
    // connect time.
    for (int m = 1; m <= 14; ++m) {
        plat::ComboBox *list = combo(QStringLiteral("Combo%1").arg(m + 1));
        connect(list, &plat::ComboBox::clicked, this, [m, list] { pickFromPointList(m, list->listIndex()); });
    }
}

void Form1::findrecord(int meridian, int point)
{
    // Fills the panel described by data::kMainPanel; unlike keypoints::readIntoPanel, no reporting
    // callback is passed.
    data::fillPanel(*this, meridian, point, data::kMainPanel);
}

void Form1::SHUJI_SARCE()
{
    const ProgramState &p = program();
    // Takes the meridian and point from ProgramState, not from arguments, so callers set those
    // first.
    data::SHUJI_SARCE(p.meridian_no, p.point_no, web(QStringLiteral("WebBrowser1"))->view());
}

void Form1::loadPicture(const QString &control, const QString &source)
{
    plat::PictureBox *box = picture(control);
    // A name with no picture box, or an empty source, leaves the box as it is.
    if (!box || source.isEmpty())
        return;
    box->setPicture(pictureOf(source));
    box->setPictureSource(source);
}

QImage Form1::pictureOf(const QString &source)
{
    // Sources without a leading '#' are file paths.
    if (!source.startsWith(QLatin1Char('#')))
        return plat::loadPictureFile(source);
    // The body maps take long to decode; the last few stay decoded.
    const int number = source.mid(1).toInt();
    // On a hit the cached image is returned by value; QImage shares the data until one copy is
    // written.
    if (const QImage *kept = decodedMaps_.object(number))
        return *kept;
    QImage image = img.GetImage(number);
    // A null image is not cached, so a failed decode is tried again on the next request.
    if (!image.isNull())
        decodedMaps_.insert(number, new QImage(image), int(image.sizeInBytes() >> 20) + 1);
    return image;
}

void Form1::setMarker(const QString &name, const MarkerCell &cell)
{
    plat::Shape *marker = shape(name);
    // Place moves the marker to pixel coordinates on the map and shows it, Hide hides it, and any
    // other state leaves the marker untouched.
    if (cell.state == MarkerCell::Place) {
        marker->placePixels(cell.left, cell.top);
        marker->show();
    } else if (cell.state == MarkerCell::Hide) {
        marker->hide();
    }
}

// In twips, like the design table.
double Form1::mapTop() { return picture(QStringLiteral("Picture1"))->top(); }

void Form1::setMapTop(double twips) { picture(QStringLiteral("Picture1"))->setTop(twips); }

// Returned in pixels: Image1's Top in twips divided by plat::kTwipsPerPixel, the unit
// setClickAreas takes.
double Form1::clickAreaTop() { return picture(QStringLiteral("Image1"))->top() / plat::kTwipsPerPixel; }

void Form1::setClickAreas(double image1Top, double image2Top)
{
    // Pixels in, twips stored; both areas are set on every call.
    picture(QStringLiteral("Image1"))->setTop(image1Top * plat::kTwipsPerPixel);
    picture(QStringLiteral("Image2"))->setTop(image2Top * plat::kTwipsPerPixel);
}

void Form1::setVisible(const QStringList &controls, bool visible)
{
    for (const QString &name : controls) {
        // Unknown names and controls that are not widgets are skipped.
        if (auto *w = qobject_cast<QWidget *>(anyControl(name)))
            w->setVisible(visible);
    }
}

void Form1::Command22_Click() { previousPoint(); }
void Form1::Command23_Click() { nextPoint(); }
void Form1::Command24_Click() { showPointList(); }

// The End button ends the program just as the close box does.
void Form1::Command1_Click() { endProgram(); }

void Form1::closeEvent(QCloseEvent *event)
{
    // Without the main window there is no way back: its close box ends the
    // program. Code that closes it (a layout change) uses closeForm instead.
    plat::Form::closeEvent(event);
    // Runs after the base handler, so the base's close handling comes first; then every window is
    // hidden and the event loop is told to quit.
    endProgram();
}

void endProgram()
{
    // Hidden, not unloaded: no handler of any window runs any more, and the
    // button that asked for the end is still on the stack.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // quit makes the event loop in torvelaMain return once control gets back to it, so the handler
    // that called this still finishes first.
    QCoreApplication::quit();
}
