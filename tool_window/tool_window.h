// The tool-window kit: what every tool window of the menu is built from, each piece written
// once.
//   tool_window.h   ОкноИнструмента, the fixed window: client size in twips, fixed border,
//                   the one font of the tool windows (MS Sans Serif 8.25), the tiled
//                   background, keep-above on request
//   builders.h      one builder per kind of control, parent first: captions, filtered inputs,
//                   results with the hand-back to register X, unit captions, lists, frames,
//                   option groups with their event rules, lines, "Считать" and "Выход"
//   decimals.h      the decimals list "0" to "15"
//   guarded.h       π, and arithmetic that fails instead of giving an infinity or a NaN
//   rounding.h      the rounding family, one rule per name
//   compute.h       the compute runner: no exception leaves a handler; a failure empties the
//                   named results, shows the message and sets the focus
//   keyed_table.h   rows looked up by the exact text of their key
//   drawing.h       an SVG drawing with labels and fields laid over it, letters coloured by way
//   ways.h          per option of a window: captions, shown inputs, letter colours, picture
//   topic_list.h    a list whose selection shows a text or a picture in a panel
// Number patterns ("0.00", "# ##0", …) live in platform/ beside N and T.
//
// A window is a thin reader and writer of its fields on the kit (tests/kit builds this one):
//
//   class Форма99 : public kit::ОкноИнструмента {
//   public:
//       Форма99() : ОкноИнструмента({ .имя = u"Форма99"_s, .заголовок = u"Круг"_s,
//                                      .ширина = 3600, .высота = 1800 })
//       {
//           kit::Надпись(this, u"Метка1"_s, u"Диаметр"_s, 120, 165, 1200, 225);
//           Поле1 = kit::Ввод(this, u"Поле1"_s, 1320, 120, 1440, 315);
//           Поле2 = kit::Результат(this, u"Поле2"_s, 1320, 540, 1440, 315);
//           kit::КнопкаСчитать(this, u"Комманда1"_s, 120, 1200, 1500, 435, [this] { AA(); });
//           kit::КнопкаВыход(this, u"Комманда2"_s, 1920, 1200, 1500, 435);
//       }
//       void AA() { kit::Выполнить([this] { Поле2->setText(platform::T(
//                       kit::Квадрат(platform::N(Поле1->text())) * kit::Пи / 4)); },
//                   { .очистить = { Поле2 }, .текст = u"Уточните параметры!"_s, .фокус = Поле1 }); }
//       QLineEdit* Поле1; QLineEdit* Поле2;
//   };
//
// The subsystem's registration.cpp hands it to the menu:
// platform::ЗарегистрироватьОкно<Форма99>(u"Форма99"_s). A result shown to the chosen decimals
// is kit::ТекстОкругления(x, kit::Знаков(Комбо1)); a look-up by list text is kit::НайтиПоКлючу.
#pragma once

#include "tool_window/builders.h"
#include "tool_window/compute.h"
#include "tool_window/decimals.h"
#include "tool_window/drawing.h"
#include "tool_window/guarded.h"
#include "tool_window/keyed_table.h"
#include "tool_window/rounding.h"
#include "tool_window/topic_list.h"
#include "tool_window/ways.h"

#include <QLabel>
#include <QPointF>
#include <QSize>
#include <QWidget>
#include <optional>

namespace kit {

// The one font of the tool windows.
QFont ШрифтОкна();

class ОкноИнструмента : public QWidget {
public:
    // The holder of the background tile (hidden unless the window places it).
    QLabel* Picture1 = nullptr;

protected:
    struct Вид {
        QString имя; // the window's objectName, e.g. Форма3
        QString заголовок;
        double ширина, высота; // client area, twips
        bool поверх = false; // kept above other windows
    };
    explicit ОкноИнструмента(const Вид& вид);

    // Tiles the whole client area with the picture at the given pixel size, kept in Picture1;
    // `место` (twips) shows Picture1 itself there.
    void Фон(const QString& путь, QSize размер, std::optional<QPointF> место = std::nullopt);
};

} // namespace kit
