#include "model/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace orvan;

// The user reads the common causes in Japanese, anything else as the system says it with
// its number.
TEST(SystemReason, CommonCausesReadInJapanese) {
    struct Case {
        int Error;
        const char* Expected;
    };
    for (const Case c : {Case{EACCES, "アクセスが拒否されました。"},
                         Case{ENOENT, "ファイルまたはフォルダーが見つかりません。"},
                         Case{ENOSPC, "ディスクの空き領域が不足しています。"},
                         Case{EISDIR, "ファイルではなくフォルダーです。"}}) {
        EXPECT_EQ(SystemReason(c.Error), QString::fromUtf8(c.Expected)) << c.Error;
    }
    EXPECT_EQ(SystemReason(EDOM), QStringLiteral("システムエラー %1（%2）")
                                      .arg(EDOM)
                                      .arg(QString::fromLocal8Bit(std::strerror(EDOM))));
}
