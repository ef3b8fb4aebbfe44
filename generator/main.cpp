/*
 * Builds the demo data set in one pass. A single Output, made from the program and resource
 * folders, is handed to each writer in turn, so every writer sends its files through the same
 * object, which counts them. finish() then settles success, and its result alone decides the exit
 * code.
 */
#include "generator/BackChartPictures.h"
#include "generator/CompanionContent.h"
#include "generator/DesignPictures.h"
#include "generator/Output.h"
#include "generator/Pages.h"
#include "generator/PointFiles.h"
#include "generator/ProgramPictures.h"
#include "generator/RegionPictures.h"
#include "generator/Resources.h"
#include "generator/WindowContent.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

// Writes the demo data set: point files and pages below drive_c, picture
// files beside the program, and the pictures compiled into it.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("program-dir"), QStringLiteral("program folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("resource-dir"), QStringLiteral("resource folder"), QStringLiteral("dir")});
    parser.process(app);
    // Both folders are required. If either is missing, the program prints usage and exits with 2,
    // which stays distinct from the 1 of a failed finish.
    if (!parser.isSet(QStringLiteral("program-dir")) || !parser.isSet(QStringLiteral("resource-dir"))) {
        std::fprintf(stderr, "usage: torvela_gen --program-dir DIR --resource-dir DIR\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    Output out(parser.value(QStringLiteral("program-dir")), parser.value(QStringLiteral("resource-dir")));
    writePointFiles(out);
    writePages(out);
    writeProgramPictures(out);
    resources::writeResources(out);
    design::writeDesignPictures(out);
    companioncontent::writeCompanionContent(out);
    writeWindowContent(out);
    writeBackChartPictures(out);
    regionpictures::writePickerPicture(out);
    const bool ok = out.finish();
    // The file count and elapsed time are printed even when finish fails.
    std::printf("torvela_gen: %d files in %lld ms\n", out.written(), static_cast<long long>(clock.elapsed()));
    return ok ? 0 : 1;
}
