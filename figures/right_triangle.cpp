/*
 * Builds the right-triangle window: a frame of inputs with five options for which two values are
 * given, two input fields, a decimals setting and a compute button, and a result frame with seven
 * output fields. Each option is paired with a set of captions and a formula of the two typed
 * numbers. These pairs, the input and result lists, the field to focus on an error and its message
 * are handed to the base window.
 */
#include "figures/right_triangle.h"

using namespace figures;

Форма36::Форма36()
    : ОкноФигуры({ .имя = QStringLiteral("Форма36"),
        .заголовок = QStringLiteral("Треугольник прямоугольный"),
        .ширина = 7410,
        .высота = 4500 })
{
    Рамка1
        = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 3450, 4260);
    // The five options sit in one column inside Рамка1; each one selects one of the five ways
    // handed to Способы below.
    СтолбецОпций(Рамка1, 150, 300, 3150, 300,
        {
            { &Опция1, QStringLiteral("Опция1"), QStringLiteral("Катет 1 и угол прилежащий") },
            { &Опция2, QStringLiteral("Опция2"), QStringLiteral("Катет 1 и угол противолежащий") },
            { &Опция3, QStringLiteral("Опция3"), QStringLiteral("Катет 1 и катет 2") },
            { &Опция4, QStringLiteral("Опция4"), QStringLiteral("Катет 1 и гипотенуза") },
            { &Опция5, QStringLiteral("Опция5"), QStringLiteral("Гипотенуза и угол") },
        });
    // Both input captions are left empty here, because the chosen way supplies them.
    СтолбецВводов(Рамка1, 150, 1950, 1500, 1650,
        {
            { &Текст1, QStringLiteral("Метка1"), {}, QStringLiteral("Текст1") },
            { &Текст2, QStringLiteral("Метка2"), {}, QStringLiteral("Текст2") },
        });
    Знаки(Рамка1, QStringLiteral("Метка10"), QStringLiteral("знаков после запятой"), 150, 2910, 2250, 900);
    Считать(Рамка1, 150, 3600, 3150, 420);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Результат"), 3690, 120, 3600, 4260);
    // The first three results have empty captions that change with the option, while area,
    // perimeter and both radii keep the fixed captions given here.
    СтолбецРезультатов(Рамка2, 150, 360, 2010, 1290,
        {
            { &Текст3, QStringLiteral("Метка3"), {}, QStringLiteral("Текст3") },
            { &Текст4, QStringLiteral("Метка4"), {}, QStringLiteral("Текст4") },
            { &Текст5, QStringLiteral("Метка5"), {}, QStringLiteral("Текст5") },
            { &Текст6, QStringLiteral("Метка6"), QStringLiteral("Площадь"), QStringLiteral("Текст6") },
            { &Текст7, QStringLiteral("Метка7"), QStringLiteral("Периметр"), QStringLiteral("Текст7") },
            { &Текст8, QStringLiteral("Метка8"), QStringLiteral("R впис.окружн."), QStringLiteral("Текст8") },
            { &Текст9, QStringLiteral("Метка9"), QStringLiteral("R описанной окружности"),
                QStringLiteral("Текст9") },
        });
    Выход(Рамка2, 150, 3600, 3300, 420);

    // The order of входы matches the formulas' indices: x[0] pairs with Текст1 and x[1] with
    // Текст2.
    входы = { Текст1, Текст2 };
    результаты = { Текст3, Текст4, Текст5, Текст6, Текст7, Текст8, Текст9 };
    фокусОшибки = Текст1;
    текстОшибки = УточнитеЗначениеПараметров;

    // Splits one list of five captions into two: the first two go to the inputs and the remaining
    // three to the changing results. For Опция1, "Катет 1" and "Угол 1" label the inputs, and
    // "Катет 2", "Гипотенуза" and "Угол 2" label the results.
    auto Способ = [](QRadioButton* опция, QStringList подписи, Формула формула) {
        return СпособФигуры { .опция = опция,
            .вид = { .подписиВходов = подписи.mid(0, 2), .подписиРезультатов = подписи.mid(2) },
            .формула = std::move(формула) };
    };
    // With Опция2 the given angle is "Угол 2", the one opposite "Катет 1", so "Угол 1" moves into
    // the results.
    Способы(
        {
            Способ(Опция1,
                { QStringLiteral("Катет 1"), QStringLiteral("Угол 1"), QStringLiteral("Катет 2"),
                    QStringLiteral("Гипотенуза"), QStringLiteral("Угол 2") },
                [](const QList<double>& x) { return ПрямоугольныйПоКатетуИПрилежащемуУглу(x[0], x[1]); }),
            Способ(Опция2,
                { QStringLiteral("Катет 1"), QStringLiteral("Угол 2"), QStringLiteral("Катет 2"),
                    QStringLiteral("Гипотенуза"), QStringLiteral("Угол 1") },
                [](const QList<double>& x) { return ПрямоугольныйПоКатетуИПротиволежащемуУглу(x[0], x[1]); }),
            Способ(Опция3,
                { QStringLiteral("Катет 1"), QStringLiteral("Катет 2"), QStringLiteral("Гипотенуза"),
                    QStringLiteral("Угол 1"), QStringLiteral("Угол 2") },
                [](const QList<double>& x) { return ПрямоугольныйПоДвумКатетам(x[0], x[1]); }),
            Способ(Опция4,
                { QStringLiteral("Катет 1"), QStringLiteral("Гипотенуза"), QStringLiteral("Катет 2"),
                    QStringLiteral("Угол 1"), QStringLiteral("Угол 2") },
                [](const QList<double>& x) { return ПрямоугольныйПоКатетуИГипотенузе(x[0], x[1]); }),
            Способ(Опция5,
                { QStringLiteral("Гипотенуза"), QStringLiteral("Угол 1"), QStringLiteral("Катет 1"),
                    QStringLiteral("Катет 2"), QStringLiteral("Угол 2") },
                [](const QList<double>& x) { return ПрямоугольныйПоГипотенузеИУглу(x[0], x[1]); }),
        },
        { .подписиВходов = Метки({ QStringLiteral("Метка1"), QStringLiteral("Метка2") }),
            .подписиРезультатов
            = Метки({ QStringLiteral("Метка3"), QStringLiteral("Метка4"), QStringLiteral("Метка5") }) });
}
