#pragma once

#include <QString>

// The user's settings: application "torvela_app", section "startup",
// values as text; an absent key reads as empty text.
namespace plat::settings {

QString get(const QString &key);
void set(const QString &key, const QString &value);

} // namespace plat::settings
