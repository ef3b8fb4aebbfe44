#include "platform/Cp932.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace plat::cp932 {
namespace {

// One conversion; stops at an invalid or incomplete sequence and reports
// whether everything was converted.
QByteArray convert(const char *to, const char *from, const QByteArray &in, bool *complete)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) {
        *complete = false;
        return {};
    }
    QByteArray out(in.size() * 4 + 16, '\0');
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    *complete = rc != size_t(-1);
    out.truncate(int(out.size() - dstLeft));
    return out;
}

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

} // namespace

QString decode(const QByteArray &bytes)
{
    QByteArray in = bytes;
    const int zero = in.indexOf('\0');
    if (zero >= 0)
        in.truncate(zero);
    if (in.isEmpty())
        return {};
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == iconv_t(-1))
        return QString::fromLatin1(in);
    QByteArray out(in.size() * 4 + 16, '\0');
    char *src = in.data();
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        if (errno == EINVAL)
            break; // a lone lead byte at the end of the field
        // A byte with no character: one replacement mark, then go on.
        const size_t skip = (isLeadByte(static_cast<unsigned char>(*src)) && srcLeft > 1) ? 2 : 1;
        src += skip;
        srcLeft -= skip;
        static const char mark[] = "\xEF\xBF\xBD";
        memcpy(dst, mark, 3);
        dst += 3;
        dstLeft -= 3;
    }
    iconv_close(cd);
    out.truncate(int(out.size() - dstLeft));
    return QString::fromUtf8(out);
}

QByteArray encode(const QString &text, bool *lossy)
{
    // Most texts convert whole; only a text with an unmappable character is
    // done character by character, so that character alone becomes "?".
    bool complete = false;
    QByteArray out = convert("CP932", "UTF-8", text.toUtf8(), &complete);
    bool anyLost = false;
    if (!complete) {
        out.clear();
        for (int i = 0; i < text.size(); ++i) {
            QString ch = text.mid(i, 1);
            if (text[i].isHighSurrogate() && i + 1 < text.size())
                ch = text.mid(i++, 2);
            const QByteArray bytes = convert("CP932", "UTF-8", ch.toUtf8(), &complete);
            if (complete && !bytes.isEmpty()) {
                out += bytes;
            } else {
                out += '?';
                anyLost = true;
            }
        }
    }
    if (lossy)
        *lossy = anyLost;
    return out;
}

bool canEncode(const QString &text)
{
    bool lossy = false;
    encode(text, &lossy);
    return !lossy;
}

QByteArray field(const QString &text, int width, bool *lossy)
{
    QByteArray bytes = encode(text, lossy);
    if (bytes.size() > width) {
        // Keep whole characters only.
        int cut = 0;
        while (cut < width) {
            const int len = isLeadByte(static_cast<unsigned char>(bytes[cut])) ? 2 : 1;
            if (cut + len > width)
                break;
            cut += len;
        }
        bytes.truncate(cut);
    }
    return bytes + QByteArray(width - bytes.size(), ' ');
}

} // namespace plat::cp932
