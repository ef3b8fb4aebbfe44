#include "main/Form1.h"

#include "platform/FormRegistry.h"
#include "platform/ProgramStart.h"
#include "platform/Twips.h"

#include <cmath>

// The buttons that open other windows, start the companion programs or
// show the map doubled: one row per action, run in order for the button.
namespace {

enum class Launch {
    Program, // starts a program beside this one, without arguments
    Window,  // loads (when not loaded) and shows a window by name
    Zoom,    // the map doubled in the zoom window
};

struct LauncherRow {
    const char *control;
    Launch kind;
    const char *target;
    int whenPs = 0; // 0 always, else only with this kind of map shown
};

constexpr LauncherRow kLaunchers[] = {
    {"Command13", Launch::Program, "fennick.exe"},
    {"Command47", Launch::Program, "brenmoor.EXE"},
    {"Command33", Launch::Program, "caldrix.EXE"},
    {"Command14", Launch::Window, "Form1300"},
    {"Command32", Launch::Window, "Form13"},
    {"Command35", Launch::Window, "Form11"},
    {"Command35", Launch::Window, "Form301"}, // the editor ends on top
    {"Command43", Launch::Window, "Form6", 1},
    {"Command43", Launch::Window, "Form5", 2},
    {"Command44", Launch::Zoom, "Form200"},
    {"Command45", Launch::Window, "Form8"},
    {"Command25", Launch::Window, "Form14"},
    {"Command40", Launch::Window, "Form3"},
    {"Command46", Launch::Window, "Form2"},
};

// The zoom window's picture stands this far left (twips); its Top is the
// map's Top scaled by the kind of map shown.
constexpr double kZoomLeft = -3300;
constexpr double kZoomTopFlow = 3.7;
constexpr double kZoomTopPoint = 2.6;

} // namespace

void Form1::connectLaunchers()
{
    QStringList connected;
    for (const LauncherRow &row : kLaunchers) {
        const QString name = QString::fromUtf8(row.control);
        if (connected.contains(name))
            continue;
        connected.append(name);
        connect(button(name), &QPushButton::clicked, this, [this, name] { launch(name); });
    }
}

void Form1::launch(const QString &control)
{
    for (const LauncherRow &row : kLaunchers) {
        if (control != QLatin1String(row.control) || (row.whenPs && row.whenPs != ps))
            continue;
        const QString target = QString::fromUtf8(row.target);
        switch (row.kind) {
        case Launch::Program:
            plat::startProgram(target, {}); // reports a program that cannot start
            break;
        case Launch::Window:
            if (plat::Form *form = plat::FormRegistry::instance().byName(target))
                form->showForm();
            break;
        case Launch::Zoom:
            zoom();
            break;
        }
    }
}

void Form1::zoom()
{
    plat::PictureBox *work = picture(QStringLiteral("Picture200"));
    work->setAutoSize(true);
    work->setPicture(picture(QStringLiteral("Picture1"))->picture());
    work->hide();
    plat::Form *window = plat::FormRegistry::instance().byName(QStringLiteral("Form200"));
    plat::PictureBox *view = window ? window->picture(QStringLiteral("Picture2")) : nullptr;
    if (!view)
        return;
    view->setAutoSize(true);
    window->showForm();
    PaintZoom(*view);
    view->setLeft(kZoomLeft);
    // The Top is a single-precision property, as the map's scroll is.
    if (ps == 1)
        view->setTop(static_cast<float>(mapTop() * kZoomTopFlow));
    else if (ps == 2)
        view->setTop(static_cast<float>(mapTop() * kZoomTopPoint));
}

void Form1::PaintZoom(plat::PictureBox &target)
{
    const plat::PictureBox *work = picture(QStringLiteral("Picture200"));
    if (work->picture().isNull())
        return; // no map to paint
    const int width = int(std::lround(2 * work->widthTwips() / plat::kTwipsPerPixel));
    const int height = int(std::lround(2 * work->heightTwips() / plat::kTwipsPerPixel));
    target.paintPicture(work->picture(), QRect(0, 0, width, height));
}
