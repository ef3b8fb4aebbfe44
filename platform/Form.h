#pragma once

#include "platform/Controls.h"
#include "platform/Design.h"
#include "platform/WebBrowser.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

// A window of the program. The object (and its variables) lives from its
// first naming to the end of the program; its controls exist only while it
// is loaded. Any use of a control loads the window, hidden.
namespace plat {

class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(const QString &formName, QWidget *parent = nullptr);
    ~Form() override;

    QString formName() const { return objectName(); }
    bool isLoaded() const { return loaded_; }

    // Loads (controls from design, then the load handler) when not loaded.
    void ensureLoaded();
    // Loads if needed and makes the window visible.
    void showForm();
    void hideForm();
    // Frees the controls and hides the window; the object and its variables stay.
    void closeForm();

    // Every control reached by name; touching one loads the window.
    template <class T> T *control(const QString &name)
    {
        ensureLoaded();
        return qobject_cast<T *>(controls_.value(name));
    }
    QObject *anyControl(const QString &name);
    CommandButton *button(const QString &name) { return control<CommandButton>(name); }
    Label *label(const QString &name) { return control<Label>(name); }
    PictureBox *picture(const QString &name) { return control<PictureBox>(name); }
    TextBox *textBox(const QString &name) { return control<TextBox>(name); }
    ComboBox *combo(const QString &name) { return control<ComboBox>(name); }
    Shape *shape(const QString &name) { return control<Shape>(name); }
    Line *line(const QString &name) { return control<Line>(name); }
    Timer *timer(const QString &name) { return control<Timer>(name); }
    WebBrowser *web(const QString &name) { return control<WebBrowser>(name); }
    Frame *frame(const QString &name) { return control<Frame>(name); }

    // Size in twips; the window is centred on the screen each time it loads.
    void setFormSize(double widthTwips, double heightTwips);
    void setCaption(const QString &caption) { setWindowTitle(caption); }

signals:
    void loadedChanged(bool loaded);

protected:
    friend class FormRegistry;
    // One-time initialisation, run once when the window is first named.
    virtual void initialize() {}
    // The window's design; controls are built from it at every load.
    virtual DesignTable design() const { return {}; }
    // Extra controls that a table cannot describe, made after the design.
    virtual void buildExtra() {}
    // The load handler.
    virtual void onLoad() {}
    // Connects the controls' events to the handlers, after every build.
    virtual void connectEvents() {}

    // The close box closes the window as closeForm() does.
    void closeEvent(QCloseEvent *event) override;

    // Adds a control made by code (buildExtra) under its name.
    void addControl(const QString &name, QObject *control);
    QWidget *surface() const { return surface_; }

private:
    void buildControls();
    static void putLabelsBehind(QWidget *container);
    QObject *makeControl(const Design &row, QWidget *parent);

    bool loaded_ = false;
    bool closing_ = false;
    QPointer<QWidget> surface_;
    QHash<QString, QPointer<QObject>> controls_;
    double widthTwips_ = 0, heightTwips_ = 0;
};

} // namespace plat
