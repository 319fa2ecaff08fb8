/*
 * Loads Qt's own translations through orvan::InstallQtTranslations and checks that the standard
 * message-box buttons and the non-native colour dialog then show Japanese text instead of Qt's
 * English defaults.
 */
#include "model/ui_language.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

// The standard buttons and the colour dialog speak Japanese once Qt's texts are loaded.
TEST(Translations, StandardDialogsSpeakJapanese) {
    QObject owner;
    // The owner object lives until the end of the test, so everything installed under it stays in
    // effect while both dialogs are built below.
    ASSERT_TRUE(orvan::InstallQtTranslations(&owner, QString()));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Orvan"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    // Checked against Qt's untranslated "&Yes" first, so a missing translation fails here even if
    // the Japanese check below were somehow loosened.
    EXPECT_NE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
    QColorDialog colors;
    // The non-native dialog is made of Qt widgets, which is what lets findChildren reach its
    // buttons; a native dialog would expose none.
    colors.setOption(QColorDialog::DontUseNativeDialog);
    bool japanese = false;
    // One button with either text is enough; the colour dialog's exact wording may differ between
    // Qt translations.
    for (const QAbstractButton* b : colors.findChildren<QAbstractButton*>())
        japanese |= b->text().contains(QStringLiteral("カスタム")) ||
                    b->text().contains(QStringLiteral("色"));
    EXPECT_TRUE(japanese);
}
