#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <span>

// One point of a meridian's point file: eleven code page 932 text fields,
// 14180 bytes, record n being point n.
namespace data {

enum class Field { Number, Name, Source, NameOrigin, KeyPointClass, Location, Crossings, Anatomy, LocatingMethod, Reading, Indications };

struct FieldLayout {
    Field field;
    int offset;
    int width;
};

inline constexpr int kRecordLength = 14180;
inline constexpr int kFieldCount = 11;
extern const std::array<FieldLayout, kFieldCount> kFieldLayout; // file order

struct PointRecord {
    std::array<QString, kFieldCount> text; // indexed by Field

    QString &operator[](Field f) { return text[size_t(f)]; }
    const QString &operator[](Field f) const { return text[size_t(f)]; }

    // Read rule: each field decoded, blanks kept, a zero byte ends the text.
    static PointRecord fromBytes(const QByteArray &bytes);
    // Write rule: each field encoded, cut at its width, padded with blanks.
    // *lossy tells whether a character had no code page 932 form.
    QByteArray toBytes(bool *lossy = nullptr) const;
};

// Where a window shows the fields, in the order a read fills them.
using PanelSink = std::function<void(Field, const QString &)>;
extern const std::array<Field, 9> kMainPanelOrder;    // Text9, tooltip, Text1, Text2, Text3, Text6, Text4, Text5, Text7
extern const std::array<Field, 11> kEditorPanelOrder; // Text1, Text2, Text13, Text3 … Text9, Text14

// Reads point `point` of meridian `meridian` from its point file. One open,
// one record, one close, read-only; a missing file or a record past the end
// reads empty. A point below 1 reads empty without touching the file. A
// missing data folder, or a file that cannot be read, is reported once
// (naming the folder or the file and the reason) and reads empty.
// `report` takes the message in place of plat::reportError when given.
using ErrorReport = std::function<void(const QString &message)>;
PointRecord readPoint(int meridian, int point, const ErrorReport &report = {});

// The reader every window uses: reads the record, then writes every field
// of `order` into the sink, empty ones too.
void findrecord(int meridian, int point, std::span<const Field> order, const PanelSink &sink);

// Writes exactly one record into the meridian's file (creating or extending
// it when needed) and returns true only once it is on the disk. False, with
// one message naming the file and the reason, when it cannot be saved; the
// old file then stays as it was.
bool writePoint(int meridian, int point, const PointRecord &record);

} // namespace data
