#include "windows/Registration.h"

#include "data/Form301.h"
#include "data/Form302.h"
#include "platform/FormRegistry.h"
#include "windows/Form11.h"
#include "windows/Form303.h"

namespace {

template <class T> void registerForm()
{
    plat::FormRegistry::instance().registerFactory(QString::fromUtf8(T::kName), [] { return new T(); });
}

} // namespace

void registerWindowForms()
{
    registerForm<Form11>();
    registerForm<Form301>();
    registerForm<Form302>();
    registerForm<Form303>();
}
