#include "platform/number.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::optional<double> TryN(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    QByteArray latin = trimmed.toLatin1();
    latin.replace(',', '.');
    char* end = nullptr;
    const double value = std::strtod(latin.constData(), &end);
    if (end != latin.constData() + latin.size() || !Finite(value))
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
    std::snprintf(buffer, sizeof buffer, "%.15G", x);
    QString text = QString::fromLatin1(buffer);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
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
