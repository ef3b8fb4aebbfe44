#pragma once

#include <QString>
#include <optional>

// The fourteen meridians the atlas shows, one row each, keyed by meridian
// number: the twelve regular meridians in list order, then the two vessels.
namespace data {

// Which body map of a meridian: resource id = resource_base * 100 + view.
enum class BodyMapView { WholeFlow = 1, Flow = 2, Enlarged = 3, Who = 4 };

// The four classical-text panels and their two kinds of text.
enum class Panel { Channel = 0, Divergent = 1, Collateral = 2, Sinew = 3 }; // Picture2 … Picture5
enum class TextKind { Flow = 1, Pathology = 2 };

struct Meridian {
    int number;                // meridian_no, 1-14
    const char *fullName;      // list text and point-file name
    const char *englishName;   // tooltip of its list box
    const char *pictureWord;   // "\K\" + word + n + ".bmp"
    const char *stripPrefix;   // "\Y\" + prefix + n + ".bmp"
    const char *pointList;     // the main window's list box of its points
    int pathologyRecord;
    int recordCount;
    int lastPoint;
    int resourceBase;          // 0: no body maps, the placeholder 999 stands in
    const char *flowPages[4];      // stems of the flow texts; "" where a panel is not loaded
    const char *pathologyPages[4]; // stems of the pathology texts
};

inline constexpr int kMeridianCount = 14;
inline constexpr int kPlaceholderMap = 999;
inline constexpr const char *kDataFolder = "c:\\torvela_demo\\";

// The row of a meridian number; nullptr for any number outside 1-14.
const Meridian *meridian(int number);

// The meridian number of a list text: Combo1's text among rows 1-12,
// Combo16's text among rows 13-14. The whole text must match exactly.
std::optional<int> meridianOfListText(const QString &text);
std::optional<int> vesselOfListText(const QString &text);

// Names built from a row.
QString fullName(int number);
QString pointFile(int number);                     // "c:\torvela_demo\手太陰肺経.rnd"
QString pointPicture(int number, int point);       // "\K\肺3.bmp"
QString labelStrip(int number, int point);         // "\Y\肺経3.bmp"
QString pageCode(int number);                      // "01"
QString pageName(int number, int point);           // "01_03.html"
int bodyMapResource(int number, BodyMapView view); // 103, or 999 without maps
QString panelPicture(int number, Panel panel, TextKind kind); // "\koten\肺経脈.bmp"; empty when not loaded

// The twelve meridians as a ring (after 12 comes 1); the vessels do not wrap.
int nextMeridian(int number);
int previousMeridian(int number);

// The second page of a two-page text, by its first stem ("胃経脈１" -> "胃経脈２").
QString secondPage(const QString &firstStem);

} // namespace data
