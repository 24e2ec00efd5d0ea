#include "platform/number.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// The power of ten of the first significant digit of a number text (digits, one '.', an
// exponent): "0.05" gives -2, "120e-1" gives 1. It tells an over-range value from an
// under-range one, whatever the sign of the written exponent.
long long ПорядокПервойЦифры(const QByteArray& latin)
{
    qsizetype mark = latin.indexOf('e');
    if (mark < 0)
        mark = latin.indexOf('E');
    long long exponent = 0;
    if (mark >= 0) {
        const QByteArray written = latin.mid(mark + 1);
        for (char c : written)
            if (c >= '0' && c <= '9')
                exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL); // saturates
        if (written.startsWith('-'))
            exponent = -exponent;
    }
    QByteArray mantissa = mark < 0 ? latin : latin.left(mark);
    if (mantissa.startsWith('-') || mantissa.startsWith('+'))
        mantissa.remove(0, 1);
    const qsizetype point = mantissa.indexOf('.');
    const long long integerDigits = point < 0 ? mantissa.size() : point;
    const QByteArray digits = QByteArray(mantissa).replace(".", "");
    for (qsizetype k = 0; k < digits.size(); ++k)
        if (digits.at(k) != '0')
            return integerDigits - 1 - k + exponent;
    return 0;
}

} // namespace

std::optional<double> TryN(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    // The C library's conversions follow the user's locale, which may want a comma: read and
    // write through the locale-free ones.
    QByteArray latin = trimmed.toLatin1();
    latin.replace(',', '.');
    const char* begin = latin.constData();
    const char* const end = begin + latin.size();
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc() && stop == end && Finite(value))
        return value;
    if (error != std::errc::result_out_of_range)
        return std::nullopt;
    // Beyond a double: the value decides, not the written form. The 15-digit text of the
    // largest doubles (1,79769313486232E+308) reads back as the largest double; any larger
    // value is no number; a value too small for a double reads as 0.
    const bool negative = *begin == '-';
    long double wide = 0;
    const auto [wideStop, wideError] = std::from_chars(begin, end, wide);
    if (wideError == std::errc() && wideStop == end) {
        const long double magnitude = std::fabs(wide);
        constexpr double largest = std::numeric_limits<double>::max();
        if (magnitude <= 1.79769313486232e308L) {
            if (magnitude > largest)
                return negative ? -largest : largest;
            return double(wide) == 0 ? 0.0 : double(wide);
        }
        return std::nullopt;
    }
    if (ПорядокПервойЦифры(latin) < 0)
        return 0.0;
    return std::nullopt;
}

double N(const QString& text)
{
    if (auto value = TryN(text))
        return *value;
    throw НеЧисло("no number: " + text.toStdString());
}

QString T(double x)
{
    if (!Finite(x))
        throw НеЧисло("result is not finite");
    if (x == 0)
        return QStringLiteral("0");
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer); // as printf's %.15g
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

double Fix(double x)
{
    return std::trunc(x);
}

double Округлить(double x, int n)
{
    const double scaled = x * std::pow(10.0, n) + 0.5;
    if (!Finite(scaled))
        return x;
    return Fix(scaled) / std::pow(10.0, n);
}

double ОкруглитьСоЗнаком(double x, int n)
{
    if (x <= 0)
        return -Округлить(-x, n);
    return Округлить(x, n);
}

} // namespace platform
