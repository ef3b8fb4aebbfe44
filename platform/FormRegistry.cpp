/*
 * Keeps one window per name in a single registry: byName returns the registered window or builds
 * one from its stored factory, adopt registers a window before running its initialize, and
 * execProgram deletes every window once the event loop has ended.
 */
#include "platform/FormRegistry.h"

#include <QCoreApplication>

namespace plat {

FormRegistry &FormRegistry::instance()
{
    static FormRegistry registry;
    return registry;
}

Form *FormRegistry::adopt(Form *form)
{
    // Registered before its initialisation, so code run from there can name it.
    forms_.insert(form->formName(), form);
    form->initialize();
    return form;
}

Form *FormRegistry::byName(const QString &name)
{
    if (Form *existing = find(name))
        return existing;
    const auto factory = factories_.value(name);
    return factory ? adopt(factory()) : nullptr;
}

void FormRegistry::registerFactory(const QString &name, std::function<Form *()> factory)
{
    factories_.insert(name, std::move(factory));
}

void FormRegistry::reset()
{
    // Copied and cleared before any delete, so the loop walks a copy that a destructor cannot
    // change through the registry.
    const auto forms = forms_;
    forms_.clear();
    for (Form *form : forms)
        delete form;
}

int execProgram()
{
    const int code = QCoreApplication::exec();
    FormRegistry::instance().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

} // namespace plat
