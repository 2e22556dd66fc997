/*
 * Gregorian date arithmetic and message-box button lookups. addSeconds turns a DateTime into one
 * signed count of seconds, adds the offset, splits the sum into whole days and seconds of the day,
 * and rebuilds the date. The button functions map a button set and a position to a count or an
 * Answer.
 */
#include "platform/forms/types.h"

namespace tv::forms {

namespace {

// Days since 1970-01-01 of a Gregorian date, and back (Howard Hinnant's
// civil-date algorithms).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so February's leap day is the last day of the year and the day
    // of the year needs no leap test. January and February belong to the year before.
    y -= m <= 2;
    // An era is a 400-year cycle of 146097 days; subtracting 399 makes the division round down for
    // years before 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 shifts the count so that 1970-01-01 is day 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

}  // namespace

DateTime addSeconds(const DateTime& dt, long long seconds) {
    long long total = daysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day)) * 86400 +
                      dt.hour * 3600LL + dt.minute * 60LL + dt.second + seconds;
    long long days = total / 86400;
    long long rest = total % 86400;
    // Division truncates towards zero. A total of -1 gives days 0 and rest -1, which is corrected
    // here to day -1 at 86399, that is 23:59:59 on 1969-12-31.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime out;
    civilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest / 60 % 60);
    out.second = static_cast<int>(rest % 60);
    return out;
}

int buttonCount(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok: return 1;
        case BoxButtons::OkCancel:
        case BoxButtons::YesNo:
        case BoxButtons::RetryCancel: return 2;
        case BoxButtons::YesNoCancel:
        case BoxButtons::AbortRetryIgnore: return 3;
    }
    // Reached only for a value outside the listed enumerators.
    return 1;
}

Answer answerOfButton(BoxButtons buttons, int index) {
    // An out-of-range index, such as defaultButton 2 with OkCancel, falls back to the first
    // button.
    if (index < 0 || index >= buttonCount(buttons)) index = 0;
    switch (buttons) {
        case BoxButtons::Ok: return Answer::Ok;
        case BoxButtons::OkCancel: return index == 0 ? Answer::Ok : Answer::Cancel;
        case BoxButtons::YesNo: return index == 0 ? Answer::Yes : Answer::No;
        case BoxButtons::YesNoCancel: return index == 0 ? Answer::Yes : index == 1 ? Answer::No : Answer::Cancel;
        case BoxButtons::RetryCancel: return index == 0 ? Answer::Retry : Answer::Cancel;
        case BoxButtons::AbortRetryIgnore:
            return index == 0 ? Answer::Abort : index == 1 ? Answer::Retry : Answer::Ignore;
    }
    return Answer::Ok;
}

}  // namespace tv::forms
