#include "companions/caldrix/Form1.h"
#include "companions/caldrix/ScreenGuide.h"
#include "test_main_fixture.h"

// The guide's areas against the main window itself, loaded as at start.
// The guide is made on its own here: its Form1 is not the main window's.
using GuidePlaces = MainWindowTest;

namespace {

// What a control shows: a button's or list's text, "[picture]" for a picture box.
QString shows(QObject *control)
{
    if (auto *b = qobject_cast<plat::CommandButton *>(control))
        return b->text();
    if (auto *c = qobject_cast<plat::ComboBox *>(control))
        return c->text();
    if (qobject_cast<plat::PictureBox *>(control))
        return QStringLiteral("[picture]");
    return QStringLiteral("[other]");
}

struct PlaceCase {
    const char *image;
    QStringList shown; // what the covered controls show, as the guide's description names them
};

const PlaceCase kPlaceCases[] = {
    {"Image1", {"", "▲", "▼", "", "zoom", "経脈拡大", "WHO"}},
    {"Image2", {"骨度", "要穴一覧", "奇経八脈"}},
    {"Image3", {"自動", "設定", "按時配穴"}},
    {"Image4", {"caldrix", "購入申込", "経穴情報", "End"}},
    {"Image5", {"[picture]", "スタート"}},
    {"Image6", {"経絡名", "十二経", "任督", "流注全体", "流注", "経穴情報"}},
    {"Image7", {"流注", "病証", "[picture]", "[picture]", "[picture]", "[picture]", "▲", "▼", "▲", "▼"}},
};

std::string sorted(QStringList list)
{
    list.sort();
    return list.join(QLatin1Char('|')).toStdString();
}

} // namespace

TEST_F(GuidePlaces, EveryAreaCoversExactlyItsControlsAsTheMainWindowShowsThem)
{
    f().ensureLoaded();
    ASSERT_EQ(f().size(), QSize(qRound(caldrix::kMainWidth / 15), qRound(caldrix::kMainHeight / 15)));
    EXPECT_EQ(QSize(qRound(f().width() * caldrix::kScreenScale), qRound(f().height() * caldrix::kScreenScale)),
              QSize(caldrix::kScreenWidth, caldrix::kScreenHeight));
    caldrix::Form1 guide;
    for (const PlaceCase &c : kPlaceCases) {
        SCOPED_TRACE(c.image);
        const caldrix::GuideArea *area = caldrix::guideArea(QString::fromUtf8(c.image));
        ASSERT_NE(area, nullptr);
        QStringList shown;
        QRect covered;
        for (const QString &name : caldrix::coveredControls(*area)) {
            SCOPED_TRACE(name.toStdString());
            auto *control = qobject_cast<QWidget *>(f().anyControl(name));
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->isVisibleTo(&f()));
            shown.append(shows(control));
            const QRect live(control->mapTo(&f(), QPoint(0, 0)), control->size());
            const QRectF place = caldrix::startPlace(name);
            const QRectF expected(place.topLeft() / 15, place.size() / 15);
            EXPECT_LE((QRectF(live).topLeft() - expected.topLeft()).manhattanLength(), 2);
            EXPECT_LE(std::abs(live.width() - expected.width()) + std::abs(live.height() - expected.height()), 2);
            covered |= live;
        }
        EXPECT_EQ(sorted(shown), sorted(c.shown));
        // The click area on the guide's picture is the covered rectangle at three quarters.
        const QRect onGuide = guide.picture(QString::fromUtf8(c.image))->geometry();
        EXPECT_NEAR(onGuide.left(), covered.left() * caldrix::kScreenScale, 1.5);
        EXPECT_NEAR(onGuide.top(), covered.top() * caldrix::kScreenScale, 1.5);
        EXPECT_NEAR(onGuide.width(), covered.width() * caldrix::kScreenScale, 1.5);
        EXPECT_NEAR(onGuide.height(), covered.height() * caldrix::kScreenScale, 1.5);
    }
}
