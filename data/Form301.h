#pragma once

#include "data/PointRecord.h"
#include "platform/Form.h"

#include <QList>
#include <optional>

// The hidden record grid: one row per record of the meridian's file, one
// column per field. Nothing reads it.
class RecordGrid : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void reset(int rows);
    void setRow(int row, const data::PointRecord &record);
    int rows() const { return int(rows_.size()); }
    int columns() const { return data::kFieldCount; }
    int columnWidth(int column) const { return column == 0 ? 600 : 750; } // twips
    QString cell(int row, int column) const;

private:
    QList<data::PointRecord> rows_;
};

// The point database editor: pages through the records of one meridian's
// point file, shows all eleven fields and the point's page, writes a
// record back.
class Form301 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form301";
    Form301();

    // The window's own values; they outlast a close.
    qint16 mpos = 0;            // record shown, also the point number
    qint32 mrecnum = 0;         // records of the current meridian
    qint16 editor_meridian = 0; // meridian last chosen, for the page

    RecordGrid *grid();

    // The meridian whose full name is exactly `text`, among all fourteen.
    static std::optional<int> meridianOfText(const QString &text);

protected:
    void initialize() override;
    plat::DesignTable design() const override;
    void buildExtra() override;
    void onLoad() override;
    void connectEvents() override;

private:
    void chooseMeridian();
    void goTo(int record);
    void save();
    void clearBoxes();
    void editPageFile();
    void closeEditor();

    void readRecord(int meridian, int record);
    void showPage();
    void refillGrid(int meridian, int rows);

    bool initialized_ = false;
    int shownMeridian_ = 1; // the meridian whose record the boxes show
};
