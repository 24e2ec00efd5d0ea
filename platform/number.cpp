#include "platform/number.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace platform {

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
    if (error == std::errc::result_out_of_range) {
        // Too small for a double reads as 0; too large is no number.
        const qsizetype exponent = latin.indexOf('e') >= 0 ? latin.indexOf('e') : latin.indexOf('E');
        if (exponent < 0 || latin.at(exponent + 1) != '-')
            return std::nullopt;
        return 0.0;
    }
    if (error != std::errc() || stop != end || !Finite(value))
        return std::nullopt;
    return value;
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
