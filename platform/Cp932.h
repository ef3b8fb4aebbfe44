#pragma once

#include <QByteArray>
#include <QString>

// Code page 932 text through iconv ("CP932": the backslash byte stays a backslash).
namespace plat::cp932 {

// Decodes bytes up to the first zero byte; a lone lead byte at the end is dropped.
QString decode(const QByteArray &bytes);

// Encodes the text; a character code page 932 cannot hold becomes "?" and
// sets *lossy when given.
QByteArray encode(const QString &text, bool *lossy = nullptr);

// True when every character of the text has a code page 932 form.
bool canEncode(const QString &text);

// The text written into a field of `width` bytes: cut at the width without
// splitting a double-byte character, then padded with blanks.
QByteArray field(const QString &text, int width, bool *lossy = nullptr);

} // namespace plat::cp932
