// Test main for widget suites: a QApplication on the offscreen platform with two screens (unless
// the caller chose another platform, e.g. xvfb for screenshots), GL contexts shared for the web
// engine, and the German locale.
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screens of a desktop: a large primary screen and, to its right, a laptop's
    // 1366 x 768 one, so that windows can be shown on a screen they do not fit.
    QTemporaryDir platformConfig;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && platformConfig.isValid()) {
        const QString path = platformConfig.filePath(QStringLiteral("offscreen.json"));
        QFile config(path);
        if (config.open(QIODevice::WriteOnly) && config.write(R"({"screens": [
                {"name": "Hauptschirm", "x": 0, "y": 0, "width": 1920, "height": 1200},
                {"name": "Laptop", "x": 1920, "y": 0, "width": 1366, "height": 768}]})") > 0) {
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
        }
    }
    // The web engine runs as root only without its sandbox.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
