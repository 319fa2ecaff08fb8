#include "cli/lock_wait.h"

#include <gtest/gtest.h>

using namespace orvan::cli;
using namespace std::chrono_literals;

// Only plain whole milliseconds within ten minutes set the wait; anything else leaves the
// default, so a typo never makes orvan-cli give up at once or wait for ever.
TEST(LockWait, OnlyPlainMillisecondsWithinTenMinutesSetTheWait) {
    const struct {
        const char* text;
        std::chrono::milliseconds wait;  // 0: no request
    } cases[] = {
        {"200", 200ms},  {"1", 1ms},   {"600000", 600000ms}, {"0200", 200ms},
        {"", 0ms},       {"0", 0ms},   {"600001", 0ms},      {"9999999999999999999999", 0ms},
        {"-5", 0ms},     {"+5", 0ms},  {"200ms", 0ms},       {" 200", 0ms},
        {"2.5", 0ms},
    };
    for (const auto& c : cases) {
        const auto wait = LockWaitFromText(c.text);
        if (c.wait == 0ms) EXPECT_FALSE(wait.has_value()) << c.text;
        else EXPECT_EQ(wait, c.wait) << c.text;
    }
}
