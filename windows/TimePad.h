#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The time pad's five fields and the handlers that keep them consistent.
// Every write of a field runs that field's handler at once, before the
// writer goes on, so a carry can ripple from the minute up to the year.
// February has 30 days and there are no leap years.
namespace windows {

class TimePad
{
public:
    enum Field { Year, Month, Day, Hour, Minute };
    static constexpr int kFields = 5;

    QString text(Field field) const { return text_[field]; }
    // Writes the field's text and runs its handler (as typing or code does).
    void write(Field field, const QString &text);
    // A step button: the field read as a 16-bit whole number, plus `delta`.
    void step(Field field, int delta);
    // The load: year, month, day, hour and minute of `now`, in that order.
    void load(const QDateTime &now);

    // Called with every text written, so a window can show it.
    std::function<void(Field, const QString &)> shown;

private:
    void changed(Field field);
    // The value of a field's text; none for text that is not a number or
    // lies outside the range the field's arithmetic takes.
    std::optional<double> value(Field field) const;
    void carry(Field field, int length, Field larger, double firstValue);
    void add(Field field, double delta);

    std::array<QString, kFields> text_;
};

} // namespace windows
