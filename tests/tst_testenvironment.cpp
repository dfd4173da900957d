// The locale pin comes before the static objects of a test's own files, whatever the order in which the
// binary's sources are listed: ctest runs this binary with a Hebrew desktop's variables.
#include "testenvironment.h"

#include <QLocale>
#include <QTest>

namespace {

// Read while the static objects are made; Qt keeps the system locale that it found first.
const QString systemLocaleAtStart = QLocale::system().name();

} // namespace

class TestTestEnvironment : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void localeIsPinnedBeforeStaticObjects() {
        QCOMPARE(systemLocaleAtStart, "C");
        QCOMPARE(QLocale::system().name(), "C");
    }
};

QTEST_GUILESS_MAIN(TestTestEnvironment)
#include "tst_testenvironment.moc"
