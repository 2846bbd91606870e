#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Heartpost by Orlindel");
    window.resize(724, 542);
    window.show();
    return app.exec();
}
