// The rolled-steel windows: I-beams, sheets, bars, pipes and rails, driven as a person does,
// and walks over their assortment tables.
#include "main/main_window.h"
#include "platform/windows.h"
#include "rolled_beams/ibeam_table.h"
#include "rolled_beams/ibeams.h"
#include "tests/support/support.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using testing::Boxes;
using testing::text;

namespace {

// The title and texts of the message boxes the windows raise, kept here so a test can compare a
// box against them.
const QString ОшибкаПараметров = QStringLiteral("Ошибка в выборе параметров");
const QString НеКлюч = QStringLiteral("Укажите правильно номер сортамента");
const QString Извините = QStringLiteral("Извините, но ...");

// Gathers the texts of all the combo box's entries in index order, so a whole list can be compared
// in one QCOMPARE; an empty combo gives an empty list.
QStringList items(QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Opens a window through its item of the main window's menu, as a person does.
QWidget* viaMenu(const QString& item)
{
    Форма1* main = platform::Показать<Форма1>();
    auto* action = main->findChild<QAction*>(item);
    // A missing or disabled menu item gives nullptr instead of a window, so the caller can tell a
    // blocked road from an open one.
    if (!action || !action->isEnabled())
        return nullptr;
    action->trigger();
    // The window the action opened is taken to be the active one once trigger() returns, so this
    // returns whatever window is active at that moment.
    return QApplication::activeWindow();
}

} // namespace

class RolledBeamsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepare(); }
    void cleanup() { testing::closeAll(); }

    // ---- I-beams ----
    void ibeamRoadFromTheMenu()
    {
        // The menu item is found on the main window by its object name, and it must be there and
        // enabled before it is triggered.
        Форма1* main = platform::Показать<Форма1>();
        auto* action = main->findChild<QAction*>(QStringLiteral("Двутавр"));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        auto* w = platform::Экземпляр<Форма12>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Двутавры"));
        // The state on opening, before any click: the two inputs, the choices of the four lists,
        // the first option and the empty results.
        QCOMPARE(w->Текст1->text(), QStringLiteral("1000"));
        QCOMPARE(w->Kol->text(), QStringLiteral("1"));
        QCOMPARE(w->D1_T->currentText(), QStringLiteral("10"));
        QCOMPARE(w->D2_T->currentText(), QStringLiteral("10Б1"));
        QCOMPARE(w->D3_T->currentText(), QStringLiteral("24ДБ1"));
        QCOMPARE(w->D4_T->currentText(), QStringLiteral("14С"));
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Метка2->text(), QStringLiteral("Длина, мм"));
        QCOMPARE(w->Метка3->text(), QStringLiteral("Масса, кг"));
        for (QLineEdit* r : { w->Текст2, w->Текст3, w->Текст4, w->Текст5 })
            QVERIFY(r->text().isEmpty());
        testing::shoot(w, QStringLiteral("ibeams-open"));

        // Комманда1 computes the four results from the opening values, and they are compared as
        // the texts shown, with a decimal comma.
        testing::click(w->Комманда1);
        QCOMPARE(w->Текст2->text(), QStringLiteral("9,46"));
        QCOMPARE(w->Текст3->text(), QStringLiteral("8,1"));
        QCOMPARE(w->Текст4->text(), QStringLiteral("27,8"));
        QCOMPARE(w->Текст5->text(), QStringLiteral("16,9"));
        testing::shoot(w, QStringLiteral("ibeams-computed"));

        // A double click on a result hands its text to register X, which is then read back through
        // testing::registerX.
        testing::doubleClick(w->Текст4);
        QCOMPARE(testing::registerX(), QStringLiteral("27,8"));
    }
};

QTEST_MAIN(RolledBeamsTest)
#include "tst_rolled_beams.moc"
