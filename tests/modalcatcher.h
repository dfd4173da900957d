// Answers the modal windows that a test's action opens, so that the action's modal loop returns. A modal
// window that the catcher's handler takes is handled and then closed, if the handler left it open. One that
// is still open after the deadline (the handler did not take it, or it came back) is closed and fails the
// test, named by its class and title: a missed catch is a failure, never a test that hangs until CTest's
// timeout.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

class ModalCatcher {
public:
    // `handler` gets each modal window once, as it opens, and returns whether it took it.
    explicit ModalCatcher(std::function<bool(QWidget*)> handler, int deadlineMs = 20000)
        : handler_(std::move(handler)), deadlineMs_(deadlineMs) {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { Poll(); });
        poll_.start(10);
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal != seen_) {
            seen_ = modal;
            since_.start();
            // Outside this timer's own call, so that the poll goes on while the handler runs a modal loop.
            QTimer::singleShot(0, &poll_, [this, window = QPointer<QWidget>(modal)] {
                if (window && handler_(window) && window && window->isVisible())
                    Close(window);
            });
            return;
        }
        if (since_.hasExpired(deadlineMs_)) {
            const QString name =
                QString::fromLatin1(modal->metaObject()->className()) + " \"" + modal->windowTitle() + "\"";
            Close(modal);
            QTest::qFail(qPrintable("a modal window was left open: " + name), __FILE__, __LINE__);
        }
    }

    static void Close(QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    std::function<bool(QWidget*)> handler_;
    int deadlineMs_;
    QTimer poll_;
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
};

// Answers every message box with OK and keeps what each one showed.
struct MessageBoxCatcher {
    struct Box {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon;
        int ButtonCount;
        QWidget* Parent;
        bool StaysOnTop;
    };
    QList<Box> Boxes;
    // The text of the last box, empty when none was caught.
    QString Text() const { return Boxes.isEmpty() ? QString() : Boxes.constLast().Text; }

    ModalCatcher Catcher{[this](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box)
            return false;
        Boxes.append({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                      box->parentWidget(), box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
        box->done(QMessageBox::Ok);
        return true;
    }};
};
