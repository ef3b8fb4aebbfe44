#include "platform/Form.h"

#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace plat {

Form::Form(const QString &formName, QWidget *parent) : QWidget(parent)
{
    setObjectName(formName);
    // The window kit's default face for Japanese windows.
    setFont(designFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    // A window whose design gives no size must not grow to its control surface.
    resize(640, 480);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() = default;

QObject *Form::anyControl(const QString &name)
{
    ensureLoaded();
    return controls_.value(name);
}

void Form::ensureLoaded()
{
    if (loaded_)
        return;
    // Marked loaded before the handler runs, so the handler's own uses of
    // controls do not load the window a second time.
    loaded_ = true;
    buildControls();
    connectEvents();
    if (widthTwips_ > 0) {
        const QSize size(twipsToPixels(widthTwips_), twipsToPixels(heightTwips_));
        resize(size);
        if (QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    }
    onLoad();
    emit loadedChanged(true);
}

void Form::showForm()
{
    ensureLoaded();
    show();
    raise();
    activateWindow();
}

void Form::hideForm()
{
    ensureLoaded();
    hide();
}

void Form::closeForm()
{
    if (!loaded_) {
        hide();
        return;
    }
    closing_ = true;
    hide();
    loaded_ = false;
    // The event that closes a window often comes from one of its own controls
    // (a click that closes its window), so the controls are deleted at the
    // next turn of the event loop. Until then they are cut off: no handler
    // runs, no timer ticks, and the web views (with any preparation under
    // way) go at once.
    const auto controls = std::exchange(controls_, {});
    for (const QPointer<QObject> &control : controls) {
        if (!control)
            continue;
        disconnect(control, nullptr, this, nullptr);
        if (auto *timer = qobject_cast<Timer *>(control))
            timer->setEnabled(false);
        else if (auto *web = qobject_cast<WebBrowser *>(control))
            delete web;
    }
    if (QWidget *old = surface_.data()) {
        for (Timer *timer : old->findChildren<Timer *>())
            timer->setEnabled(false);
        // Out of the window at once, so a search by name finds the new controls only.
        old->hide();
        old->setEnabled(false);
        old->setParent(nullptr);
        old->deleteLater();
        surface_.clear();
    }
    closing_ = false;
    emit loadedChanged(false);
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!closing_)
        closeForm();
    event->accept();
}

void Form::setFormSize(double widthTwips, double heightTwips)
{
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void Form::addControl(const QString &name, QObject *control)
{
    control->setObjectName(name);
    controls_.insert(name, control);
}

void Form::buildControls()
{
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setGeometry(0, 0, 4000, 4000);
    surface_->show();
    for (const Design &row : design()) {
        QWidget *parent = surface_;
        if (row.parent && *row.parent) {
            if (auto *w = qobject_cast<QWidget *>(controls_.value(QString::fromUtf8(row.parent))))
                parent = w;
        }
        addControl(QString::fromUtf8(row.name), makeControl(row, parent));
    }
    buildExtra();
    putLabelsBehind(surface_);
}

// The window kit draws labels, image areas, shapes and lines on their
// container's surface, below every box, button, list or picture box. A label
// that the design puts above such a control moves under it, together with
// the drawn controls below the label, so those keep their order with it.
void Form::putLabelsBehind(QWidget *container)
{
    const auto drawnOnSurface = [](QWidget *widget) {
        if (qobject_cast<Label *>(widget) || qobject_cast<Shape *>(widget) || qobject_cast<Line *>(widget))
            return true;
        auto *picture = qobject_cast<PictureBox *>(widget);
        return picture && picture->isTransparent();
    };
    QWidget *lowestWindowed = nullptr;
    QList<QWidget *> drawnAbove; // drawn controls above lowestWindowed, not yet moved
    const QObjectList children = container->children(); // bottom to top; restacking reorders the live list
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        putLabelsBehind(widget);
        if (!drawnOnSurface(widget)) {
            if (!lowestWindowed)
                lowestWindowed = widget;
            continue;
        }
        if (!lowestWindowed)
            continue;
        drawnAbove.append(widget);
        if (qobject_cast<Label *>(widget)) {
            for (QWidget *drawn : std::as_const(drawnAbove))
                drawn->stackUnder(lowestWindowed);
            drawnAbove.clear();
        }
    }
}

QObject *Form::makeControl(const Design &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case Kind::Timer: {
        auto *timer = new Timer(surface_);
        timer->setInterval(row.interval);
        timer->setEnabled(row.enabled);
        return timer;
    }
    case Kind::Button: {
        auto *b = new CommandButton(parent);
        b->setText(caption);
        b->setPlace(row.left, row.top, row.width, row.height);
        if (row.backColor >= 0)
            b->setBackColor(row.backColor);
        widget = b;
        break;
    }
    case Kind::Label: {
        auto *l = new Label(parent);
        l->setText(caption);
        l->setPlace(row.left, row.top, row.width, row.height);
        if (row.foreColor >= 0)
            l->setForeColor(row.foreColor);
        widget = l;
        break;
    }
    case Kind::Picture:
    case Kind::Image: {
        auto *p = new PictureBox(parent);
        p->setPlace(row.left, row.top, row.width, row.height);
        p->setTransparent(row.kind == Kind::Image);
        if (row.backColor >= 0)
            p->setBackColor(row.backColor);
        widget = p;
        break;
    }
    case Kind::Text:
    case Kind::TextMulti: {
        auto *t = new TextBox(row.kind == Kind::TextMulti, parent);
        t->setText(caption);
        t->setPlace(row.left, row.top, row.width, row.height);
        widget = t;
        break;
    }
    case Kind::Combo: {
        auto *c = new ComboBox(parent);
        const QString items = QString::fromUtf8(row.items);
        if (!items.isEmpty())
            c->addItems(items.split(QLatin1Char('|')));
        c->lineEdit()->setText(caption);
        c->setPlace(row.left, row.top, row.width, row.height);
        widget = c;
        break;
    }
    case Kind::Circle:
    case Kind::Rect: {
        auto *s = new Shape(row.kind == Kind::Circle ? Shape::Circle : Shape::Rectangle, parent);
        s->setPlace(row.left, row.top, row.width, row.height);
        if (row.backColor >= 0)
            s->setFillColor(row.backColor);
        widget = s;
        break;
    }
    case Kind::Line: {
        auto *l = new Line(parent);
        l->setPoints(row.left, row.top, row.width, row.height);
        if (row.foreColor >= 0)
            l->setColor(row.foreColor);
        widget = l;
        break;
    }
    case Kind::Frame: {
        auto *f = new Frame(parent);
        f->setCaption(caption);
        f->setPlace(row.left, row.top, row.width, row.height);
        widget = f;
        break;
    }
    case Kind::HScroll: {
        auto *s = new HScrollBar(parent);
        s->setPlace(row.left, row.top, row.width, row.height);
        widget = s;
        break;
    }
    case Kind::Web: {
        auto *w = new WebBrowser(parent);
        w->setPlace(row.left, row.top, row.width, row.height);
        widget = w;
        break;
    }
    }
    if (row.font && *row.font) {
        widget->setFont(designFont(QString::fromUtf8(row.font), row.fontSize, row.bold, row.italic));
    } else if (row.bold || row.italic) {
        // The window's face, with the row's style.
        QFont font = widget->font();
        font.setBold(row.bold);
        font.setItalic(row.italic);
        widget->setFont(font);
    }
    if (row.tooltip && *row.tooltip)
        widget->setToolTip(QString::fromUtf8(row.tooltip));
    if (row.picture && *row.picture) {
        const QImage image = loadDesignPicture(QString::fromUtf8(row.picture));
        if (auto *p = qobject_cast<PictureBox *>(widget))
            p->setPicture(image);
        else if (auto *b = qobject_cast<CommandButton *>(widget))
            b->setPicture(image);
    }
    widget->setVisible(row.visible);
    return widget;
}

} // namespace plat
