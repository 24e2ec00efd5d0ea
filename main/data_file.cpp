#include "main/data_file.h"

#include "platform/system.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace {
constexpr qint64 позиция = 1000; // byte 1001, counted from 1
}

QString ПутьCalcDat()
{
    return platform::ПапкаДанных() + QStringLiteral("/Calc.dat");
}

double ПрочитатьШирину(const QString& путь)
{
    QFile file(путь);
    if (!file.open(QIODevice::ReadWrite) && !file.open(QIODevice::ReadOnly))
        return 0;
    if (file.size() < позиция + 8 || !file.seek(позиция))
        return 0;
    const QByteArray bytes = file.read(8);
    if (bytes.size() != 8)
        return 0;
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double width;
    std::memcpy(&width, &bits, sizeof width);
    return width;
}

void ЗаписатьШирину(const QString& путь, double ширина)
{
    QFile file(путь);
    if (!file.open(QIODevice::ReadWrite))
        return;
    // Bytes before the width are zero in a new file; a seek past the end alone leaves them undefined.
    if (file.size() < позиция && !file.resize(позиция))
        return;
    if (!file.seek(позиция))
        return;
    quint64 bits;
    const double widened = double(float(ширина));
    std::memcpy(&bits, &widened, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    file.write(bytes, 8);
}

double ШиринаПриЗапуске(double сохранённая, double ширинаЭкрана)
{
    // NaN compares false and falls back to the default too.
    return сохранённая > ШиринаПоУмолчанию && сохранённая < 1e7 && сохранённая <= ширинаЭкрана
        ? double(float(сохранённая))
        : ШиринаПоУмолчанию;
}
