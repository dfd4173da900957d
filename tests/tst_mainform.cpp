// The hidden main form: it creates, owns and shows the editor window and never shows itself.
#include "editor/picture.h"
#include "editor/segmodel.h"
#include "editor/view.h"
#include "shell/application.h"
#include "shell/main.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

class TestMainForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void editorIsTheOnlyVisibleWindow();
    void editorGoesWithItsOwner();
    void cleanup();

private:
    QTemporaryDir configHome_;
};

// The editor reads its settings file as it is shown: from an empty folder, never the user's own.
void TestMainForm::initTestCase() {
    QVERIFY(configHome_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
}

void TestMainForm::editorIsTheOnlyVisibleWindow() {
    TFormMain main;
    QCOMPARE(Application::Forms().size(), 2);
    QCOMPARE(Application::Forms()[0], &main);
    auto* view = qobject_cast<TFormView*>(Application::Forms()[1]);
    QVERIFY(view);
    QCOMPARE(view->parent(), &main);
    QVERIFY(view->isVisible());
    QVERIFY(!main.isVisible());

    main.show(); // as the program body does before the message loop
    QVERIFY(!main.isVisible());
    QVERIFY(view->isVisible());
    QCOMPARE(Seg.SegMax, 7); // the editor's show handler ran
}

void TestMainForm::editorGoesWithItsOwner() {
    auto* main = new TFormMain;
    QPointer<QWidget> view = Application::Forms().last();
    QVERIFY(view);
    delete main;
    QVERIFY(view.isNull());
}

void TestMainForm::cleanup() {
    Seg = TSeg{};
    Bmp = QImage();
}

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
