/*
 * Registers eighteen window types with the program's shared form registry. Form5 and Form6 come
 * from SettingsForms.h, and Form301 and Form302 come from the data headers.
 */
#include "windows/Registration.h"

#include "data/Form301.h"
#include "data/Form302.h"
#include "platform/FormRegistry.h"
#include "windows/Form10.h"
#include "windows/Form11.h"
#include "windows/Form13.h"
#include "windows/Form14.h"
#include "windows/Form18.h"
#include "windows/Form19.h"
#include "windows/Form2.h"
#include "windows/Form20.h"
#include "windows/Form200.h"
#include "windows/Form22.h"
#include "windows/Form23.h"
#include "windows/Form303.h"
#include "windows/Form4.h"
#include "windows/Form8.h"
#include "windows/SettingsForms.h"

// Run this before anything looks these windows up by name. showByName in WindowSupport shows
// nothing and returns nullptr when the registry finds no form.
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
    registry.registerType<Form5>();
    registry.registerType<Form6>();
    registry.registerType<Form8>();
    registry.registerType<Form10>();
    registry.registerType<Form20>();
    registry.registerType<Form22>();
    registry.registerType<Form23>();
    registry.registerType<Form18>();
}
