// The main of every test program: GoogleTest on Qt's offscreen platform, with the settings
// of the tests kept away from the user's own (a temporary XDG_CONFIG_HOME).
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include "platform/Format.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen is a 1366x768 one, as a translator's laptop has: windows that are
    // kept inside the screen keep their designed sizes on it. Two more screens, far to its right,
    // a large one and a small one (a netbook or a scaled display), take a window moved onto
    // them on purpose. The platform takes the first by name as the primary screen.
    QTemporaryDir screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile file(screens.filePath(QStringLiteral("screens.json")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
                "screens": [{"name": "Ekran", "x": 0, "y": 0, "width": 1366, "height": 768,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0},
                            {"name": "Wielki", "x": 4000, "y": 0, "width": 1920, "height": 1200,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0},
                            {"name": "Maly", "x": 8000, "y": 0, "width": 1024, "height": 480,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
        }
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    platform::setApplicationTitle(QStringLiteral("Travenko"));
    platform::pinPolishFormats();
    return RUN_ALL_TESTS();
}
