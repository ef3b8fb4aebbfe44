/*
 * Applies one ScrollRow to a form: scrollPicture moves the named picture box, then moveAreas moves
 * Image1 and Image2, each held at its bound by stepWithin.
 */
#include "windows/ScrollRow.h"

#include "platform/Form.h"
#include "platform/Twips.h"

namespace windows {

void moveAreas(plat::Form &form, const ScrollRow &row)
{
    for (const auto &[name, area] : {std::pair{"Image1", row.image1}, std::pair{"Image2", row.image2}}) {
        if (!area)
            continue;
        plat::PictureBox *box = form.picture(QString::fromUtf8(name));
        // top() is in twips, so it is stepped in pixels and converted back. For example, a top of
        // 100 pixels with step -10 and bound 95 becomes 95, because 90 is below the bound.
        box->setTop(plat::pixelsToTwips(stepWithin(box->top() / plat::kTwipsPerPixel, *area)));
    }
}

void scrollPicture(plat::Form &form, const QString &picture, const ScrollRow &row, double twipsPerUnit)
{
    plat::PictureBox *box = form.picture(picture);
    if (row.image1)
        box->setTop(stepWithin(box->top() / twipsPerUnit, row.picture) * twipsPerUnit);
    else
        box->setLeft(stepWithin(box->left() / twipsPerUnit, row.picture) * twipsPerUnit);
    moveAreas(form, row);
}

} // namespace windows
