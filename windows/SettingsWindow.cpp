/*
 * Runs both settings windows from a SettingsLayout. The constructor sets the frame and size, and
 * onLoad styles the form, prepares the speed bar and gives it the focus. connectEvents links the
 * Tab chain, ties the bar to its Text1 readout and routes every design button to press. press
 * finds the button's row, looking in the window's own rows before the shared ones, and run carries
 * out the row's action.
 */
#include "windows/SettingsWindow.h"

#include "main/Form1.h"
#include "main/Form500.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "platform/SettingsStore.h"
#include "windows/WindowSupport.h"

#include <QSignalBlocker>

namespace windows {
namespace {

using A = SettingAction;

// clang-format off
const SettingRow kShared[] = {
 {"Command4", A::Layout, "form", "1"},
 {"Command5", A::Layout, "form", "2"},
 {"Command24", A::Folder, "c:\\torvela_demo\\新旧字体\\", ""},
 // Point-text size and font.
 {"Command6", A::Setting, "font_size", "0"}, {"Command7", A::Setting, "font_size", "1"},
 {"Command8", A::Setting, "font_size", "2"}, {"Command9", A::Setting, "font_size", "3"},
 {"Command14", A::Setting, "font_size", "4"},
 {"Command10", A::Setting, "font_type", "1"}, {"Command11", A::Setting, "font_type", "2"},
 {"Command12", A::Setting, "font_type", "3"}, {"Command13", A::Setting, "font_type", "4"},
 // The main window's indications box.
 {"Command18", A::Setting, "font_size7", "0"}, {"Command17", A::Setting, "font_size7", "1"},
 {"Command16", A::Setting, "font_size7", "2"},
 {"Command22", A::Setting, "font_type7", "1"}, {"Command21", A::Setting, "font_type7", "2"},
 {"Command20", A::Setting, "font_type7", "3"}, {"Command19", A::Setting, "font_type7", "4"},
};
// clang-format on

constexpr int kSpeedMaximum = 3000;
// Form6's bar starts at its minimum of 100, while Form5's, with a minimum of 10, starts 90 above
// it.
constexpr int kSpeedStart = 100;

} // namespace

std::span<const SettingRow> sharedSettingRows()
{
    return kShared;
}

// layout is kept by reference, so it must outlive the window; both callers pass namespace-scope
// constants.
SettingsWindow::SettingsWindow(const char *name, const SettingsLayout &layout)
    : plat::Form(QString::fromUtf8(name)), layout_(layout)
{
    setWindowFlags(kFixedFrame);
    setFormSize(layout.width, layout.height);
}

void SettingsWindow::onLoad()
{
    setCaption(QString::fromUtf8(layout_.caption));
    // fixSize freezes whatever size the form has now, so it relies on the constructor's
    // setFormSize having run first.
    fixSize(*this);
    placeAt(*this, layout_.left, layout_.top);
    setBackColor(*this, layout_.backColor);
    // Both attributes are cleared and autofill is set so that the palette's white Window colour
    // paints behind the two notes.
    for (const char *note : {"Label11", "Label12"}) {
        plat::Label *white = label(QString::fromUtf8(note));
        white->setAttribute(Qt::WA_TranslucentBackground, false);
        white->setAttribute(Qt::WA_NoSystemBackground, false);
        white->setAutoFillBackground(true);
        QPalette p = white->palette();
        p.setColor(QPalette::Window, Qt::white);
        white->setPalette(p);
    }
    {
        // The design's bar, without a Change: the readout keeps its design text.
        plat::HScrollBar *bar = control<plat::HScrollBar>(QStringLiteral("HScroll1"));
        const QSignalBlocker quiet(bar);
        bar->setRange(layout_.speedMinimum, kSpeedMaximum);
        bar->setSingleStep(1);
        // A click in the trough moves the bar by 100, and an arrow moves it by 1.
        bar->setPageStep(100);
        bar->setValue(kSpeedStart);
    }
    // The loop walks the whole design, so it includes the font buttons that withFontRows appended.
    for (const plat::Design &row : layout_.design) {
        if (row.kind == plat::Kind::Button)
            button(QString::fromUtf8(row.name))->setAutoDefault(true); // Enter presses a focused button
    }
    // Focusing the bar last in onLoad makes it the control that has the focus when the window
    // opens.
    control<plat::HScrollBar>(QStringLiteral("HScroll1"))->setFocusPolicy(Qt::StrongFocus);
    control<plat::HScrollBar>(QStringLiteral("HScroll1"))->setFocus();
}

void SettingsWindow::connectEvents()
{
    // A text box takes the focus in its own field.
    auto focusTarget = [this](const char *name) -> QWidget * {
        auto *w = qobject_cast<QWidget *>(anyControl(QString::fromUtf8(name)));
        if (w && w->focusPolicy() == Qt::NoFocus) {
            for (QWidget *child : w->findChildren<QWidget *>()) {
                if (child->focusPolicy() != Qt::NoFocus)
                    return child;
            }
        }
        return w;
    };
    // previous takes next even when next is null, so a name that yields no widget leaves the
    // controls on either side of it unlinked.
    QWidget *previous = nullptr;
    for (const char *name : layout_.tabOrder) {
        QWidget *next = focusTarget(name);
        if (previous && next)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
    connect(control<plat::HScrollBar>(QStringLiteral("HScroll1")), &QScrollBar::valueChanged, this,
            &SettingsWindow::HScroll1_Change);
    for (const plat::Design &row : layout_.design) {
        if (row.kind != plat::Kind::Button)
            continue;
        const QString name = QString::fromUtf8(row.name);
        // name is captured by value, so each lambda keeps its own button's name.
        connect(button(name), &plat::CommandButton::clicked, this, [this, name] { press(name); });
    }
}

void SettingsWindow::HScroll1_Change()
{
    textBox(QStringLiteral("Text1"))
        ->setText(QString::number(control<plat::HScrollBar>(QStringLiteral("HScroll1"))->value()));
}

void SettingsWindow::press(const QString &control)
{
    // Own rows are searched first, so a name in both lists would take the window's row. A name
    // found in neither list does nothing.
    for (const auto rows : {layout_.rows, sharedSettingRows()}) {
        for (const SettingRow &row : rows) {
            if (control == QLatin1String(row.control)) {
                run(row);
                return;
            }
        }
    }
}

void SettingsWindow::run(const SettingRow &row)
{
    const QString target = QString::fromUtf8(row.target);
    const QString value = QString::fromUtf8(row.value);
    switch (row.action) {
    case A::Speed:
        // value is the row's index, 0 in Form5 and 1 in Form6. toInt gives 0 for text that is not
        // a number.
        program().auto_interval[value.toInt()] = control<plat::HScrollBar>(QStringLiteral("HScroll1"))->value();
        closeForm();
        break;
    case A::Layout:
        // In this order: save, close the main window, replay the opening, close this window.
        plat::settings::set(target, value);
        // Saving comes before Form500 is shown, so the new "form" value is already stored when it
        // opens.
        plat::forms<Form1>().closeForm();
        plat::forms<Form500>().showForm();
        closeForm();
        break;
    case A::Setting:
        // The window stays open, so several settings can be saved in turn.
        plat::settings::set(target, value);
        break;
    case A::Folder:
        plat::openFolder(plat::paths::drivePath(target));
        break;
    case A::Program:
        plat::startProgram(target, {});
        break;
    }
}

} // namespace windows
