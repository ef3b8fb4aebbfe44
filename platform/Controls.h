#pragma once

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

// The control kinds the windows are built from. Each keeps its place in
// twips (as the design gives it) and converts to pixels when it moves.
namespace plat {

// Place and size in twips, shared by every control (left, top, widthTwips,
// heightTwips; QWidget's own width() and height() stay pixels).
class Placed
{
public:
    virtual ~Placed() = default;
    double left() const { return left_; }
    double top() const { return top_; }
    double widthTwips() const { return width_; }
    double heightTwips() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void moveTo(double left, double top);
    void setPlace(double left, double top, double width, double height);

protected:
    explicit Placed(QWidget *self) : self_(self) {}
    void applyPlace();

private:
    QWidget *self_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class CommandButton : public QPushButton, public Placed
{
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent = nullptr);
    void setBackColor(long bgr); // graphical buttons show it
    long backColor() const { return backColor_; }
    // A standard (not graphical) button keeps its own look whatever colour is set.
    void setGraphical(bool on);
    void setPicture(const QImage &image);
    void click() { emit clicked(); } // runs the Click handler as code does

protected:
    // The caption wraps and shrinks to fit, as the substituted fonts run
    // wider than the ones the design was drawn with.
    void paintEvent(QPaintEvent *event) override;

private:
    long backColor_ = -1;
    bool graphical_ = true;
};

// The window kit's Click: the left button pressed on a control and released
// over it. A drag off the control before the release clicks nothing, and
// the second press of a double click is no new click.
class ClickTracker
{
public:
    void press(const QMouseEvent *event);
    bool release(const QMouseEvent *event, const QWidget *control); // true: a click
    void doubleClick() { armed_ = false; }

private:
    bool armed_ = false;
};

class Label : public QLabel, public Placed
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    void setForeColor(long bgr);
    long foreColor() const { return foreColor_; }
    void setCaption(const QString &text) { setText(text); }
    QString caption() const { return text(); }
signals:
    void clicked(); // on the release over the label, as a button's

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override; // shrinks the text to fit

private:
    long foreColor_ = 0;
    ClickTracker click_;
};

// The largest font, down to a limit, at which `text` wrapped into `box` fits.
QFont fittedFont(const QFont &font, const QString &text, const QRect &box, int flags);

// A picture box, or an image control when `transparent` is set (a click
// area with no background). The picture is drawn at the top-left corner.
class PictureBox : public QWidget, public Placed
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const QImage &image); // a null image empties the box
    const QImage &picture() const { return picture_; }
    void setBackColor(long bgr);
    void setTransparent(bool on);
    bool isTransparent() const { return transparent_; }
    void setAutoSize(bool on) { autoSize_ = on; } // box takes the picture's size
    // The name of the file or resource last shown, for tests and the zoom window.
    QString pictureSource() const { return source_; }
    void setPictureSource(const QString &source) { source_ = source; }
    // Paints `image` scaled into `target` (pixels) on a drawing that stays
    // over the picture; the drawing has the box's size, so the box keeps its
    // place and size whatever is painted.
    void paintPicture(const QImage &image, const QRect &target);
    const QImage &drawing() const { return drawing_; }
signals:
    void clicked(); // on the release over the box, as a button's
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    QImage drawing_;
    QString source_;
    QColor back_ = Qt::white;
    bool transparent_ = false;
    bool autoSize_ = false;
    ClickTracker click_;
};

// A text box: single line or multi-line with a vertical scroll bar.
class TextBox : public QWidget, public Placed
{
    Q_OBJECT
public:
    explicit TextBox(bool multiLine, QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);
    bool isMultiLine() const { return plain_ != nullptr; }
    void setReadOnly(bool on);
signals:
    void changed();

private:
    QLineEdit *line_ = nullptr;
    QPlainTextEdit *plain_ = nullptr;
    QString blankTail_; // trailing blanks of the text set, not laid out
    bool settingText_ = false;
};

// A list box with a text field. Change fires whenever code or typing writes
// the text (even with the same text); Click fires when the user picks an item.
// Adding items to an empty list chooses none: the text stays as it was.
class ComboBox : public QComboBox, public Placed
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text); // raises change() synchronously
    int listIndex() const { return currentIndex(); }
    void pickItem(int index);          // as the user picking it: text, then click()
    void click() { emit clicked(); }   // runs the Click handler as code does
    void showPopup() override;
signals:
    void changed();
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showStart();
    bool quiet_ = false;
    bool enterTyped_ = false;
    bool filling_ = false; // items going into an empty list
    QString textBeforeFill_;
};

// A filled circle or a rectangle; markers are placed in pixels of their parent.
class Shape : public QWidget, public Placed
{
    Q_OBJECT
public:
    enum Kind { Rectangle, Circle };
    explicit Shape(Kind kind, QWidget *parent = nullptr);
    void setFillColor(long bgr);
    // Places the top-left corner in pixels of the parent picture (halves allowed).
    void placePixels(double left, double top);
    double pixelLeft() const { return pixLeft_; }
    double pixelTop() const { return pixTop_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
    QColor fill_ = Qt::green;
    double pixLeft_ = 0, pixTop_ = 0;
};

class Line : public QWidget
{
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr);
    void setPoints(double x1, double y1, double x2, double y2); // twips
    void setColor(long bgr);
    void setBorderWidth(int px) { width_ = px; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF a_, b_;
    QColor color_ = Qt::black;
    int width_ = 1;
};

class Frame : public QFrame, public Placed
{
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr);
    void setCaption(const QString &caption);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

class HScrollBar : public QScrollBar, public Placed
{
    Q_OBJECT
public:
    explicit HScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override; // arrows step as in the window kit
};

// A timer as the window kit has it: interval in milliseconds and enabled;
// an interval of 0 never fires, even while enabled.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    void fire() { emit timeout(); } // one tick, as tests and code drive it
signals:
    void timeout();

private:
    void apply();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace plat
