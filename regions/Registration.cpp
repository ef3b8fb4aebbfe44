/*
 * Registers the picker type and one factory for each row of the window table; each factory
 * captures its row by reference, which stays valid because the rows are static.
 */
#include "regions/Registration.h"

#include "platform/FormRegistry.h"
#include "regions/Form1000.h"
#include "regions/RegionWindow.h"

void registerRegionForms()
{
    plat::FormRegistry &registry = plat::FormRegistry::instance();
    registry.registerType<Form1000>();
    for (const regions::RegionWindowRow &row : regions::regionWindows())
        registry.registerFactory(QString::fromUtf8(row.form), [&row] { return new regions::RegionWindow(row); });
}
