/*
 * Builds the I-beam window, with one shared length and count and, for each of four series, a
 * label, size list and result in its own row. AA looks up the chosen size of all four lists. It
 * then writes a mass or a length for each series from the same length and count.
 */
#include "rolled/ibeams.h"

#include "platform/messages.h"
#include "rolled/ibeam_table.h"

using platform::N;
using platform::T;
using rolled::ЦелоеСоЗнаком;

Форма12::Форма12()
    : ОкноПроката(QStringLiteral("Форма12"), QStringLiteral("Двутавры"), 7200, 4560)
{
    Фон(QStringLiteral(":/ibeams/texture.svg"), QSize(128, 128), QPointF(240, 3000));

    Метка2 = kit::Надпись(this, QStringLiteral("Метка2"), QStringLiteral("Длина, мм"), 120, 120, 1200, 285);
    Текст1 = kit::Поле(this, QStringLiteral("Текст1"), 1380, 120, 1335, 285, QStringLiteral("1000"));
    Метка7 = kit::Надпись(this, QStringLiteral("Метка7"), QStringLiteral("Количество"), 120, 480, 1200, 285);
    Kol = kit::Поле(this, QStringLiteral("Kol"), 1380, 480, 1335, 285, QStringLiteral("1"));

    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Считать"), 4440, 60, 2520, 855);

    Метка8 = kit::Надпись(this, QStringLiteral("Метка8"), QStringLiteral("Номер"), 4080, 1020, 1200, 255);
    Метка3 = kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("Масса, кг"), 5520, 1020, 1440, 255);

    const auto ряд
        = [this](int серия, const QString& имяМетки, const QString& название, const QString& имяСписка,
              const QString& имяРезультата, QLabel*& метка, QComboBox*& список, QLineEdit*& результат) {
              // Rows are 660 twips apart from 1320, so series 1 sits at 1320 and series 4 at 3300;
              // each label starts 90 higher.
              const double y = 1320 + (серия - 1) * 660;
              метка = kit::Надпись(this, имяМетки, название, 120, y - 90, 3840, 495);
              список = kit::Список(
                  this, имяСписка, rolled::РазмерыДвутавров(серия), 4080, y, 1200, 315, [this] { AA(); });
              // Each list starts on its first size, so a first run finds a key in every series.
              список->setCurrentIndex(0);
              результат = kit::Результат(this, имяРезультата, 5520, y, 1440, 315);
          };
    ряд(1, QStringLiteral("Метка1"), QStringLiteral("Двутавры стальные горячекатанные"),
        QStringLiteral("D1_T"), QStringLiteral("Текст2"), Метка1, D1_T, Текст2);
    ряд(2, QStringLiteral("Метка4"),
        QStringLiteral("Двутавры стальные горячекатанные с параллельными гранями полок"),
        QStringLiteral("D2_T"), QStringLiteral("Текст3"), Метка4, D2_T, Текст3);
    ряд(3, QStringLiteral("Метка5"), QStringLiteral("Двутавры дополнительной серии (Д)"),
        QStringLiteral("D3_T"), QStringLiteral("Текст4"), Метка5, D3_T, Текст4);
    ряд(4, QStringLiteral("Метка6"), QStringLiteral("Балки двутавровые стальные специальные"),
        QStringLiteral("D4_T"), QStringLiteral("Текст5"), Метка6, D4_T, Текст5);

    Кнопки([this] { AA(); }, QRectF(1680, 3960, 1455, 405), QRectF(4080, 3960, 1455, 405));

    Направление направление;
    направление.ввод = Текст1;
    направление.меткаВвода = Метка2;
    направление.меткиРезультатов = { Метка3 };
    направление.результаты = { Текст2, Текст3, Текст4, Текст5 };
    ПараНаправлений(Рамка1, направление, QRectF(120, 240, 2280, 255), QRectF(120, 525, 2280, 255));

    setTabOrder(Текст1, Kol);
    setTabOrder(Kol, D1_T);
    setTabOrder(D1_T, D2_T);
    setTabOrder(D2_T, D3_T);
    setTabOrder(D3_T, D4_T);
    setTabOrder(D4_T, Комманда1);
    setTabOrder(Комманда1, Комманда2);

    ВыбратьМассуПоДлине();
}

void Форма12::AA()
{
    Прогон([this] {
        // Every size is looked up before anything is computed; each list in its own series.
        std::array<std::optional<double>, 4> m;
        // Each lookup is in the list's own series only.
        for (int s = 0; s < 4; ++s)
            m[s] = rolled::МассаМетраДвутавра(s + 1, списки()[s]->currentText());

        for (int s = 0; s < 4; ++s) {
            // Lists are checked in series order inside the writing loop; the first with no key
            // goes to Отказать after the series before it have had their results written.
            if (!m[s])
                kit::Отказать(QStringLiteral("Укажите правильно номер сортамента"), списки()[s]);
            const double L = N(Текст1->text());
            const double K = N(Kol->text());
            // Mass is m·L·K/10, which is hundredths of a kg, made whole and divided by 100, so 10
            // kg/m over 1000 mm in one piece gives 10 kg; in length mode 10 kg gives 10·1000/10/1
            // = 1000 mm.
            if (Опция1->isChecked())
                результаты()[s]->setText(T(ЦелоеСоЗнаком(*m[s] * L * K / 10) / 100));
            else
                результаты()[s]->setText(T(ЦелоеСоЗнаком(L * 1000 / *m[s] / K)));
        }
    });
}
