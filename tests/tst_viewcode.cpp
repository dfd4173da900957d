// The code text in the window: what the tick shows for the lit strokes, type and polarity, and the copy
// on a click with its message box and the label's hover look.
#include "modalcatcher.h"
#include "viewfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QMessageBox>

class TestViewCode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codeText_data();
    void codeText();
    void clickCopiesShownText();
    void hover();
};

// The window's path from presses to the label; the arithmetic itself is the model's.
void TestViewCode::codeText_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("anode");
    QTest::addColumn<QList<QPoint>>("presses");
    QTest::addColumn<QString>("code");
    // On the 8-segment type, A1 alone gives 0x80 and B with C gives 0x60, and anode polarity
    // inverts all 8 bits, so 0x80 becomes 0x7F. The width follows the type: two hex digits for 8
    // segments, four for 16 and six for 18.
    QTest::newRow("8 CC A1") << "Seg8" << false << QList<QPoint>{{109, 40}} << "0x80";
    QTest::newRow("8 CA A1") << "Seg8" << true << QList<QPoint>{{109, 40}} << "0x7F";
    QTest::newRow("8 CC B C") << "Seg8" << false << QList<QPoint>{{165, 90}, {147, 190}} << "0x60";
    QTest::newRow("15 CC H") << "Seg15" << false << QList<QPoint>{{82, 90}} << "0x4000";
    // A2 is lit at (140, 40), but the four-digit code shows none of it.
    QTest::newRow("16 CC A2 outside 16 bits") << "Seg16" << false << QList<QPoint>{{140, 40}} << "0x0000";
    QTest::newRow("18 CA none") << "Seg18" << true << QList<QPoint>{} << "0xFFFFFF";
    // DP2 at (28, 40) lies in its circle from (17, 29) to (40, 52); on the inverted 18-segment
    // code it clears 0x020000, which gives 0xFDFFFF.
    QTest::newRow("18 CA DP2") << "Seg18" << true << QList<QPoint>{{28, 40}} << "0xFDFFFF";
}

// The code label changes only on a tick, so all presses come first and one tick follows.
void TestViewCode::codeText() {
    QFETCH(QString, type);
    QFETCH(bool, anode);
    QFETCH(QList<QPoint>, presses);
    QFETCH(QString, code);
    ViewFixture f;
    f.radio(type)->setChecked(true);
    f.radio(anode ? "CA" : "CC")->setChecked(true);
    for (QPoint at : presses)
        f.press(at);
    f.tick();
    QCOMPARE(f.code()->text(), code);
}

void TestViewCode::clickCopiesShownText() {
    globalstr::strinfomation.set("Info!");
    ViewFixture f;
    f.tick();
    f.press({109, 40}); // toggled after the tick: not in the copy yet
    // Clearing first keeps an earlier clipboard text from passing the check.
    QApplication::clipboard()->clear();

    MessageBoxCatcher boxes;
    QTest::mouseClick(f.code(), Qt::LeftButton);

    // The copy is the label's shown "0x00", not the code of the strokes lit now.
    QCOMPARE(QApplication::clipboard()->text(), QString("0x00"));
    QCOMPARE(boxes.Boxes.size(), 1);
    const MessageBoxCatcher::Box& box = boxes.Boxes.first();
    QCOMPARE(box.Title, QString("Info!"));
    QCOMPARE(box.Text, QString("Copied to clipboard"));
    QCOMPARE(box.Icon, QMessageBox::Information);
    QCOMPARE(box.ButtonCount, 1);
    QCOMPARE(box.Parent, f.view.get());
}

// Entering sets the pointing-hand cursor and paints the text in the Highlight colour; leaving
// unsets the cursor and restores the colour read before.
void TestViewCode::hover() {
    ViewFixture f;
    QLabel* code = f.code();
    const QColor plain = code->palette().color(QPalette::Active, QPalette::WindowText);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(code, &enter);
    QCOMPARE(code->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(code->palette().color(QPalette::Active, QPalette::WindowText),
             code->palette().color(QPalette::Highlight));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(code, &leave);
    QVERIFY(!code->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(code->palette().color(QPalette::Active, QPalette::WindowText), plain);
}

QTEST_MAIN(TestViewCode)
#include "tst_viewcode.moc"
