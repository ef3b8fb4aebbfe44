/*
 * Builds the demo's HTML pages and hands each to Output as a drive file: one page for every file
 * name the two page tables give, plus a start page, a glossary page and two empty folders. Every
 * page is wrapped by page() in the same UTF-8 frame and stylesheet. A name belongs to the first
 * point that names it, and it gets a real point page only when it is that point's own page name;
 * otherwise it gets the placeholder.
 */
#include "generator/Pages.h"

#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "generator/Output.h"
#include "generator/Painting.h"
#include "generator/PointText.h"

#include <QMap>

namespace {

// A glossary row: the term and a short plain explanation.
struct Term {
    // Both texts are UTF-8 bytes, read with fromUtf8.
    const char *term;
    const char *text;
};

// clang-format off
const Term kGlossary[] = {
 {"経脈", "経絡の主な流れ。十二の経脈が手足と体幹をめぐり、互いにつながって一つの環をなすとされます。"},
 {"経別", "経脈から分かれて体の深部をめぐる別の道筋。表裏の関係にある経脈どうしを結びます。"},
 {"十五絡", "経脈から分かれる十五の絡脈。浅い層を通り、表裏の経脈をつなぎます。"},
 {"経筋", "経脈の流れに沿って分布する筋肉や腱のまとまり。手足の先から体幹へ向かいます。"},
 {"要穴", "経穴のうち、性格によってまとめられた重要な経穴の総称（五兪穴、原穴、絡穴など）。"},
 {"交会穴", "二つ以上の経脈が交わる経穴。"},
};
// clang-format on

const char *const kDemoFolder = "c:\\torvela_demo\\";

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QByteArray page(const QString &title, const QString &body)
{
    // Only the title is escaped here; the body goes in as is, so callers pass finished HTML and
    // escape their own text.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n<style>\n"
                          "body { font-family: 'Noto Sans CJK JP', sans-serif; margin: 12px; color: #222; }\n"
                          "h1 { font-size: 150%; border-bottom: 3px solid #2b5fa8; }\n"
                          ".demo { background: #e8eefb; border: 1px solid #2b5fa8; padding: 8px; }\n"
                          "dt { font-weight: bold; margin-top: 8px; }\n"
                          "</style>\n</head>\n<body>\n%2</body>\n</html>\n")
        .arg(escaped(title), body)
        .toUtf8();
}

QString demoNotice()
{
    // Stands in for the indications text, which the demo does not carry; pointPage puts it under
    // that heading.
    return QStringLiteral("<p class=\"demo\">%1の表示用ページです。主治・備考の本文は収録していません。</p>\n")
        .arg(QString::fromUtf8(paint::kDemoMark));
}

QByteArray pointPage(int meridian, int point)
{
    const PointText text = pointText(meridian, point);
    // The first arg fills %1 to %3 with the escaped texts, the second the remaining %4 with the
    // point number, so point 3 shows 第3穴.
    QString body = QStringLiteral("<h1>%1 %2</h1>\n<p>%3　第%4穴</p>\n")
                       .arg(escaped(text.name), escaped(text.reading), escaped(data::fullName(meridian)))
                       .arg(point);
    body += QStringLiteral("<h2>主治・備考</h2>\n") + demoNotice();
    // The title is passed unescaped because page() escapes it.
    return page(QStringLiteral("%1 %2").arg(data::fullName(meridian), text.name), body);
}

QByteArray placeholderPage()
{
    // %1 appears twice and both take the demo mark.
    const QString body =
        QStringLiteral("<h1>%1</h1>\n<p class=\"demo\">この経穴のページは%1には収録していません。<br>%2</p>\n")
            .arg(QString::fromUtf8(paint::kDemoMark), QString::fromUtf8(paint::kShownOnly));
    return page(QString::fromUtf8(paint::kDemoMark), body);
}

QByteArray startPage()
{
    QString body = QStringLiteral("<h1>Torvela 経絡経穴アトラス</h1>\n"
                                  "<p>経絡名を選ぶと、その経脈の流注図と経穴が表示されます。"
                                  "経穴を選ぶと、このページにその経穴のページが開きます。</p>\n");
    body += QStringLiteral("<p class=\"demo\">%1です。%2。</p>\n")
                .arg(QString::fromUtf8(paint::kDemoMark), QString::fromUtf8(paint::kShownOnly));
    return page(QStringLiteral("Torvela"), body);
}

QByteArray glossaryPage()
{
    QString body = QStringLiteral("<h1>用語解説</h1>\n<dl>\n");
    for (const Term &t : kGlossary)
        body += QStringLiteral("<dt>%1</dt><dd>%2</dd>\n").arg(QString::fromUtf8(t.term), QString::fromUtf8(t.text));
    body += QStringLiteral("</dl>\n");
    return page(QStringLiteral("用語解説"), body);
}

} // namespace

void writePages(Output &out)
{
    const QString html = QString::fromUtf8(kDemoFolder) + QStringLiteral("html\\");
    // Every page the page tables name, written once, from the first point naming it.
    QMap<QString, std::pair<int, int>> pages;
    // Main pages are scanned before back chart pages, so a name both tables give keeps its point
    // from the main table.
    for (const data::PageTable table : {data::kMainPages, data::kBackChartPages}) {
        for (int m = 1; m <= data::kMeridianCount; ++m) {
            // Points run from 1 to the meridian's lastPoint.
            for (int p = 1; p <= data::meridian(m)->lastPoint; ++p) {
                for (const QString &name : data::pagesFor(table, m, p)) {
                    if (!pages.contains(name))
                        pages.insert(name, {m, p});
                }
            }
        }
    }
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        // A name that is not the page name of its first point gets the placeholder.
        const bool own = it.key() == data::pageName(it->first, it->second);
        out.driveFile(html + it.key(), own ? pointPage(it->first, it->second) : placeholderPage());
    }
    // 01_0.html is the start page, outside the point tables.
    out.driveFile(html + QStringLiteral("01_0.html"), startPage());
    // The glossary goes to c:\torvela\html, not the demo folder.
    out.driveFile(QStringLiteral("c:\\torvela\\html\\@YOUGO.html"), glossaryPage());
    // Both folders are created empty.
    out.driveFolder(QString::fromUtf8(kDemoFolder) + QStringLiteral("pic_hozon"));
    out.driveFolder(QString::fromUtf8(kDemoFolder) + QStringLiteral("新旧字体"));
}
