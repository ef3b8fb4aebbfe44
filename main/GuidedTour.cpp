#include "main/Form1.h"

#include "main/ProgramState.h"
#include "platform/FormRegistry.h"

// "スタート": a tour that drives the main window by itself, one step a
// second, pointing at what it is about to press with red hints.
namespace {

enum class Act {
    Choose,     // a meridian's name into Combo1, then the meridian switch
    Press,      // a button, list or picture clicked as the user would
    Show,       // a control shown
    Hide,       // a control hidden
    Write,      // text into a list box (its Change only)
    Page,       // the current point's page
    MapTop,     // the big map's Top (twips)
    LoadHidden, // a window loaded (when not loaded) and hidden
    Close,      // a window closed (created first when never named)
    Select,     // the tour's point
    End,        // the tour stops and can be started again
};

struct StepRow {
    int step;
    Act act;
    const char *target = "";
    const char *text = "";
    double value = 0;
};

// Lung point 7 as the tour selects it: its enlarged and WHO maps, scrolled
// to -4440, the first marker placed and the others as they are.
const SelectionRow kTourPoint = {
    1, 7, {-4440, {MarkerCell::at(141, 705), MarkerCell::leave(), MarkerCell::leave()}}, "#103", "#104"};

constexpr StepRow kTour[] = {
    {2, Act::Choose, "手太陰肺経"},
    {5, Act::LoadHidden, "Form2"},
    {5, Act::Show, "Label30"},
    {6, Act::Press, "Command16"},
    {11, Act::Hide, "Label30"},
    {11, Act::Show, "Label39"},
    {12, Act::Press, "Picture2"},
    {12, Act::Hide, "Label39"},
    {14, Act::Close, "Form4"},
    {14, Act::Show, "Label33"},
    {15, Act::Choose, "足少陽胆経"},
    {18, Act::Hide, "Label33"},
    {18, Act::Show, "Label35"},
    {19, Act::Press, "Command18"},
    {19, Act::Hide, "Label35"},
    {21, Act::Show, "Label34"},
    {23, Act::Press, "Command19"},
    {23, Act::Hide, "Label34"},
    {24, Act::Show, "Label36"},
    {26, Act::Press, "Command20"},
    {26, Act::Hide, "Label36"},
    {26, Act::Press, "Command41"},
    {43, Act::Press, "Command42"},
    {48, Act::Press, "Command27"},
    {49, Act::Write, "Combo16", "任脈"},
    {49, Act::Press, "Combo16"},
    {49, Act::Page},
    {51, Act::Press, "Command19"},
    {53, Act::Press, "Command41"},
    {53, Act::MapTop, "", "", -4440},
    {63, Act::Press, "Command42"},
    {64, Act::Press, "Command26"},
    {64, Act::Choose, "手太陰肺経"},
    {66, Act::Select},
    {67, Act::Show, "Label41"},
    {70, Act::Press, "Picture9"},
    {70, Act::Hide, "Label41"},
    {70, Act::Show, "Label38"},
    {71, Act::Press, "Command40"},
    {73, Act::Close, "Form10000"},
    {77, Act::Show, "Command36"},
    {78, Act::Hide, "Label38"},
    {78, Act::End},
};

void press(QObject *control)
{
    if (auto *b = qobject_cast<plat::CommandButton *>(control))
        b->click();
    else if (auto *c = qobject_cast<plat::ComboBox *>(control))
        c->click();
    else if (auto *p = qobject_cast<plat::PictureBox *>(control))
        emit p->clicked();
}

} // namespace

void Form1::Command36_Click()
{
    timer(QStringLiteral("Timer3"))->setEnabled(true);
    button(QStringLiteral("Command36"))->hide();
}

void Form1::Timer3_Timer()
{
    ProgramState &p = program();
    ++p.tour_step;
    const int step = p.tour_step;
    plat::FormRegistry &windows = plat::FormRegistry::instance();
    for (const StepRow &row : kTour) {
        if (row.step != step)
            continue;
        const QString target = QString::fromUtf8(row.target);
        switch (row.act) {
        case Act::Choose:
            chooseMeridian(target);
            break;
        case Act::Press:
            press(anyControl(target));
            break;
        case Act::Show:
        case Act::Hide:
            setVisible({target}, row.act == Act::Show);
            break;
        case Act::Write:
            combo(target)->setText(QString::fromUtf8(row.text));
            break;
        case Act::Page:
            SHUJI_SARCE();
            break;
        case Act::MapTop:
            setMapTop(row.value);
            break;
        case Act::LoadHidden:
            if (plat::Form *form = windows.byName(target))
                form->hideForm();
            break;
        case Act::Close:
            if (plat::Form *form = windows.byName(target))
                form->closeForm();
            break;
        case Act::Select:
            SelectPoint(kTourPoint, SelectVariant::KanaRow);
            break;
        case Act::End:
            // "スタート" comes back here too: pressed at step 77 it would
            // otherwise stay hidden for good.
            timer(QStringLiteral("Timer3"))->setEnabled(false);
            p.tour_step = 0;
            button(QStringLiteral("Command36"))->show();
            break;
        }
    }
}
