// placeholder
#include <QtTest>
class ExpressionTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(ExpressionTest)
#include "tst_expression.moc"
