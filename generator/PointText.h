#pragma once

#include <QString>

// The name (point lists) and reading (kana search) of a point as the
// program's own tables know them; a demo name ("肺経 3") where they do not.
struct PointText {
    QString name;
    QString reading; // empty when no table knows it
};

PointText pointText(int meridian, int point);

// The notice every demo text carries.
inline constexpr const char *kDemoText = "デモ版の表示用テキストです（内容は収録していません）";
