// Exports to a device the user named: written in place, their errors reported.
#include "output/bmp_file.h"
#include "output/png_file.h"
#include "model/orvan_error.h"
#include "support/temp_folder.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace orvan;

// A full disk, met while writing after the file was opened: the device is written in
// place (not replaced by a regular file) and the error carries the system's reason.
// The "full" device is made inside the test folder where that is allowed (as root, who
// could otherwise replace the system's own), else the system's /dev/full is used.
TEST(DeviceOutput, FullDiskIsReportedAndTheDeviceKept) {
    TempFolder folder;
    QString full = folder.file(QStringLiteral("full"));
    if (mknod(full.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        if (geteuid() == 0 || !QFileInfo(QStringLiteral("/dev/full")).isWritable())
            GTEST_SKIP() << "no full device to write to";
        full = QStringLiteral("/dev/full");
    }
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    const std::function<void()> writers[] = {
        [&] { WriteBmpFile(image, full); },
        [&] { WritePngFile(image, full); },
    };
    for (const auto& write : writers) {
        try {
            write();
            ADD_FAILURE() << "no error";
        } catch (const OrvanError& e) {
            EXPECT_TRUE(e.message().contains(full)) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("\nディスクの空き領域が不足しています。")))
                << e.message().toStdString();
        }
        struct stat st {};
        ASSERT_EQ(stat(full.toLocal8Bit().constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
}
