#include "figures/circle_ring.h"
#include "figures/circle_sector.h"
#include "figures/circle_segment.h"
#include "figures/ellipse.h"
#include "figures/parallelogram.h"
#include "figures/rectangle.h"
#include "figures/rhombus.h"
#include "figures/right_triangle.h"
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
        auto run = [](QWidget* w, QList<QLineEdit*> in, QStringList v, QString name) {
            for (int i = 0; i < in.size(); ++i)
                testing::type(in[i], v[i]);
            testing::click(w->findChild<QPushButton*>("Комманда1"));
            testing::shoot(w, name);
        };
        auto* t = testing::open<Форма20>();
        run(t, { t->a, t->b, t->c }, { "3", "4", "5" }, "Форма20");
        auto* s = testing::open<Форма21>();
        run(s, { s->a, s->b }, { "10", "10" }, "Форма21");
        auto* r = testing::open<Форма36>();
        run(r, { r->Текст1, r->Текст2 }, { "3", "45" }, "Форма36");
        auto* k = testing::open<Форма34>();
        run(k, { k->Текст1 }, { "10" }, "Форма34");
        testing::click(k->Опция4);
        run(k, { k->Текст4 }, { "6" }, "Форма34-ring");
        auto* p = testing::open<Форма35>();
        run(p, { p->Текст1, p->Текст2 }, { "4", "3" }, "Форма35");
        testing::click(p->Опция2);
        testing::shoot(p, "Форма35-square");
        auto* c = testing::open<Форма37>();
        run(c, { c->Текст1, c->Текст2 }, { "10", "90" }, "Форма37");
        testing::click(c->Опция2);
        testing::shoot(c, "Форма37-2");
        auto* e = testing::open<Форма58>();
        run(e, { e->Текст1, e->Текст2 }, { "6", "10" }, "Форма58");
        auto* g = testing::open<Форма50>();
        run(g, { g->Текст1, g->Текст2, g->Текст3 }, { "10", "60", "30" }, "Форма50");
        g->Изображение1->grab().scaled(g->Изображение1->size() * 4).save("/tmp/i13/shots/zoom50.png");
        auto* h = testing::open<Форма51>();
        run(h, { h->Текст1, h->Текст2 }, { "6", "8" }, "Форма51");
        h->Изображение1->grab().scaled(h->Изображение1->size() * 4).save("/tmp/i13/shots/zoom51.png");
        c->Изображение1->grab().scaled(c->Изображение1->size() * 4).save("/tmp/i13/shots/zoom37.png");
        QCOMPARE(boxes.count(), 0);
    }
};

QTEST_MAIN(FiguresTest)
#include "tst_figures.moc"
