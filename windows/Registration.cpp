#include "windows/Registration.h"

#include "data/Form301.h"
#include "data/Form302.h"
#include "platform/FormRegistry.h"
#include "windows/Form11.h"
#include "windows/Form303.h"

void registerWindowForms()
{
    plat::FormRegistry &registry = plat::FormRegistry::instance();
    registry.registerType<Form11>();
    registry.registerType<Form301>();
    registry.registerType<Form302>();
    registry.registerType<Form303>();
}
