#pragma once

#include "platform/Form.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

// What the secondary windows share: their frames and the main window's
// current meridian as its list boxes name it.
namespace windows {

// Window flags of a fixed single border with a close box only, and of a
// tool window (small caption, close box, no taskbar entry).
inline constexpr Qt::WindowFlags kFixedFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags kToolFrame =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The type faces of the windows' designs.
inline constexpr const char *kPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char *kUiGothic = "MS UI Gothic";

// Puts the window's client area at its design place on the screen (twips).
void placeAt(plat::Form &form, double leftTwips, double topTwips);
// Keeps the window at the size it loaded with.
void fixSize(plat::Form &form);
// A fixed window's first steps on load: its caption, its size kept, its place.
void settle(plat::Form &form, const QString &caption, double leftTwips, double topTwips);

// Connects each named button's Click to its handler.
template <class F>
void connectButtons(F &form,
                    std::initializer_list<std::pair<const char *, void (std::type_identity_t<F>::*)()>> buttons)
{
    for (const auto &[name, handler] : buttons)
        QObject::connect(form.button(QString::fromUtf8(name)), &plat::CommandButton::clicked, &form, handler);
}

// The meridian the main window names: the vessel list box's "督脈" or
// "任脈" first, else the meridian list box's text among the twelve names.
std::optional<int> namedMeridian();

// A picture file under the program folder, or "#n" a resource, into a box;
// a missing one is reported and empties the box.
void showPicture(plat::PictureBox *box, const QString &source);

// The window's back colour (&H00BBGGRR&).
void setBackColor(plat::Form &form, long backColor);

// The window's own picture, drawn unscaled from the client area's top left
// on the window's back colour; the source is kept for tests.
void setFormPicture(plat::Form &form, const QString &source, long backColor = 0x00FFFFFF);
void setFormPicture(plat::Form &form, const QImage &image, const QString &source, long backColor = 0x00FFFFFF);
QString formPicture(const plat::Form &form);

// A clock's fixed hand: the design row's line at width 2.
void fixedHand(plat::Line *hand, const plat::Design &row);

// Shows a window by name, when it is registered.
plat::Form *showByName(const char *formName);

} // namespace windows
