#include "windows/Registration.h"

#include "data/Form301.h"
#include "data/Form302.h"
#include "platform/FormRegistry.h"
#include "windows/Form11.h"
#include "windows/Form13.h"
#include "windows/Form14.h"
#include "windows/Form19.h"
#include "windows/Form2.h"
#include "windows/Form200.h"
#include "windows/Form303.h"
#include "windows/Form4.h"

void registerWindowForms()
{
    plat::FormRegistry &registry = plat::FormRegistry::instance();
    registry.registerType<Form11>();
    registry.registerType<Form301>();
    registry.registerType<Form302>();
    registry.registerType<Form303>();
    registry.registerType<Form14>();
    registry.registerType<Form2>();
    registry.registerType<Form13>();
    registry.registerType<Form4>();
    registry.registerType<Form200>();
    registry.registerType<Form19>();
}
