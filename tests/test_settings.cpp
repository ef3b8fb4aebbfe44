/*
 * Tests plat::settings: values are plain strings, a key that was never set reads as an empty
 * QString, and a later set replaces the earlier value. The second test opens the INI file under
 * XDG_CONFIG_HOME directly with QSettings, to show that values are written to disk under the
 * "startup" group.
 */
#include "platform/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

// The settings store: "torvela_app", section "startup", text values, kept
// in the user's configuration folder (a private one in tests).
namespace {

TEST(Settings, ValuesAreTextAndAbsentKeysReadEmpty)
{
    // Nothing has set this key, so get must return an empty string rather than fail.
    EXPECT_EQ(plat::settings::get(QStringLiteral("keiketu_pic")), QString());
    plat::settings::set(QStringLiteral("form"), QStringLiteral("2"));
    plat::settings::set(QStringLiteral("font_type7"), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(plat::settings::get(QStringLiteral("form")), QStringLiteral("2"));
    EXPECT_EQ(plat::settings::get(QStringLiteral("font_type7")), QStringLiteral("ＭＳ 明朝"));
    // Writing the same key again overwrites it: "2" becomes "1".
    plat::settings::set(QStringLiteral("form"), QStringLiteral("1"));
    EXPECT_EQ(plat::settings::get(QStringLiteral("form")), QStringLiteral("1"));
}

TEST(Settings, StoredUnderTheUsersConfigurationFolder)
{
    plat::settings::set(QStringLiteral("font_size"), QStringLiteral("12"));
    // The file is expected at torvela_app/torvela_app.ini under XDG_CONFIG_HOME; reading
    // "startup/font_size" with QSettings checks the group as well as the value.
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/torvela_app/torvela_app.ini");
    ASSERT_TRUE(QFile::exists(file)) << qPrintable(file);
    QSettings ini(file, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("startup/font_size")).toString(), QStringLiteral("12"));
}

} // namespace
