/*
 * Returns the last page the main page table lists for a point, or nothing when none.
 */
#include "support/Pages.h"

#include "data/PointPageTable.h"

namespace testsupport {

std::optional<QString> pageFor(int meridian, int point)
{
    const QStringList pages = data::pagesFor(data::kMainPages, meridian, point);
    if (pages.isEmpty())
        return std::nullopt;
    return pages.last();
}

} // namespace testsupport
