/*
 * Holds one static KeyState and a set of reported keys. The set is cleared lazily whenever the
 * selection count has moved since the last access.
 */
#include "keypoints/KeyState.h"

#include "platform/Errors.h"

#include <QSet>

namespace keypoints {
namespace {

struct Reported {
    // -1 never equals a real count, so the first access syncs to the current one.
    int selection = -1;
    QSet<QString> keys;
};

QSet<QString> &reportedKeys()
{
    static Reported reported;
    if (reported.selection != keyState().selection) {
        reported.selection = keyState().selection;
        reported.keys.clear();
    }
    return reported.keys;
}

} // namespace

KeyState &keyState()
{
    static KeyState state;
    return state;
}

bool reportedThisSelection(const QString &key)
{
    return reportedKeys().contains(key);
}

void markReported(const QString &key)
{
    reportedKeys().insert(key);
}

void reportOncePerSelection(const QString &key, const QString &message)
{
    if (reportedThisSelection(key))
        return;
    markReported(key);
    plat::reportError(message);
}

} // namespace keypoints
