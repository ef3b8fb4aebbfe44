#include "platform/Controls.h"

#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <utility>

namespace plat {

void Placed::setLeft(double twips)
{
    left_ = twips;
    applyPlace();
}

void Placed::setTop(double twips)
{
    top_ = twips;
    applyPlace();
}

void Placed::moveTo(double left, double top)
{
    left_ = left;
    top_ = top;
    applyPlace();
}

void Placed::setPlace(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyPlace();
}

void Placed::applyPlace() { self_->setGeometry(twipsRect(left_, top_, width_, height_)); }

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent), Placed(this) {}

void CommandButton::setBackColor(long value)
{
    backColor_ = value;
    // &H80000000& and up name a system colour (&H8000000F& the button face):
    // the button's own look.
    if (!graphical_ || value < 0 || (value & 0x80000000L))
        setStyleSheet(QString());
    else
        setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(bgr(value).name()));
}

void CommandButton::setGraphical(bool on)
{
    graphical_ = on;
    setBackColor(backColor_);
}

void CommandButton::setPicture(const QImage &image)
{
    setIcon(QIcon(QPixmap::fromImage(image)));
    setIconSize(image.size());
}

Label::Label(QWidget *parent) : QLabel(parent), Placed(this)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setForeColor(long value)
{
    foreColor_ = value;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, bgr(value));
    setPalette(p);
}

QFont fittedFont(const QFont &font, const QString &text, const QRect &box, int flags)
{
    QFont f = font;
    const qreal base = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    for (qreal scale = 1.0; scale > 0.55; scale -= 0.05) {
        f.setPointSizeF(base * scale);
        const QRect need = QFontMetrics(f).boundingRect(box, flags, text);
        if (need.width() <= box.width() && need.height() <= box.height())
            break;
    }
    return f;
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!autoFillBackground() && !testAttribute(Qt::WA_TranslucentBackground))
        painter.fillRect(rect(), palette().window());
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QRect box = contentsRect();
    painter.setFont(fittedFont(font(), text(), box, flags));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(box, flags, text());
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    if (!icon().isNull() || text().isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    QPainter painter(this);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    const QRect box = rect().adjusted(3, 2, -3, -2);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    painter.setFont(fittedFont(font(), text(), box, flags));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(box, flags, text());
}

void ClickTracker::press(const QMouseEvent *event)
{
    armed_ = event->button() == Qt::LeftButton;
}

bool ClickTracker::release(const QMouseEvent *event, const QWidget *control)
{
    const bool armed = std::exchange(armed_, false);
    return armed && event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
}

// A label takes its own presses, as in the window kit: none reach its container.
void Label::mousePressEvent(QMouseEvent *event)
{
    click_.press(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (click_.release(event, this))
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent *)
{
    click_.doubleClick();
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), Placed(this) {}

void PictureBox::setPicture(const QImage &image)
{
    picture_ = image;
    if (autoSize_ && !image.isNull())
        setPlace(left(), top(), pixelsToTwips(image.width()), pixelsToTwips(image.height()));
    update();
}

void PictureBox::setBackColor(long value)
{
    back_ = bgr(value);
    update();
}

void PictureBox::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void PictureBox::paintPicture(const QImage &image, const QRect &target)
{
    if (image.isNull())
        return;
    const QSize size(twipsToPixels(widthTwips()), twipsToPixels(heightTwips()));
    if (drawing_.size() != size) {
        QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter(&canvas).drawImage(0, 0, drawing_);
        drawing_ = canvas;
    }
    QPainter(&drawing_).drawImage(target, image);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), back_);
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    if (!drawing_.isNull())
        painter.drawImage(0, 0, drawing_);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    click_.press(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (click_.release(event, this))
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *)
{
    click_.doubleClick();
    emit doubleClicked();
}

namespace {

// A one-line box that keeps its caret where it was when the keyboard brings
// the focus, as the window kit does: Qt would select the whole text and show
// its end, which for a padded record field is nothing but blanks.
class LineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
            return QLineEdit::focusInEvent(event);
        QFocusEvent kept(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&kept);
    }
};

} // namespace

TextBox::TextBox(bool multiLine, QWidget *parent) : QWidget(parent), Placed(this)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (multiLine) {
        plain_ = new QPlainTextEdit(this);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain_->setTabChangesFocus(true); // Tab moves on, as in the window kit
        layout->addWidget(plain_);
        connect(plain_, &QPlainTextEdit::textChanged, this, [this] {
            if (!settingText_)
                blankTail_.clear(); // typed text stands as typed
            emit changed();
        });
    } else {
        line_ = new LineEdit(this);
        layout->addWidget(line_);
        connect(line_, &QLineEdit::textChanged, this, &TextBox::changed);
    }
}

QString TextBox::text() const { return plain_ ? plain_->toPlainText() + blankTail_ : line_->text(); }

