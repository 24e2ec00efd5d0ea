/*
 * Implements the shared rolled-steel frame: the metal table and its density lookup, the direction
 * pair that relabels captions and resets the input and results, the compute runner with the
 * parameter error, the metal list and the two buttons. ПараНаправлений stores the window's
 * Направление, which every later Click reads through Направить, so it must run before
 * ВыбратьМассуПоДлине.
 */
#include "rolled/rolled_frame.h"

namespace rolled {

namespace {
const QString ДлинаМм = QStringLiteral("Длина, мм");
const QString МассаКг = QStringLiteral("Масса, кг");

QString Подпись(const QString& текст, bool строчные)
{
    return строчные ? текст.toLower() : текст;
}

struct Металл {
    const char16_t* название;
    double плотность;
};
const Металл Металлы[] = {
    { u"Сталь", 7.85 },
    { u"Алюминий", 2.7 },
    { u"Медь", 8.94 },
};
} // namespace

QStringList СписокМеталлов()
{
    return kit::КлючиТаблицы(Металлы, &Металл::название);
}

double ПлотностьМеталла(const QString& текст)
{
    if (const Металл* металл = kit::НайтиПоКлючу(Металлы, текст, &Металл::название))
        return металл->плотность;
    // A text that is no metal name is taken as the density itself.
    return platform::N(текст);
}

ОкноПроката::ОкноПроката(const QString& имя, const QString& заголовок, double ширина, double высота)
    : ОкноИнструмента({ .имя = имя, .заголовок = заголовок, .ширина = ширина, .высота = высота })
{
}

void ОкноПроката::ПараНаправлений(QWidget* рамка, const Направление& н, QRectF место1, QRectF место2)
{
    // Направить reads only this stored copy, not the caller's.
    направление = н;
    QButtonGroup* группа = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(рамка, группа, QStringLiteral("Опция1"), QStringLiteral("массу по длине"), место1.x(),
        место1.y(), место1.width(), место1.height());
    Опция2 = kit::Опция(рамка, группа, QStringLiteral("Опция2"), QStringLiteral("длину по массе"), место2.x(),
        место2.y(), место2.width(), место2.height());
    // Selecting an option, by the user or by Load, runs its Click once.
    kit::ПриВыборе(Опция1, [this] { Опция1_Click(); });
    kit::ПриВыборе(Опция2, [this] { Опция2_Click(); });
}

void ОкноПроката::ВыбратьМассуПоДлине()
{
    // Through ПриВыборе this runs Опция1_Click, which puts 1000 into the input and empties the
    // results.
    Опция1->setChecked(true);
}

void ОкноПроката::Опция1_Click()
{
    // Mass by length starts from 1000 mm; length by mass starts from an empty input.
    Направить(ДлинаМм, МассаКг, QStringLiteral("1000"));
}

void ОкноПроката::Опция2_Click()
{
    Направить(МассаКг, ДлинаМм, QString());
}

void ОкноПроката::Направить(const QString& вводом, const QString& результатом, const QString& ввод)
{
    const Направление& н = направление;
    н.меткаВвода->setText(Подпись(вводом, н.строчные));
    for (QLabel* метка : н.меткиРезультатов)
        метка->setText(Подпись(результатом, н.строчные));
    // вводПоследним decides whether the input is written before or after the results are emptied;
    // the captions are always rewritten first.
    if (!н.вводПоследним)
        н.ввод->setText(ввод);
    for (QWidget* поле : н.результаты)
        kit::Очистить(поле);
    if (н.вводПоследним)
        н.ввод->setText(ввод);
}

void ОкноПроката::Прогон(const std::function<void()>& шаги)
{
    // Every run of every rolled window shows the same parameter error text.
    kit::Выполнить(шаги, { .очистить = {}, .текст = ОшибкаПараметров, .окно = this });
}

QComboBox* ОкноПроката::СписокМеталла(
    const QString& имя, double l, double t, double w, double h, std::function<void()> приВыборе)
{
    QComboBox* список = kit::Список(this, имя, СписокМеталлов(), l, t, w, h, std::move(приВыборе));
    список->setToolTip(QStringLiteral("Выберите материал или введите плотность"));
    return список;
}

void ОкноПроката::Кнопки(const std::function<void()>& расчёт, QRectF место1, QRectF место2)
{
    Комманда1 = kit::КнопкаСчитать(
        this, QStringLiteral("Комманда1"), место1.x(), место1.y(), место1.width(), место1.height(), расчёт);
    Комманда2 = kit::КнопкаВыход(
        this, QStringLiteral("Комманда2"), место2.x(), место2.y(), место2.width(), место2.height());
}

} // namespace rolled
