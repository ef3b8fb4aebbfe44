/*
 * Runs the four classical-text panels. Command15 and Command16 set text_kind to 1 or 2 and reload
 * all panels through loadTexts. Command6 to Command9 page the first or fourth panel through
 * pagePanel. Clicks on the panels or on Picture9 open the readings window or the page window. A
 * meridian_no below 13 reads the row from Combo1, and a higher one from Combo16. Because text_kind
 * is shared, paging uses the kind chosen last.
 */
#include "main/Form1.h"

#include "data/PointPageTable.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"

// The classical-text panels: kind of text, paging and readings.
namespace {

constexpr long kHighlight = 0x00C0FFFF;
constexpr long kButtonFace = 0x8000000F;

// The reading of a meridian's texts, by the list text; the vessel list's
// rows come after the meridian list's.
struct ReadingRow {
    // Must equal the list's text exactly for a match.
    const char *listText;
    const char *reading; // "#n" a resource
};
constexpr ReadingRow kMeridianReadings[] = {
    {"手太陰肺経", "\\koten\\手太陰.bmp"}, {"手陽明大腸経", "\\koten\\手陽明.bmp"},
    {"足陽明胃経", "\\koten\\足陽明.bmp"}, {"足太陰脾経", "#992"},
    {"手少陰心経", "#992"},                {"手太陽小腸経", "#992"},
    {"足太陽膀胱経", "#992"},              {"足少陰腎経", "#992"},
    {"手厥陰心包経", "#992"},              {"手少陽三焦経", "#992"},
    {"足少陽胆経", "\\koten\\足少陽.bmp"}, {"足厥陰肝経", "#992"},
};
constexpr ReadingRow kVesselReadings[] = {{"督脈", "#992"}, {"任脈", "\\koten\\任脈.bmp"}};

// Linear search that returns the first exact match, or null when none matches, as with an empty
// list text.
const char *readingOf(const QString &text, std::span<const ReadingRow> rows)
{
    for (const ReadingRow &row : rows) {
        if (text == QString::fromUtf8(row.listText))
            return row.reading;
    }
    return nullptr;
}

} // namespace

void Form1::Command15_Click()
{
    button(QStringLiteral("Command16"))->setBackColor(kButtonFace);
    button(QStringLiteral("Command15"))->setBackColor(kHighlight);
    text_kind = 1;
    const auto m = program().meridian_no < 13 ? data::meridianOfListText(combo(QStringLiteral("Combo1"))->text())
                                              : data::vesselOfListText(combo(QStringLiteral("Combo16"))->text());
    if (m)
        loadTexts(*m, data::TextKind::Flow); // a vessel leaves Picture5
}

void Form1::Command16_Click()
{
    button(QStringLiteral("Command16"))->setBackColor(kHighlight);
    button(QStringLiteral("Command15"))->setBackColor(kButtonFace);
    text_kind = 2;
    // Both branches load pathology texts; nothing loads when the chosen list names no row.
    if (program().meridian_no < 13) {
        loadPicture(QStringLiteral("Picture3"), QStringLiteral("\\koten\\00白.bmp"));
        if (const auto m = data::meridianOfListText(combo(QStringLiteral("Combo1"))->text()))
            loadTexts(*m, data::TextKind::Pathology);
    } else if (const auto v = data::vesselOfListText(combo(QStringLiteral("Combo16"))->text())) {
        loadTexts(*v, data::TextKind::Pathology);
    }
}

// Page 1 or 2 of a two-page text in the first (Picture2) or fourth panel
// (Picture5); a text of one page is left alone.
void Form1::pagePanel(const QString &panel, int page, bool fourth)
{
    const int current = program().meridian_no;
    std::optional<int> m;
    data::TextKind kind = data::TextKind::Flow;
    // A meridian pages its fourth panel only with text_kind 1 and takes its kind from text_kind. A
    // vessel never pages the fourth panel and always uses flow texts.
    if (current <= 12) {
        if (fourth && text_kind != 1)
            return;
        m = data::meridianOfListText(combo(QStringLiteral("Combo1"))->text());
        kind = data::TextKind(text_kind);
    } else if (!fourth) {
        // The governor vessel pages its flow text whatever the kind.
        m = data::vesselOfListText(combo(QStringLiteral("Combo16"))->text());
    }
    if (!m)
        return;
    const QString first = data::panelPicture(*m, fourth ? data::Panel::Sinew : data::Panel::Channel, kind);
    // Assumes the path has the form \koten\<stem>.bmp, dropping 7 leading and 4 trailing
    // characters. For example, \koten\abc.bmp (14 characters) gives mid(7, 3), which is "abc".
    const QString stem = first.mid(7, first.size() - 11); // between "\koten\" and ".bmp"
    const QString second = data::secondPage(stem);
    // An empty second page marks a one-page text, so even page 1 loads nothing.
    if (second.isEmpty())
        return;
    loadPicture(panel, page == 1 ? first : QStringLiteral("\\koten\\%1.bmp").arg(second));
}

void Form1::Command6_Click() { pagePanel(QStringLiteral("Picture2"), 1, false); }
void Form1::Command7_Click() { pagePanel(QStringLiteral("Picture2"), 2, false); }
void Form1::Command8_Click() { pagePanel(QStringLiteral("Picture5"), 1, true); }
void Form1::Command9_Click() { pagePanel(QStringLiteral("Picture5"), 2, true); }

void Form1::PictureN_Click()
{
    plat::Form *readings = plat::FormRegistry::instance().byName(QStringLiteral("Form4"));
    if (!readings)
        return;
    const char *reading = readingOf(combo(QStringLiteral("Combo1"))->text(), kMeridianReadings);
    // A vessel's reading, when the vessel list's text has one, replaces the meridian's reading.
    if (const char *vessel = readingOf(combo(QStringLiteral("Combo16"))->text(), kVesselReadings))
        reading = vessel;
    // The window is shown even when there is no reading; its picture is then left as it was.
    readings->showForm();
    if (reading) {
        if (plat::PictureBox *box = readings->picture(QStringLiteral("Picture1"))) {
            box->setPicture(pictureOf(QString::fromUtf8(reading)));
            box->setPictureSource(QString::fromUtf8(reading));
        }
    }
}

void Form1::Picture9_Click()
{
    plat::Form *pageWindow = plat::FormRegistry::instance().byName(QStringLiteral("Form18"));
    if (!pageWindow)
        return;
    pageWindow->showForm();
    // The view is handed over through a callable, together with the current meridian_no and
    // point_no.
    if (plat::WebBrowser *view = pageWindow->web(QStringLiteral("WebBrowser1")))
        data::SHUJI_SARCE(data::kPageWindowPages, program().meridian_no, program().point_no,
                          [view]() -> plat::WebView & { return view->view(); });
}
