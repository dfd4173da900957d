// A shown editor window for the window tests, reached through its component names, with the timer
// stopped so that each test runs the refresh tick itself: no tick comes from the clock, however slow the
// machine. Resets the program's globals on destruction, so no test depends on the one before it.
#pragma once

#include "testenvironment.h"

#include "editor/picture.h"
#include "editor/segmodel.h"
#include "editor/view.h"
#include "shell/globalstr.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

struct ViewFixture {
    // Every window starts without a settings file, and nothing is written to the user's configuration.
    TestTemporaryDir configHome;
    std::unique_ptr<TFormView> view;

    explicit ViewFixture(bool show = true) {
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        // Qt's own settings, where a file dialog keeps its state, read the folder once and would write
        // into the first test's folder after it is gone.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configHome.path());
        view = std::make_unique<TFormView>(nullptr);
        timer()->stop();
        if (show)
            Show();
    }
    // Shows the window as the program does. The show handler starts the timer again; it is stopped at once,
    // before any event is processed.
    void Show() const {
        view->show();
        timer()->stop();
        if (!QTest::qWaitForWindowExposed(view.get()))
            qFatal("the window was not shown");
    }
    ~ViewFixture() {
        view.reset();
        Seg = TSeg{};
        Bmp = QImage();
        ShowHidden = false;
        HiddenKeyCount = 0;
        CurLang.clear();
        globalstr::resetAll();
    }

    template <typename T> T* child(const QString& name) const {
        T* found = view->findChild<T*>(name);
        if (!found)
            qFatal("no component %s", qPrintable(name));
        return found;
    }
    QLineEdit* edit(const QString& suffix) const { return child<QLineEdit>("Edit_" + suffix); }
    QLabel* label(const QString& suffix) const { return child<QLabel>("Label_" + suffix); }
    QRadioButton* radio(const QString& name) const { return child<QRadioButton>("RadioButton_" + name); }
    QCheckBox* labelSwitch() const { return child<QCheckBox>("CheckBox_Labels"); }
    QWidget* image() const { return child<QWidget>("Image1"); }
    QLabel* code() const { return child<QLabel>("Label_Code_Result"); }
    QTimer* timer() const { return child<QTimer>("Timer_PinMapping"); }

    void tick() const { view->Timer_PinMappingTimer(); }

    // Red when the pin check flagged the field, judged by the colour of its label as shown.
    bool isRed(const QString& suffix) const {
        return label(suffix)->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::red);
    }

    // A press over the picture in its own coordinates.
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mouseClick(image(), button, Qt::NoModifier, at);
    }
    // The pointer moved to `at` over the picture, as the window system reports it. Sent to the picture
    // itself: a move through the global cursor sends nothing when the cursor is already there.
    void hover(QPoint at) const {
        QMouseEvent move(QEvent::MouseMove, at, image()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(image(), &move);
    }
};

// The 18 segment names, in the order of the pin table.
inline const QStringList AllPinSuffixes = {"A1", "A2", "B", "C", "D1", "D2", "E", "F",   "G1",
                                           "G2", "H",  "J", "K", "L",  "M",  "N", "DP1", "DP2"};
