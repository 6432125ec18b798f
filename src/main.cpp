// Vornik: the program entry.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vornik v5.0"));
    window.resize(900, 650);
    window.show();
    return app.exec();
}
