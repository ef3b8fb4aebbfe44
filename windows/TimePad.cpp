#include "windows/TimePad.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace windows {
namespace {

struct FieldRule {
    const char *emptyText; // what an empty (or unusable) text becomes
    double first;          // the lowest value kept: 1 or 0
};
// Year, month, day, hour, minute.
constexpr FieldRule kRules[TimePad::kFields] = {{"0", 0}, {"1", 1}, {"1", 1}, {"0", 0}, {"0", 0}};

// Whole numbers as the handlers take them: halves to the even neighbour.
double rounded(double v)
{
    return std::nearbyint(v);
}

bool fits(double v, double low, double high)
{
    return v >= low && v <= high;
}

// The remainder of the rounded value, with the value's sign.
long long remainder(double v, int divisor)
{
    return static_cast<long long>(rounded(v)) % divisor;
}

QString number(double v)
{
    return QString::number(v, 'g', 17);
}

int monthLength(double month)
{
    for (int m : {2, 4, 6, 9, 11})
        if (month == m)
            return 30;
    for (int m : {1, 3, 5, 7, 8, 10, 12})
        if (month == m)
            return 31;
    return 0;
}

} // namespace

std::optional<double> TimePad::value(Field field) const
{
    bool ok = false;
    const double v = text_[field].trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // The year is only ever stepped (16-bit); the others take a 32-bit remainder.
    const bool inRange = field == Year ? fits(rounded(v), -32768, 32767)
                                       : fits(rounded(v), std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
    return inRange ? std::optional<double>(v) : std::nullopt;
}

void TimePad::write(Field field, const QString &text)
{
    text_[field] = text;
    if (shown)
        shown(field, text);
    changed(field);
}

void TimePad::step(Field field, int delta)
{
    const auto v = value(field);
    const double whole = v && fits(rounded(*v), -32768, 32767) ? rounded(*v) : kRules[field].first;
    write(field, number(whole + delta));
}

void TimePad::load(const QDateTime &now)
{
    write(Year, now.toString(QStringLiteral("yyyy")));
    write(Month, now.toString(QStringLiteral("MM")));
    write(Day, now.toString(QStringLiteral("dd")));
    write(Hour, now.toString(QStringLiteral("HH")));
    write(Minute, now.toString(QStringLiteral("mm")));
}

void TimePad::add(Field field, double delta)
{
    write(field, number(value(field).value_or(kRules[field].first) + delta));
}

// Text that is empty, not a number or out of range becomes the field's
// empty text; each test reads the field's current text anew.
void TimePad::changed(Field field)
{
    if (!value(field)) {
        write(field, QString::fromUtf8(kRules[field].emptyText));
        return;
    }
    switch (field) {
    case Year:
        break;
    case Month:
        carry(Month, 12, Year, 1);
        break;
    case Day: {
        const auto month = value(Month);
        const int length = month ? monthLength(*month) : 0;
        if (length)
            carry(Day, length, Month, 1);
        break;
    }
    case Hour:
        carry(Hour, 24, Day, 0);
        break;
    case Minute:
        carry(Minute, 60, Hour, 0);
        break;
    }
}

// Above the range: the remainder, and one more in the larger field. Then,
// below it: the length less the remainder, and one less in the larger field.
// Month and day count from 1 (above: > length, below: <= 0); hour and
// minute from 0 (above: >= length, below: < 0).
void TimePad::carry(Field field, int length, Field larger, double firstValue)
{
    const bool fromOne = firstValue == 1;
    if (const auto v = value(field); v && (fromOne ? *v > length : *v >= length)) {
        write(field, number(double(remainder(*v, length))));
        add(larger, 1);
    }
    if (const auto v = value(field); v && (fromOne ? *v <= 0 : *v < 0)) {
        write(field, number(double(length - std::llabs(remainder(*v, length)))));
        add(larger, -1);
    }
}

} // namespace windows
