#include "search/Registration.h"

#include "platform/FormRegistry.h"
#include "search/Form1000.h"
#include "search/Form19.h"
#include "search/Form3.h"
#include "search/Form7.h"

namespace {

template <class T> void registerForm()
{
    plat::FormRegistry::instance().registerFactory(QString::fromUtf8(T::kName), [] { return new T(); });
}

} // namespace

void registerSearchForms()
{
    registerForm<Form3>();
    registerForm<Form7>();
    registerForm<Form1000>();
    registerForm<Form19>();
}
