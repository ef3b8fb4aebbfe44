#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("program-dir"), QStringLiteral("program folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("resource-dir"), QStringLiteral("resource folder"), QStringLiteral("dir")});
    parser.process(app);
    const QString res = parser.value(QStringLiteral("resource-dir"));
    QDir().mkpath(res);
    QFile qrc(res + QStringLiteral("/resources.qrc"));
    qrc.open(QIODevice::WriteOnly);
    qrc.write("<RCC><qresource prefix=\"/res\"></qresource></RCC>\n");
    return 0;
}
