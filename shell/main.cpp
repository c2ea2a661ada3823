// Morvantigrade: the program's entry point.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kilwo Usenet LTD"));
    QApplication::setApplicationName(QStringLiteral("Kilwo Morvantigrad"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Morvantigrade"));
    window.resize(1043, 842);
    window.show();
    return app.exec();
}
