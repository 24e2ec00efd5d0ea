#include "figures/triangle.h"
#include "tests/support/support.h"

#include <QtTest>

class FiguresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepare(); }
    void cleanup() { testing::closeAll(); }
    void look()
    {
        testing::Boxes boxes;
        auto* w = testing::open<Форма20>();
        testing::shoot(w, "Форма20");
        testing::type(w->a, "3");
        testing::type(w->b, "4");
        testing::type(w->c, "5");
        testing::click(w->Комманда1);
        testing::shoot(w, "Форма20-run");
        testing::click(w->Опция3);
        testing::shoot(w, "Форма20-3");
    }
};

QTEST_MAIN(FiguresTest)
#include "tst_figures.moc"
