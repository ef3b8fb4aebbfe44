/*
 * Fills a window's record panel from one point record. fillPanel reads the record once through
 * readPoint, then walks the target table in its order and puts each field into a text box's text
 * or, for a tooltip target, into a control's tooltip. kMainPanel is the main window's table of
 * nine targets.
 */
#include "data/PointPanel.h"

#include "platform/Form.h"

namespace data {

// clang-format off
const std::array<PanelTarget, 9> kMainPanel = {{
    {Field::Number, "Text9"},           {Field::Reading, "Picture9", true},
    {Field::Source, "Text1"},           {Field::KeyPointClass, "Text2"},
    {Field::Location, "Text3"},         {Field::Crossings, "Text6"},
    {Field::Anatomy, "Text4"},          {Field::LocatingMethod, "Text5"},
    {Field::Indications, "Text7"},
}};
// clang-format on

namespace {

// A field is padded with blanks; a tooltip shows only its text, and none when empty.
QString withoutTrailingBlanks(QString text)
{
    // Every trailing blank is cut, so an all-blank field becomes empty and leaves no tooltip;
    // leading and inner blanks stay.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

void fillPanel(plat::Form &form, int meridian, int point, std::span<const PanelTarget> targets,
               const ErrorReport &report)
{
    // Read failures go to `report`; a failed read still gives an empty record, so every target is
    // filled with empty text.
    const PointRecord record = readPoint(meridian, point, report);
    for (const PanelTarget &target : targets) {
        const QString name = QString::fromUtf8(target.control);
        if (target.tooltip) {
            // A control that is missing or is not a widget is skipped silently, as is a missing
            // text box below.
            if (auto *widget = qobject_cast<QWidget *>(form.anyControl(name)))
                widget->setToolTip(withoutTrailingBlanks(record[target.field]));
        } else if (plat::TextBox *box = form.textBox(name)) {
            box->setText(record[target.field]);
        }
    }
}

} // namespace data
