/*
 * Holds the fourteen meridians in number order, the twelve regular ones first and then the two
 * vessels. From a number it derives the data file, the picture and page names, the body map
 * resource and the classic text pictures. Lookups go through meridian(), which gives null outside
 * 1 to 14. For such numbers, pictures and panels come out empty and the body map falls back to the
 * placeholder.
 */
#include "data/MeridianTable.h"

namespace data {
namespace {

// clang-format off
const Meridian kRows[kMeridianCount] = {
 {1, "手太陰肺経", "Lung Meridian", "肺", "肺経", "Combo2", 1, 11, 11, 1,
  {"肺経脈", "肺経別", "肺十五", "肺経筋"}, {"肺経脈病", "00白", "肺十五病", "肺経筋病"}},
 {2, "手陽明大腸経", "Large Intestine Meridian", "大腸", "大腸経", "Combo3", 2, 20, 20, 0,
  {"大腸経脈", "大腸経別", "大腸十五", "大腸経筋"}, {"大腸脈病", "00白", "大腸十病", "大腸筋病"}},
 {3, "足陽明胃経", "Stomach Meridian", "胃", "胃経", "Combo4", 3, 45, 45, 0,
  {"胃経脈１", "胃経別", "胃十五", "胃経筋１"}, {"胃経病１", "00白", "胃十五病", "胃筋病"}},
 {4, "足太陰脾経", "Spleen Meridian", "脾", "脾経", "Combo5", 4, 21, 21, 0,
  {"脾経脈", "脾経別", "脾十五", "脾経筋"}, {"脾経脈病", "00白", "脾十五病", "脾経筋病"}},
 {5, "手少陰心経", "Heart Meridian", "心", "心経", "Combo6", 6, 9, 9, 0,
  {"心経脈", "心経別", "心十五", "心経筋"}, {"心経脈病", "00白", "心十五病", "心経筋病"}},
 {6, "手太陽小腸経", "Small Intestine Meridian", "小腸", "小腸経", "Combo7", 5, 19, 19, 0,
  {"小腸経脈", "小腸経別", "小腸十五", "小腸経筋"}, {"小腸経病", "00白", "小腸十病", "小腸筋病"}},
 {7, "足太陽膀胱経", "Bladder Meridian", "膀胱", "膀胱経", "Combo8", 7, 67, 67, 0,
  {"膀胱経脈", "膀胱経別", "膀胱十五", "膀胱筋１"}, {"膀胱経病", "00白", "膀胱十病", "膀胱筋病"}},
 {8, "足少陰腎経", "Kidney Meridian", "腎", "腎経", "Combo9", 8, 27, 27, 0,
  {"腎経脈", "腎経別", "腎十五", "腎経筋"}, {"腎経脈病", "00白", "腎十五病", "腎経筋病"}},
 {9, "手厥陰心包経", "Pericardium Meridian", "心包", "心包経", "Combo10", 9, 9, 9, 0,
  {"心包経脈", "心包経別", "心包十五", "心包経筋"}, {"心包経病", "00白", "心包十病", "心包筋病"}},
 {10, "手少陽三焦経", "Triple Energizer Meridian", "三焦", "三焦経", "Combo11", 10, 23, 23, 0,
  {"三焦経脈", "三焦経別", "三焦十五", "三焦経筋"}, {"三焦経病", "00白", "三焦十病", "三焦筋病"}},
 {11, "足少陽胆経", "Gallbadder Meridian", "胆", "胆経", "Combo12", 11, 44, 44, 11,
  {"胆経脈１", "胆経別", "胆十五", "胆経筋１"}, {"胆経脈病", "00白", "胆十五病", "胆経筋病"}},
 {12, "足厥陰肝経", "Liver Meridian", "肝", "肝経", "Combo13", 12, 14, 14, 0,
  {"肝経脈", "肝経別", "肝十五", "肝経筋"}, {"肝経脈病", "00白", "肝十五病", "肝経筋病"}},
 {13, "督脈", "Governor Vessel", "督", "督脈", "Combo14", 13, 37, 36, 13,
  {"督骨空１", "督營氣", "督経脈", ""}, {"督骨空病", "00白", "督経脈病", "00白"}},
 {14, "任脈", "Conception Vessel", "任", "任脈", "Combo15", 14, 24, 24, 14,
  {"任骨空", "任營氣", "任経脈", ""}, {"任骨空病", "00白", "任経脈病", "00白"}},
};

// First page -> second page of the two-page texts.
const char *const kSecondPages[][2] = {
 {"胃経脈１", "胃経脈２"}, {"胆経脈１", "胆経脈２"}, {"督骨空１", "督骨空２"},
 {"胃経筋１", "胃経筋２"}, {"膀胱筋１", "膀胱筋２"}, {"胆経筋１", "胆経筋２"},
 {"胃経病１", "胃経病２"},
};
// clang-format on

std::optional<int> findName(const QString &text, int first, int last)
{
    // Matches the full name exactly, among numbers first to last.
    for (int n = first; n <= last; ++n) {
        if (text == QString::fromUtf8(kRows[n - 1].fullName))
            return n;
    }
    return std::nullopt;
}

} // namespace

const Meridian *meridian(int number)
{
    return (number >= 1 && number <= kMeridianCount) ? &kRows[number - 1] : nullptr;
}

// The twelve regular meridians and the two vessels are searched separately, so a vessel name never
// matches as a regular meridian.
std::optional<int> meridianOfListText(const QString &text) { return findName(text, 1, 12); }
std::optional<int> vesselOfListText(const QString &text) { return findName(text, 13, 14); }

QString fullName(int number)
{
    const Meridian *m = meridian(number);
    return m ? QString::fromUtf8(m->fullName) : QString();
}

QString pointFile(int number)
{
    return QString::fromUtf8(kDataFolder) + fullName(number) + QStringLiteral(".rnd");
}

QString pointPicture(int number, int point)
{
    const Meridian *m = meridian(number);
    // Point numbers are not padded: point 3 gives the word followed by 3.bmp in the K folder.
    return m ? QStringLiteral("\\K\\%1%2.bmp").arg(QString::fromUtf8(m->pictureWord)).arg(point) : QString();
}

QString labelStrip(int number, int point)
{
    const Meridian *m = meridian(number);
    return m ? QStringLiteral("\\Y\\%1%2.bmp").arg(QString::fromUtf8(m->stripPrefix)).arg(point) : QString();
}

QString pageCode(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

QString pageName(int number, int point)
{
    // Both numbers are padded to two digits: meridian 1, point 1 gives 01_01.html, and point 123
    // keeps all three digits.
    return QStringLiteral("%1_%2.html").arg(pageCode(number)).arg(point, 2, 10, QLatin1Char('0'));
}

int bodyMapResource(int number, BodyMapView view)
{
    const Meridian *m = meridian(number);
    // A row with a zero base has no body map of its own and gets the placeholder.
    if (!m || m->resourceBase == 0)
        return kPlaceholderMap;
    // The base times 100 plus the view's value, so a base of 11 with a view value of 2 gives 1102.
    return m->resourceBase * 100 + int(view);
}

QString panelPicture(int number, Panel panel, TextKind kind)
{
    const Meridian *m = meridian(number);
    if (!m)
        return {};
    // Flow and pathology texts each have four panel stems, chosen by the panel's value.
    const char *stem = (kind == TextKind::Flow ? m->flowPages : m->pathologyPages)[int(panel)];
    // An empty stem, as in the vessels' fourth flow panel, means there is no picture.
    if (!*stem)
        return {};
    return QStringLiteral("\\koten\\%1.bmp").arg(QString::fromUtf8(stem));
}

// Steps round the twelve regular meridians: next takes 12 to 1, and previous takes 1 to (1 + 10) %
// 12 + 1 = 12. The vessels and other numbers come back unchanged.
int nextMeridian(int number) { return number >= 1 && number <= 12 ? number % 12 + 1 : number; }
int previousMeridian(int number) { return number >= 1 && number <= 12 ? (number + 10) % 12 + 1 : number; }

// Only the listed first pages have a second page; any other stem gives an empty string.
QString secondPage(const QString &firstStem)
{
    for (const auto &pair : kSecondPages) {
        if (firstStem == QString::fromUtf8(pair[0]))
            return QString::fromUtf8(pair[1]);
    }
    return {};
}

} // namespace data
