/*
 * Helpers the secondary windows share: placing and freezing forms in twips, finding the meridian
 * named in the main window's lists, loading design pictures into boxes and form backgrounds,
 * drawing fixed clock hands and showing a form by its registry name. Colours come in as long BGR
 * values and are turned into Qt colours by plat::bgr.
 */
#include "windows/WindowSupport.h"

#include "data/MeridianTable.h"
#include "main/Form1.h"
#include "platform/FormRegistry.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPalette>

namespace windows {

void placeAt(plat::Form &form, double leftTwips, double topTwips)
{
    form.move(plat::twipsToPixels(leftTwips), plat::twipsToPixels(topTwips));
}

void fixSize(plat::Form &form)
{
    // Freezes the current size, so call it only once the form has its final size; settle does this
    // before placing the form.
    form.setFixedSize(form.size());
}

void settle(plat::Form &form, const QString &caption, double leftTwips, double topTwips)
{
    form.setCaption(caption);
    fixSize(form);
    placeAt(form, leftTwips, topTwips);
}

std::optional<int> namedMeridian()
{
    Form1 &main = plat::forms<Form1>();
    // The vessel list Combo16 wins over the meridian list Combo1; the result is empty when neither
    // text names one.
    if (const auto vessel = data::vesselOfListText(main.combo(QStringLiteral("Combo16"))->text()))
        return vessel;
    return data::meridianOfListText(main.combo(QStringLiteral("Combo1"))->text());
}

void showPicture(plat::PictureBox *box, const QString &source)
{
    if (!box)
        return;
    box->setPicture(plat::loadDesignPicture(source));
    box->setPictureSource(source);
}

void setBackColor(plat::Form &form, long backColor)
{
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, plat::bgr(backColor));
    form.setPalette(palette);
    form.setAutoFillBackground(true);
}

void setFormPicture(plat::Form &form, const QString &source, long backColor)
{
    setFormPicture(form, plat::loadDesignPicture(source), source, backColor);
}

void setFormPicture(plat::Form &form, const QImage &image, const QString &source, long backColor)
{
    // The form-sized background is filled with the colour first, so any area the image does not
    // cover shows backColor. The image is drawn unscaled at the top-left.
    QImage back(form.size(), QImage::Format_RGB32);
    back.fill(plat::bgr(backColor));
    {
        QPainter painter(&back);
        painter.drawImage(0, 0, image);
    }
    QPalette palette = form.palette();
    palette.setBrush(QPalette::Window, QBrush(back));
    form.setPalette(palette);
    form.setAutoFillBackground(true);
    // Stored as a property so that formPicture can read it back; a form never given a picture
    // yields an empty string.
    form.setProperty("formPicture", source);
}

QString formPicture(const plat::Form &form)
{
    return form.property("formPicture").toString();
}

void fixedHand(plat::Line *hand, const plat::Design &row)
{
    hand->setBorderWidth(2);
    hand->setPoints(row.left, row.top, row.width, row.height); // room for the wider pen
}

plat::Form *showByName(const char *formName)
{
    plat::Form *form = plat::FormRegistry::instance().byName(QString::fromUtf8(formName));
    if (form)
        form->showForm();
    return form;
}

} // namespace windows
