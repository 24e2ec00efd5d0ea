/*
 * Copies the text, swapping each occurrence of a word for its replacement only where neither
 * neighbour is a letter, digit, "_", "," or ".".
 */
#include "expression/whole_word.h"

namespace expression {

namespace {
bool partOfWord(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u',' || c == u'.';
}
} // namespace

QString ЗаменитьСлово(const QString& текст, const QString& слово, const QString& замена)
{
    QString result;
    result.reserve(текст.size());
    qsizetype from = 0;
    // Stepping by one finds overlapping hits. A hit starting inside one already replaced (at <
    // from) is skipped: in "-+-+-" with "-+-", the second hit is skipped.
    for (qsizetype at = текст.indexOf(слово); at >= 0; at = текст.indexOf(слово, at + 1)) {
        if (at < from)
            continue;
        const qsizetype end = at + слово.size();
        const bool before = at > 0 && partOfWord(текст.at(at - 1));
        const bool after = end < текст.size() && partOfWord(текст.at(end));
        if (before || after)
            continue;
        result += QStringView(текст).mid(from, at - from);
        result += замена;
        from = end;
    }
    result += QStringView(текст).mid(from);
    return result;
}

} // namespace expression
