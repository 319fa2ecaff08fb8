#include "model/qt_message_filter.h"

#include <QApplication>
#include <gtest/gtest.h>

// The widget tests' main: a QApplication on the offscreen platform (96 dpi, no display).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The programs the tests start speak the language of the user's locale: the tests read
    // their Japanese, whatever the machine's. A test of another language sets its own.
    qputenv("LANGUAGE", "ja");
    orvan::InstallQtMessageFilter();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
