#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Where the generator writes: the program folder (pictures beside the
// program, drive_c below it) and the resource folder compiled into the
// program. Remembers the resources for the resource list and every failure.
class Output
{
public:
    Output(const QString &programDir, const QString &resourceDir);

    // A picture named as the program names it ("\K\肺3.bmp"), as a 24-bit BMP.
    void picture(const QString &programName, const QImage &image);
    // A file below the drive root ("c:\torvela_demo\html\01_01.html").
    void driveFile(const QString &windowsPath, const QByteArray &bytes);
    void driveFolder(const QString &windowsPath);
    // A compiled-in picture: resource n (":/res/n.png") or a design picture (":/design/name").
    void resource(int number, const QImage &image);
    void design(const QString &fileName, const QImage &image);
    // A design picture that only a companion program carries: in no list but its own.
    void companionDesign(const QString &fileName, const QImage &image);
    // A companion program's own resource list ("<name>.qrc") of pictures written here.
    void companionList(const QString &name, const QList<int> &resources, const QStringList &designs);

    // Writes resources.qrc; false when anything failed on the way.
    bool finish();
    int written() const { return written_; }

private:
    void fail(const QString &path);
    void writeList(const QString &name, const QStringList &res, const QStringList &design);
    void saveCompiled(const QString &prefix, const QString &fileName, const QImage &image);

    QString programDir_;
    QString resourceDir_;
    QStringList qrcRes_;
    QStringList qrcDesign_;
    struct List {
        QString name;
        QStringList res, design;
    };
    QList<List> companionLists_;
    QStringList failures_;
    int written_ = 0;
};
