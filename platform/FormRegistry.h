#pragma once

#include "platform/Form.h"

#include <QHash>
#include <functional>

// Every window exists at most once and is reached by its name. Naming a
// window creates it and runs its one-time initialisation.
namespace plat {

class FormRegistry
{
public:
    static FormRegistry &instance();

    // The window of type T (T::kName), created on first use.
    template <class T> T &get()
    {
        if (Form *existing = find(QString::fromUtf8(T::kName)))
            return *static_cast<T *>(existing);
        return *static_cast<T *>(adopt(new T()));
    }

    // A window by name: an existing one, or one made by its registered factory.
    Form *byName(const QString &name);
    void registerFactory(const QString &name, std::function<Form *()> factory);
    // Makes the window type T known by its name (T::kName).
    template <class T> void registerType()
    {
        registerFactory(QString::fromUtf8(T::kName), [] { return new T(); });
    }

    bool exists(const QString &name) const { return forms_.contains(name); }
    Form *find(const QString &name) const { return forms_.value(name); }

    // Closing a window that was never created creates it first.
    template <class T> void close() { get<T>().closeForm(); }

    // Deletes every window (tests start each case afresh).
    void reset();

private:
    Form *adopt(Form *form);
    QHash<QString, Form *> forms_;
    QHash<QString, std::function<Form *()>> factories_;
};

// Runs the program's event loop. When it ends, every window goes before the
// application object does, so web pages and their views are gone before the
// web engine releases its profile.
int execProgram();

// Shorthand: forms<Form1>() is the one main window.
template <class T> T &forms() { return FormRegistry::instance().get<T>(); }

} // namespace plat
