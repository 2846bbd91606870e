#include "ui/Form1.h"
#include "ui/QtPlatform.h"
#include "ui/WindowLook.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Heartpost"));
    QApplication::setWindowIcon(heartpost::GameIcon());

    heartpost::QtPlatform platform;
    heartpost::Form1 window(platform);
    window.Form_Load();
    window.show();
    return app.exec();
}
