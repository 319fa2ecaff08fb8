#include "model/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace orvan;

// Qt reports a failed file operation with the system's English text; the user reads the
// common causes in Japanese, and anything else as the system said it.
TEST(SystemReasonOf, QtTextsOfCommonCausesReadInJapanese) {
    struct Case {
        int Error;
        const char* Expected;
    };
    for (const Case c : {Case{EACCES, "アクセスが拒否されました。"},
                         Case{ENOENT, "ファイルまたはフォルダーが見つかりません。"},
                         Case{ENOSPC, "ディスクの空き領域が不足しています。"},
                         Case{EISDIR, "ファイルではなくフォルダーです。"}}) {
        const QString qtText = QString::fromLocal8Bit(std::strerror(c.Error));
        EXPECT_EQ(SystemReasonOf(qtText), QString::fromUtf8(c.Expected)) << c.Error;
        EXPECT_EQ(SystemReasonOf(qtText), SystemReason(c.Error));
    }
    EXPECT_EQ(SystemReasonOf(QStringLiteral("Unknown error")), QStringLiteral("Unknown error"));
    EXPECT_EQ(SystemReasonOf(QString()), QString());
}
