#include "app/main_window.h"
#include "find_control.h"
#include "app/memo_edit.h"
#include "app/text_page.h"
#include "model/sjis.h"
#include "render/memo_lines.h"
#include "support/temp_folder.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

// The real text box of the window and MemoLines cut the same texts into the same lines.
TEST(MemoEditTest, TheTextBoxShowsTheLinesMemoLinesGives) {
    TempFolder folder;
    MainWindow window(folder.path());
    window.show();
    MemoEdit* memo = Find<MemoEdit>(window, control::kTextBox);
    ASSERT_EQ(memo->width(), kMemoBoxWidth);
    // Its lines are as wide as MemoLines' and its view shows them whole.
    EXPECT_EQ(memo->document()->textWidth(), kMemoDocumentWidth);
    EXPECT_EQ(memo->document()->documentMargin(), kMemoDocumentMargin);
    EXPECT_EQ(memo->viewport()->width(), kMemoDocumentWidth);

    const QString yama19(19, QChar(0x5C71));  // 山 nineteen times
    const QStringList texts = {
        QString(),
        QStringLiteral("山田"),
        yama19,
        yama19 + QStringLiteral("川"),
        QString(45, QChar(0x7530)),
        QStringLiteral("山田\n太郎"),
        QStringLiteral("山田\n\n太郎\n"),
        QStringLiteral("\n"),
        QStringLiteral("株式会社オルヴァン　代表取締役社長　山田太郎之印"),
        QStringLiteral("Yamada Taro Corporation International Limited Tokyo Japan"),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
        QStringLiteral("ﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳ"),
        QStringLiteral("山田 Taro 株式会社 Orvan Seal Works 東京都千代田区一丁目"),
        QStringLiteral("１２３４５６７８９０１２３４５６７８９０１２３"),
    };
    // Every length around the box's width, as typing passes it: short lines are measured,
    // long ones laid out, and the two must agree at the edge.
    QStringList typed = texts;
    for (const QString& full : {QStringLiteral("山田 Taro 株式会社 Orvan Seal Works 東京都千代田区"),
                                QStringLiteral("やまだ　たろう　ヤマダ　タロウ　ﾔﾏﾀﾞ ﾀﾛｳ iiiiiiiiWWWW"),
                                QStringLiteral("\t山田\t太郎")})
        for (qsizetype n = 1; n <= full.size(); ++n) typed << full.left(n);
    for (const QString& text : typed) {
        memo->SetText(text);
        QString crlf = text;
        crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        std::vector<std::string> shown;
        for (const QString& line : memo->DisplayedLines()) shown.push_back(ToSjis(line));
        EXPECT_EQ(shown, MemoLines(ToSjis(crlf))) << text.toStdString();
    }
}

}  // namespace
