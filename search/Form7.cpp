/*
 * Runs the kana search window. search() hands the typed text to runSearch, which calls back into
 * the SearchSteps overrides here, and these act on the main window. Direct rows select a point;
 * shared readings fill up to three candidate pictures and store their points in shown_. A click on
 * a picture then selects the stored point and closes the window. onLoad clears shown_, so
 * candidates from an earlier load cannot be picked.
 */
#include "search/Form7.h"

#include "data/MeridianTable.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"

using plat::Design;
using plat::Kind;

namespace {

// clang-format off
const Design kDesign[] = {
    {.kind = Kind::Button,  .name = "Command1", .left = 120,  .top = 750, .width = 1700, .height = 660, .caption = "検索",
     .font = "ＭＳ ゴシック", .fontSize = 14.25, .backColor = 0xC0FFFF},
    {.kind = Kind::Text,    .name = "Text1",    .left = 75,   .top = 60,  .width = 2895, .height = 585,
     .font = "ＭＳ Ｐゴシック", .fontSize = 24},
    {.kind = Kind::Button,  .name = "Command5", .left = 1950, .top = 750, .width = 1000, .height = 660, .caption = "end",
     .font = "ＭＳ ゴシック", .fontSize = 14.25, .backColor = 0xFFC0C0},
    {.kind = Kind::Picture, .name = "Picture2", .left = 3240, .top = 120, .width = 1380, .height = 495},
    {.kind = Kind::Picture, .name = "Picture1", .left = 3240, .top = 720, .width = 1380, .height = 495},
    {.kind = Kind::Picture, .name = "Picture3", .left = 4920, .top = 120, .width = 1380, .height = 495},
};
// clang-format on

constexpr double kWidth = 3105, kHeight = 1545;
// Applied by move at every load, converted to pixels.
constexpr double kLeft = 8550, kTop = 825; // client area on the screen

QString pictureName(int k)
{
    return QStringLiteral("Picture%1").arg(k);
}

} // namespace

Form7::Form7() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFormSize(kWidth, kHeight);
}

plat::DesignTable Form7::design() const
{
    return kDesign;
}

void Form7::onLoad()
{
    setCaption(QStringLiteral("検索（ひらがなで入力）"));
    shown_ = {};
    // Each load returns to the 3105-twip width, which shows the text box and buttons only.
    // offerCandidates widens the window to 5040 twips, showing the pictures at left 3240, or to
    // 6570 twips, which also shows Picture3 at 4920.
    setWidthTwips(kWidth);
    move(plat::twipsToPixels(kLeft), plat::twipsToPixels(kTop));
    show();
    textBox(QStringLiteral("Text1"))->setFocus();
}

void Form7::connectEvents()
{
    // Command1 comes before Text1 in the tab chain.
    QWidget::setTabOrder(button(QStringLiteral("Command1")), textBox(QStringLiteral("Text1")));
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, &Form7::search);
    connect(button(QStringLiteral("Command5")), &plat::CommandButton::clicked, this, &Form7::closeForm);
    // k is captured by value, so each picture reports its own number from 1 to 3.
    for (int k = 1; k <= 3; ++k)
        connect(picture(pictureName(k)), &plat::PictureBox::clicked, this, [this, k] { pickCandidate(k); });
}

double Form7::widthInTwips() const
{
    return plat::pixelsToTwips(width());
}

void Form7::setWidthTwips(double twips)
{
    setFixedSize(plat::twipsToPixels(twips), plat::twipsToPixels(kHeight));
}

void Form7::search()
{
    search::runSearch(textBox(QStringLiteral("Text1"))->text(), *this);
}

void Form7::hideMarkers()
{
    Form1 &main = plat::forms<Form1>();
    for (const char *name : {"Shape1", "Shape3", "Shape4"})
        main.shape(QString::fromUtf8(name))->setVisible(false);
}

void Form7::selectPoint(const SelectionRow &row)
{
    SelectPoint(row, SelectVariant::KanaRow, PlaceholderKind::File);
}

void Form7::offerCandidates(const search::ReadingRow &row)
{
    // With count 2, Picture1 and Picture2 get points 0 and 1 and the width becomes 5040; with
    // count 3, Picture3 is filled as well and the width becomes 6570.
    for (int k = 0; k < row.count; ++k) {
        const QString name = data::pointPicture(row.points[k].meridian, row.points[k].point);
        plat::PictureBox *box = picture(pictureName(k + 1));
        box->setPicture(plat::loadPictureFile(name));
        box->setPictureSource(name);
        shown_[k] = row.points[k];
    }
    setWidthTwips(search::candidateWidth(row.count));
    SHUJI_SARCE();
}

// The tail of a reading procedure: the list box that names the current
// meridian shows, the other hides.
void Form7::pickerStep(bool withPage)
{
    Form1 &main = plat::forms<Form1>();
    plat::ComboBox *meridians = main.combo(QStringLiteral("Combo1"));
    plat::ComboBox *vessels = main.combo(QStringLiteral("Combo16"));
    const int meridian = program().meridian_no;
    // Meridians up to 12 show Combo1, while 13 and 14 show Combo16 with the vessel's full name;
    // any other number returns before the page request, so withPage has no effect then.
    if (meridian <= 12) {
        meridians->setVisible(true);
        vessels->setVisible(false);
    } else if (meridian == 13 || meridian == 14) {
        meridians->setVisible(false);
        vessels->setVisible(true);
        vessels->setText(data::fullName(meridian));
    } else {
        return;
    }
    if (withPage)
        SHUJI_SARCE();
}

void Form7::pickCandidate(int k)
{
    plat::forms<Form1>().shape(QStringLiteral("Shape1"))->setVisible(false);
    // A picture with no stored point still hides Shape1, runs the picker step and closes the
    // window.
    const std::optional<SelectionRow> point = shown_[k - 1];
    if (point)
        SelectPoint(*point, SelectVariant::Candidate, PlaceholderKind::File);
    pickerStep(false);
    // The chosen point's page as well, so that record and page agree.
    if (point)
        SHUJI_SARCE();
    // The window closes only after the selection and the page are done.
    closeForm();
}

void Form7::SHUJI_SARCE()
{
    plat::forms<Form1>().SHUJI_SARCE();
}
