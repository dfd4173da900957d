// The application's main form: never used as a window. It exists so that the program has a main form;
// its create handler creates, owns and shows the editor window, and it stays hidden for the whole run.
#pragma once

#include <QWidget>

class TFormMain : public QWidget {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
};
