// The solids windows: their formulas as tables, and the windows driven as a person would.
#include "solids/box.h"
#include "solids/formulas.h"
#include "tests/support/support.h"

#include <QtTest>

using namespace solids;

class SolidsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepare(); }
    void cleanup() { testing::closeAll(); }

    void boxExample()
    {
        auto* w = testing::open<Форма3>();
        testing::type(w->Длина, "100");
        testing::type(w->Ширина, "100");
        testing::type(w->Высота, "100");
        testing::click(w->Комманда1);
        QCOMPARE(w->Масса->text(), QString("7,85"));
        QCOMPARE(w->Объем->text(), QString("1000000"));
        QCOMPARE(w->Площадь->text(), QString("60000"));
        testing::shoot(w, "box");
    }
};

QTEST_MAIN(SolidsTest)
#include "tst_solids.moc"
