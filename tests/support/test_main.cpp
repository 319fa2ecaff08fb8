#include "model/qt_message_filter.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Tests never need a screen; the offscreen platform reports 96 dpi.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The programs the tests start speak the language of the user's locale: the tests read
    // their Japanese, whatever the machine's. A test of another language sets its own.
    qputenv("LANGUAGE", "ja");
    orvan::InstallQtMessageFilter();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
