/*
 * Adds window types to the single form registry. Each function covers one program's windows;
 * caldrix's and fennick's Form1 and Form2 live in separate namespaces.
 */
#include "companions/Registration.h"

#include "companions/Form1300.h"
#include "companions/caldrix/Form1.h"
#include "companions/caldrix/Form2.h"
#include "companions/fennick/Form1.h"
#include "companions/fennick/Form2.h"
#include "platform/FormRegistry.h"

void registerEightVesselsForm() { plat::FormRegistry::instance().registerType<Form1300>(); }

void registerCaldrixForms()
{
    // Both of a program's forms are registered together, because caldrix's Form1 opens its Form2
    // through plat::forms.
    plat::FormRegistry &registry = plat::FormRegistry::instance();
    registry.registerType<caldrix::Form1>();
    registry.registerType<caldrix::Form2>();
}

void registerFennickForms()
{
    plat::FormRegistry &registry = plat::FormRegistry::instance();
    registry.registerType<fennick::Form1>();
    registry.registerType<fennick::Form2>();
}
