#pragma once

#include <QString>
#include <functional>

// A missing picture, resource, folder or program is reported once to the
// user and the program carries on.
namespace plat {

using ErrorSink = std::function<void(const QString &message)>;

// Shows the message in a non-modal box (one box at a time; further
// messages while it is open are appended to it).
void reportError(const QString &message);

// Tests take the messages instead of boxes; an empty sink restores the box.
void setErrorSink(ErrorSink sink);

} // namespace plat
