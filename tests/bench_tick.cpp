// The refresh tick's cost, and drawing the same strokes with a bare QPainter for comparison: the tick
// polls every 100 ms whether or not anything changed.
#include "editor/picture.h"
#include "editor/segmodel.h"
#include "editor/view.h"

#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// Each benchmark runs once per data row from addRows, so the tick and the bare painter are
// measured on the same two cases.
class BenchTick : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tick_data();
    void tick();
    void barePainter_data();
    void barePainter();
    void cleanup();
};

namespace {

void addRows() {
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("labels");
    QTest::newRow("18 segments, unlit, no labels") << false << false;
    QTest::newRow("18 segments, lit, labels") << true << true;
}

// Writes the global Seg that both benchmarks draw from, giving every stroke the same lit flag;
// cleanup puts Seg back afterwards.
void prepare(bool lit, bool labels) {
    Seg.SegMax = 17;
    Seg.ShowLabels = labels;
    for (TSegStroke& stroke : Seg.Strokes)
        stroke.Lit = lit;
}

} // namespace

void BenchTick::tick_data() {
    addRows();
}

void BenchTick::tick() {
    QFETCH(bool, lit);
    QFETCH(bool, labels);
    TFormView view(nullptr);
    // With the timer stopped, only the benchmark's own calls run the tick handler, so no
    // timer-driven tick adds to the measurement.
    view.findChild<QTimer*>("Timer_PinMapping")->stop();
    view.show();
    view.findChild<QRadioButton*>("RadioButton_Seg18")->setChecked(true);
    // prepare runs after the radio button is checked, so its Seg values are the last ones set
    // before timing.
    prepare(lit, labels);
    QBENCHMARK {
        view.Timer_PinMappingTimer();
    }
}

void BenchTick::barePainter_data() {
    addRows();
}

// The shapes and labels alone: one painter, no saved state, no pin fields, no code, no copy to the control.
void BenchTick::barePainter() {
    QFETCH(bool, lit);
    QFETCH(bool, labels);
    // Seg is filled here by SegTableInit, before prepare sets SegMax, ShowLabels and the lit flags
    // over it.
    SegTableInit(Seg);
    prepare(lit, labels);
    QImage image(200, 280, QImage::Format_RGB32);
    QFont font(QStringLiteral("Monospace"));
    font.setPixelSize(12);
    QBENCHMARK {
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(0x80, 0x80, 0x80));
        p.setFont(font);
        p.setBackgroundMode(Qt::OpaqueMode);
        for (const TSegStroke& s : Seg.Strokes) {
            if (!InCurrentType(Seg, s))
                continue;
            p.setBrush(s.Lit ? Qt::red : Qt::white);
            if (s.ShapeKind == ShapePolygon) {
                QPoint points[6];
                for (int i = 0; i < s.PointCount; ++i)
                    points[i] = QPoint(s.Points[i].X, s.Points[i].Y);
                p.drawPolygon(points, s.PointCount, Qt::OddEvenFill);
            } else {
                // A stroke that is not a polygon is drawn as a 22 by 22 circle whose box starts at
                // its first point.
                p.drawEllipse(QRect(s.Points[0].X, s.Points[0].Y, 22, 22));
            }
            if (Seg.ShowLabels)
                p.drawText(s.LabelText.X, s.LabelText.Y + 10, QString::fromStdString(s.LabelText.Txt));
        }
    }
}

// Runs after each data row, so the global Seg and Bmp of one row never carry into the next.
void BenchTick::cleanup() {
    Seg = TSeg{};
    Bmp = QImage();
}

QTEST_MAIN(BenchTick)
#include "bench_tick.moc"
