#pragma once

#include <QString>
#include <optional>

namespace testsupport {

// The page file that (meridian, point) shows last in the main table, or
// nothing when no page is opened.
std::optional<QString> pageFor(int meridian, int point);

} // namespace testsupport
