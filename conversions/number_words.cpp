#include "conversions/number_words.h"

#include "conversions/roman.h"
#include "conversions/words.h"
#include "modules/module1.h"
#include "platform/calculator.h"
#include "platform/number.h"
#include "platform/system.h"
#include "tool_window/compute.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString Слово = u"слово"_s;
const QStringList Род = { u"Муж.род"_s, u"Жен.род"_s, u"Ср.род"_s };

using Сумма = QString (*)(const QString&);
struct Валюта {
    const char16_t* имя;
    Сумма сумма;
};
const Валюта Валюты[] = {
    { u"рубль", conversions::СуммаРубли },
    { u"евро", conversions::СуммаЕвро },
    { u"доллар", conversions::СуммаДоллары },
    { u"марка", conversions::СуммаМарки },
};

} // namespace

Форма47::Форма47()
    : ОкноИнструмента({ .имя = u"Форма47"_s, .заголовок = u"Пропись"_s, .ширина = 5400, .высота = 2040 })
{
    QStringList валюты;
    for (const Валюта& в : Валюты)
        валюты << QString::fromUtf16(в.имя);
    Комбо1 = kit::Список(this, u"Комбо1"_s, валюты << Слово, 120, 120, 1455, 315, [this] { Перевод(); });
    Комбо2 = kit::Список(this, u"Комбо2"_s, Род, 1695, 120, 1455, 315);
    Комманда1 = kit::Кнопка(
        this, u"Комманда1"_s, u"Перевод"_s, 3270, 105, 2010, 345, [this] { Комманда1_Click(); });
    Комманда1->setToolTip(u"Запись числа прописью и занесение этой записи в буфер"_s);
    N = kit::Ввод(this, u"N"_s, 120, 540, 2010, 315, ВводСЗапятой);
    N->setToolTip(u"Для обнуления результата кликните дважды"_s);
    Метка2 = kit::Надпись(this, u"Метка2"_s, u"Римское"_s, 2280, 570, 840, 255);
    // The numeral is shown and copied, never typed into; it has no hand-back.
    Текст1 = kit::РезультатБезПередачи(this, u"Текст1"_s, 3150, 540, 2130, 315);
    Метка1 = kit::Надпись(this, u"Метка1"_s, {}, 120, 960, 5160, 975);
    Метка1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kit::ОтметитьРезультат(Метка1);

    platform::ПриСобытии(N, QEvent::MouseButtonDblClick, [this] { N_DblClick(); });
    // The words label passes its mouse moves on to the window, so a drag over it moves the
    // window too, with the grip kept in the window's own coordinates.
    platform::ПодключитьПеретаскивание(this, [this](int button, double x, double y) { fMove(button, x, y); });

    // Load
    N->setText(platform::ОсновнойКалькулятор() ? platform::ОсновнойКалькулятор()->РегистрY() : u"0"_s);
    Комбо1->setEditText(QString::fromUtf16(Валюты[0].имя));
    Комбо2->setEditText(Род[0]);
    Перевод();
}

// The words, the Roman numeral and the clipboard change together, only when the number reads.
void Форма47::Перевод()
{
    const QString что = Комбо1->currentText();
    Комбо2->setVisible(что == Слово);
    std::function<QString(const QString&)> слова;
    for (const Валюта& в : Валюты)
        if (что == в.имя)
            слова = в.сумма;
    if (что == Слово) {
        const qsizetype род = Род.indexOf(Комбо2->currentText());
        if (род >= 0)
            слова = [род](const QString& число) {
                return conversions::ПрописьЧисла(число, int(род) + 1, {}, {}, {});
            };
    }
    if (!слова) {
        // No words for an unknown choice: nothing stale is shown or copied.
        Метка1->clear();
        Текст1->clear();
        ПоказатьРимское(false);
        return;
    }
    // A number that does not read leaves no words and no numeral beside it; the clipboard
    // keeps what it had.
    const bool переведено = kit::Выполнить(
        [&] {
            const QString текст = слова(N->text());
            const double x = platform::N(N->text());
            const bool римское = x >= 1 && x <= 3999;
            const QString цифры = римское ? conversions::ВРимское(N->text()) : QString();
            Метка1->setText(текст);
            platform::ПоместитьВБуфер(текст);
            Текст1->setText(цифры);
            ПоказатьРимское(римское);
        },
        { .очистить = {}, .текст = u"Ошибка в числе!"_s, .фокус = N });
    if (!переведено)
        ПоказатьРимское(false);
}

void Форма47::ПоказатьРимское(bool видно)
{
    Метка2->setVisible(видно);
    Текст1->setVisible(видно);
}

void Форма47::N_DblClick()
{
    N->setText(u"0"_s);
    Перевод();
}

void Форма47::Комманда1_Click()
{
    Перевод();
}

void Форма47::Stir()
{
    перетаскивание.Stir();
}

void Форма47::fMove(int button, double x, double y)
{
    перетаскивание.fMove(this, button, x, y);
}
