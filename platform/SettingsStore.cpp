/*
 * Reads and writes text values under "startup/" in a per-user INI settings store, opening a new
 * QSettings for each call, so no state is held between calls.
 */
#include "platform/SettingsStore.h"

#include <QSettings>

namespace plat::settings {
namespace {

QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("torvela_app"),
                     QStringLiteral("torvela_app"));
}

QString qualified(const QString &key) { return QStringLiteral("startup/") + key; }

} // namespace

QString get(const QString &key) { return store().value(qualified(key)).toString(); }

void set(const QString &key, const QString &value)
{
    QSettings s = store();
    s.setValue(qualified(key), value);
    // Writes the change out before set returns.
    s.sync();
}

} // namespace plat::settings
