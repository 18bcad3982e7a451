// The main of every test program: GoogleTest on Qt's offscreen platform, with the settings
// of the tests kept away from the user's own (a temporary XDG_CONFIG_HOME).
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "platform/Format.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    platform::setApplicationTitle(QStringLiteral("Travenko"));
    platform::pinPolishFormats();
    return RUN_ALL_TESTS();
}
