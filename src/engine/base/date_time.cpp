/*
 * Does calendar and clock arithmetic on 64-bit tick counts and converts them to and from text.
 * Dates become days since 1 January of year 1 through std::chrono, and the time of day is added as
 * ticks. Both TryParse functions move a Scanner through the text from left to right, so the order
 * of its calls is the grammar. Unreadable text gives nullopt, while numbers out of range throw.
 */
#include "engine/base/date_time.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr std::chrono::sys_days FIRST_DAY = std::chrono::year{1} / 1 / 1;
constexpr std::chrono::sys_days END_DAY = std::chrono::year{10000} / 1 / 1;
// END_DAY is the first day beyond the range, so one tick less is the last moment of 9999.
constexpr int64_t MAX_TICKS = (END_DAY - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY - 1;
constexpr int FRACTION_DIGITS = 7;

[[noreturn]] void ThrowOverflow() {
    throw std::overflow_error("The time span is too long.");
}

TimeSpan Scaled(double amount, int64_t ticksPerUnit) {
    const double ticks = amount * static_cast<double>(ticksPerUnit);
    // Written as a negation so that NaN is refused too. The bound is one more than INT64_MAX, so
    // llround always gets a value that fits.
    if (!(std::abs(ticks) < 0x1p63)) ThrowOverflow();
    return {std::llround(ticks)};
}

std::optional<int64_t> TicksOfDate(int year, int month, int day) {
    // The chrono types hold only small numbers and leave larger ones unspecified, so the plain
    // ranges are tested before the conversion.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year{year} / month / day;
    // Refuses days that the month lacks, such as 29 February 2023.
    if (!date.ok()) return std::nullopt;
    return (std::chrono::sys_days(date) - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY;
}

std::optional<int64_t> TicksOfTime(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return ((hour * 60 + minute) * 60 + second) * TimeSpan::TICKS_PER_SECOND;
}

std::chrono::year_month_day CalendarDate(int64_t ticks) {
    return FIRST_DAY + std::chrono::days{ticks / TimeSpan::TICKS_PER_DAY};
}

/// Consumes a text from the left. A missing number reads as -1, which every range test then refuses.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) { SkipBlanks(); }

    // Consumes nothing when the word is not there, so callers can try one alternative after
    // another.
    bool Take(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    size_t DigitsAhead() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }

    int Number() {
        const size_t digits = DigitsAhead();
        // Nine digits always fit an int. A refused number stays unconsumed.
        if (digits == 0 || digits > 9) return -1;
        int value = 0;
        for (const char digit : rest.substr(0, digits)) value = value * 10 + (digit - '0');
        rest.remove_prefix(digits);
        return value;
    }

    int NumberAfter(std::string_view separator) { return Take(separator) ? Number() : -1; }

    /// The `:mm[:ss[.fffffff]]` that follows `hour`, as ticks since midnight.
    std::optional<int64_t> TimeAfterHour(int hour) {
        const int minute = NumberAfter(":");
        // Without a second colon the seconds are 0; a missing minute is -1 and fails in
        // TicksOfTime.
        if (!Take(":")) return TicksOfTime(hour, minute, 0);
        const std::optional<int64_t> whole = TicksOfTime(hour, minute, Number());
        if (!whole || !Take(".")) return whole;

        size_t digits = DigitsAhead();
        // An eighth digit would be finer than a tick.
        if (digits == 0 || digits > FRACTION_DIGITS) return std::nullopt;
        int64_t fraction = Number();
        // Pads to seven digits, which makes the number ticks: ".25" reads as 25 and becomes
        // 2500000, a quarter of a second.
        for (; digits < FRACTION_DIGITS; ++digits) fraction *= 10;
        return *whole + fraction;
    }

    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

    bool OnlyBlanksLeft() {
        SkipBlanks();
        return rest.empty();
    }

private:
    std::string_view rest;
};

std::optional<int64_t> ScanDate(Scanner& scanner) {
    // Only the width of the first number decides the order: 2024-03-05 and 03/05/2024 are both 5
    // March, and either separator suits either order.
    const bool yearFirst = scanner.DigitsAhead() == 4;
    const int first = scanner.Number();
    const std::string_view separator = scanner.Take("/") ? "/" : scanner.Take("-") ? "-" : "";
    if (separator.empty()) return std::nullopt;
    const int second = scanner.Number();
    // The second separator must match the first, so 2024-03/05 is refused.
    const int third = scanner.NumberAfter(separator);
    return yearFirst ? TicksOfDate(first, second, third) : TicksOfDate(third, first, second);
}

std::optional<int64_t> ScanTimeOfDay(Scanner& scanner) {
    constexpr int64_t HALF_DAY = 12 * TimeSpan::TICKS_PER_HOUR;
    const std::optional<int64_t> time = scanner.TimeAfterHour(scanner.Number());
    if (!time) return std::nullopt;
    scanner.SkipBlanks();
    // The remainder makes 12:30 AM 00:30, and below it keeps 12:30 PM at 12:30 instead of moving
    // it into the next day.
    if (scanner.Take("AM") || scanner.Take("am")) return *time % HALF_DAY;
    if (scanner.Take("PM") || scanner.Take("pm")) return *time % HALF_DAY + HALF_DAY;
    return time;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, TICKS_PER_DAY);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, TICKS_PER_HOUR);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, TICKS_PER_MINUTE);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, TICKS_PER_SECOND);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, TICKS_PER_MILLISECOND);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Take("-");
    // This may be days or hours; what follows decides.
    int days = scanner.Number();
    std::optional<int64_t> time = 0;
    if (scanner.Take(".")) {
        time = scanner.TimeAfterHour(scanner.Number());
    } else if (text.find(':') != std::string_view::npos) {
        // A colon without a leading "d." means that the first number was the hour. Hours stop at
        // 23, so 36 hours must be written "1.12:00".
        time = scanner.TimeAfterHour(days);
        days = 0;
    }
    if (days < 0 || !time || !scanner.OnlyBlanksLeft()) return std::nullopt;
    // Dividing the room that is left keeps the test itself from overflowing. The length is then at
    // most INT64_MAX, so it can also be negated.
    if (days > (INT64_MAX - *time) / TICKS_PER_DAY) return std::nullopt;

    const int64_t length = days * TICKS_PER_DAY + *time;
    return TimeSpan{negative ? -length : length};
}