void TextBox::setText(const QString &text)
{
    if (!plain_) {
        line_->setText(text);
        line_->setCursorPosition(0); // show the start, not the padding blanks
        return;
    }
    // Record fields carry thousands of padding blanks; laying them out is
    // slow and shows nothing, so they are kept aside and given back by text().
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    settingText_ = true;
    blankTail_ = text.mid(end);
    plain_->setPlainText(text.left(end));
    settingText_ = false;
}

void TextBox::setReadOnly(bool on)
{
    if (plain_)
        plain_->setReadOnly(on);
    else
        line_->setReadOnly(on);
}

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent), Placed(this)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The typed text stays as typed: no completion from the list's items.
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    // Typing in the text field is a Change; picking an item is a Click.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit changed(); });
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::showStart);
    // Filling an empty list leaves its text and chosen item as they were, as
    // in the window kit: Qt would choose the first item and show its text.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        filling_ = count() == 0 && currentIndex() < 0;
        if (filling_)
            textBeforeFill_ = lineEdit()->text();
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (!std::exchange(filling_, false) || currentIndex() < 0)
            return;
        setCurrentIndex(-1);
        lineEdit()->setText(textBeforeFill_);
        showStart();
    });
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (enterTyped_)
            return;
        quiet_ = true;
        lineEdit()->setText(itemText(index));
        showStart();
        quiet_ = false;
        emit clicked();
    });
}

// A text written by code or picked reads from its start, as in the window
// kit; while the user types in the field the caret stays where it is.
void ComboBox::showStart()
{
    if (!lineEdit()->hasFocus())
        lineEdit()->setCursorPosition(0);
}

// The drop-down is at least as wide as its longest item, so that a narrow
// list box shows whole names.
void ComboBox::showPopup()
{
    QAbstractItemView *list = view();
    const int names = list->sizeHintForColumn(0) + 2 * list->frameWidth()
        + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(std::max(width(), names));
    QComboBox::showPopup();
}

QString ComboBox::text() const { return lineEdit()->text(); }

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the text field picks no item, even when the text names one.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && !enterTyped_) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QScopedValueRollback<bool> typing(enterTyped_, true);
            QCoreApplication::sendEvent(watched, event);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

// Leaving the field (another control's focus, a window closing) picks no
// item either, even when the text names one.
void ComboBox::focusOutEvent(QFocusEvent *event)
{
    const QScopedValueRollback<bool> typing(enterTyped_, true);
    QComboBox::focusOutEvent(event);
}

void ComboBox::setText(const QString &text)
{
    quiet_ = true;
    // The list index follows the text: its item, or -1 for any other text.
    setCurrentIndex(findText(text, Qt::MatchExactly));
    lineEdit()->setText(text);
    showStart();
    quiet_ = false;
    emit changed();
}

void ComboBox::pickItem(int index)
{
    if (index < 0 || index >= count())
        return;
    quiet_ = true;
    setCurrentIndex(index);
    lineEdit()->setText(itemText(index));
    showStart();
    quiet_ = false;
    emit clicked();
}

Shape::Shape(Kind kind, QWidget *parent) : QWidget(parent), Placed(this), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(long value)
{
    fill_ = bgr(value);
    update();
}

void Shape::placePixels(double left, double top)
{
    pixLeft_ = left;
    pixTop_ = top;
    setPlace(pixelsToTwips(left), pixelsToTwips(top), widthTwips(), heightTwips());
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    if (kind_ == Circle)
        painter.drawEllipse(rect());
    else
        painter.drawRect(rect());
}

Line::Line(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    const QRect box = twipsRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    setGeometry(box.adjusted(-width_, -width_, width_, width_));
    a_ = QPointF(twipsToPixels(x1) - box.left() + width_, twipsToPixels(y1) - box.top() + width_);
    b_ = QPointF(twipsToPixels(x2) - box.left() + width_, twipsToPixels(y2) - box.top() + width_);
    update();
}

void Line::setColor(long value)
{
    color_ = bgr(value);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(color_, width_));
    painter.drawLine(a_, b_);
}

Frame::Frame(QWidget *parent) : QFrame(parent), Placed(this) { setFrameShape(QFrame::StyledPanel); }

void Frame::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void Frame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    // The caption sits on the top border, on the frame's own background.
    QPainter painter(this);
    const QRect text(6, 0, fontMetrics().horizontalAdvance(caption_), fontMetrics().height());
    painter.fillRect(text.adjusted(-2, 0, 2, 0), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

HScrollBar::HScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent), Placed(this) {}

// A scroll bar inverts its controls so that Up and PageUp step down, as in
// the window kit; Qt inverts Left and Right with them. The kit steps down
// with Left and up with Right.
void HScrollBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        triggerAction(SliderSingleStepAdd);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

Timer::Timer(QObject *parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    apply();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    apply();
}

void Timer::apply()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace plat
