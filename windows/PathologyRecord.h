#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// One meridian's pathology text in the pathology file: nine fixed-length
// code page 932 fields, 14500 bytes; only the first is shown.
namespace windows {

inline constexpr int kPathologyLength = 14500;
inline constexpr int kPathologyFields = 9;
inline constexpr const char *kPathologyFile = "c:\\torvela_demo\\流注病証.rnd";
extern const std::array<int, kPathologyFields> kPathologyWidths; // 5000, 2000, 500, …

struct PathologyRecord {
    std::array<QString, kPathologyFields> text; // text[0] is the pathology text

    static PathologyRecord fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const; // each field cut at its width and padded with blanks
};

// Reads record n of the pathology file. A missing file is reported, not
// created, and gives nothing.
std::optional<PathologyRecord> readPathology(int record);

} // namespace windows
