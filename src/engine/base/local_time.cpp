/*
 * Converts between ISO 8601 texts and a UTC time with its zone offset. The `Reader` never stops at
 * an error: it notes it in `sound_` and reads on, so `ParseIsoTime` has to check just once, at the
 * end.
 */
#include "engine/base/local_time.h"

#include <fmt/core.h>

namespace sugarvane {
namespace {

using namespace std::chrono;

/// Eats a text from the front, and remembers whether anything was not as expected.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool Skip(char mark) {
        if (!rest_.starts_with(mark)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool AtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }

    int Number(int digits, int most) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest_.remove_prefix(1)) {
            value = value * 10 + (rest_[0] - '0');
        }
        sound_ = sound_ && digits == 0 && value <= most;
        return value;
    }

    /// Two digits that follow a mark.
    int NumberAfter(char mark, int most) {
        // `Skip` stands first so that the mark is eaten even after an earlier error.
        sound_ = Skip(mark) && sound_;
        return Number(2, most);
    }

    bool ReadItAll() const { return sound_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool sound_ = true;
};

minutes ReadHoursAndMinutes(Reader& reader) {
    // Read in a statement of its own, because the operands of `+` may be evaluated in either
    // order.
    const hours whole{reader.Number(2, 23)};
    return whole + minutes{reader.NumberAfter(':', 59)};
}

microseconds ReadTimeOfDay(Reader& reader) {
    microseconds time = ReadHoursAndMinutes(reader);
    if (!reader.Skip(':')) return time;
    time += seconds{reader.Number(2, 59)};
    if (!reader.Skip('.')) return time;
    microseconds place = seconds{1};
    do {
        // For ".25" this adds 200000 and then 50000 microseconds. From the seventh digit on
        // `place` is 0, so further digits are read but add nothing.
        place /= 10;
        time += place * reader.Number(1, 9);
    } while (reader.AtDigit());
    return time;
}

minutes ReadZone(Reader& reader) {
    if (reader.Skip('+')) return ReadHoursAndMinutes(reader);
    // Negates hours and minutes together: "-03:30" is -210 minutes.
    if (reader.Skip('-')) return -ReadHoursAndMinutes(reader);
    reader.Skip('Z');
    return {};
}

}  // namespace

std::optional<LocalTime> ParseIsoTime(std::string_view text) {
    Reader reader(text);
    // Braces guarantee that year, month and day are read from left to right.
    const year_month_day date{year(reader.Number(4, 9999)),
                              month(unsigned(reader.NumberAfter('-', 12))),
                              day(unsigned(reader.NumberAfter('-', 31)))};
    const microseconds timeOfDay = reader.Skip('T') ? ReadTimeOfDay(reader) : microseconds{};
    const minutes offset = ReadZone(reader);
    // `date.ok()` refuses days that pass the limit of 31 but do not exist, such as 30 February.
    if (!reader.ReadItAll() || !date.ok()) return {};
    // The text holds local time, so 12:00 at +02:00 is stored as 10:00 UTC.
    return LocalTime{sys_days(date) + timeOfDay - offset, offset};
}

std::string FormatIsoTime(const LocalTime& time) {
    const auto local = time.utc + time.offset;
    // `floor` rounds down before 1970 too, which keeps the time of day from being negative.
    const year_month_day date(floor<days>(local));
    const hh_mm_ss clock(local - floor<days>(local));
    const hh_mm_ss zone(time.offset);
    // The fixed 0 after the microseconds makes seven decimals. The zone's sign is written
    // separately, since `hours()` and `minutes()` give magnitudes.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0{}{:02}:{:02}", int(date.year()),
                       unsigned(date.month()), unsigned(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count(),
                       zone.is_negative() ? '-' : '+', zone.hours().count(),
                       zone.minutes().count());
}

}  // namespace sugarvane
