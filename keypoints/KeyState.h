#pragma once

#include <QString>

// brenmoor's own current point: 0 at start, written only by the rows that
// select a point. `selection` counts the selections, so that a failure
// repeated by a timer is reported once per selection.
namespace keypoints {

struct KeyState {
    int meridian_no = 0;
    int point_no = 0;
    int selection = 0;
};

KeyState &keyState();

// Reports through plat::reportError unless `key` was reported already
// since the last selection.
void reportOncePerSelection(const QString &key, const QString &message);
bool reportedThisSelection(const QString &key);
void markReported(const QString &key);

} // namespace keypoints
