/*
 * Registers Form3 and Form7 with the shared form registry, so that both can be found by name.
 */
#include "search/Registration.h"

#include "platform/FormRegistry.h"
#include "search/Form3.h"
#include "search/Form7.h"

void registerSearchForms()
{
    plat::FormRegistry &registry = plat::FormRegistry::instance();
    registry.registerType<Form3>();
    registry.registerType<Form7>();
}
