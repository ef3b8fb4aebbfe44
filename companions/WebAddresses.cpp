#include "companions/WebAddresses.h"

#include "platform/ProgramStart.h"

namespace companions {
namespace {

struct SiteRow {
    Site site;
    const char *address;
};

// Placeholders under the reserved example domain until the real pages exist.
const SiteRow kSites[] = {
    {Site::MakerProductPage, "https://www.example.com/torvela/"},
    {Site::ProductEditionPage, "https://download.example.com/torvela/product.html"},
};

} // namespace

QString webAddress(Site site)
{
    for (const SiteRow &row : kSites) {
        if (row.site == site)
            return QString::fromUtf8(row.address);
    }
    return {};
}

bool openSite(Site site) { return plat::openWebAddress(webAddress(site)); }

} // namespace companions
