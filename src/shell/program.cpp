// The program body. The main form's constructor creates and shows the editor window; only after it has
// returned does the program have a main form, so the editor's create and show handlers run without one.
#include "shell/application.h"
#include "shell/main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TFormMain formMain;
    Application::SetMainForm(&formMain);
    formMain.show(); // as the message loop does on start: the main form's show handler hides it again
    // When the loop ends, formMain is destroyed and with it the editor window that it owns.
    return app.exec();
}
