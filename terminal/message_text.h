// Messages that hold the user's text (file names, values from the command line, puzzle
// names). Every value is put into the pattern in one pass, so a "%1" inside a file name stays
// exactly as typed; chaining QString::arg would read it as the next place to fill.
#pragma once

#include <QString>

#include <concepts>
#include <string>

namespace zb::cli {

namespace message_detail {

inline QString asText(const QString& text) { return text; }
inline QString asText(const char* text) { return QString::fromUtf8(text); }
inline QString asText(const std::string& text) { return QString::fromStdString(text); }
inline QString asText(QLatin1StringView text) { return text; }
template <std::integral Number>
QString asText(Number number)
{
    return QString::number(number);
}

} // namespace message_detail

// "%1: kann nicht geschrieben werden (%2)" with each %N replaced by the N-th value, once.
template <typename... Values>
QString messageWith(const QString& pattern, const Values&... values)
{
    static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= 9, "QString::arg fills %1 to %9");
    return pattern.arg(message_detail::asText(values)...);
}

} // namespace zb::cli