std::string TimeSpan::ToString() const {
    // The sign is written once, and the components, which each carry it, are printed without
    // theirs: -90 minutes has Hours -1 and Minutes -30 and reads "-01:30:00".
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const int64_t fraction = ticks % TICKS_PER_SECOND) text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // The builtin reports overflow instead of running into the undefined behaviour of a plain
    // signed sum.
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks)) ThrowOverflow();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks)) ThrowOverflow();
    return difference;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<int64_t> date = TicksOfDate(year, month, day);
    const std::optional<int64_t> time = TicksOfTime(hour, minute, second);
    if (!date || !time) {
        throw std::out_of_range(
            fmt::format("{}-{}-{} {}:{}:{} is no date and time.", year, month, day, hour, minute, second));
    }
    ticks = *date + *time;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    // The sums and differences in the header that yield a DateTime pass through here, which keeps
    // ticks from 0 to MAX_TICKS. CalendarDate and TimeOfDay rely on that, since their division and
    // remainder would go wrong below zero.
    if (ticks < 0 || ticks > MAX_TICKS) throw std::out_of_range("The date lies outside the years 1 to 9999.");
    DateTime moment;
    moment.ticks = ticks;
    return moment;
}

DateTime DateTime::Max() {
    return FromTicks(MAX_TICKS);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner(text);
    const std::optional<int64_t> date = ScanDate(scanner);
    if (!date) return std::nullopt;
    // A date alone means midnight. This call has also skipped the blanks before a time, so
    // "2024-03-05 14:30" continues at the hour.
    if (scanner.OnlyBlanksLeft()) return FromTicks(*date);

    scanner.Take("T");
    const std::optional<int64_t> time = ScanTimeOfDay(scanner);
    if (!time || !scanner.OnlyBlanksLeft()) return std::nullopt;
    // Cannot throw, because both parts have passed their range tests.
    return FromTicks(*date + *time);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    // A chrono month converts only to unsigned, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

std::string DateTime::ToString() const {
    return fmt::format("{} {:02}:{:02}:{:02}", ToDateString(), Hour(), Minute(), Second());
}

std::string DateTime::ToDateString() const {
    // The padding gives a form that TryParse reads back as month first.
    return fmt::format("{:02}/{:02}/{:04}", Month(), Day(), Year());
}
