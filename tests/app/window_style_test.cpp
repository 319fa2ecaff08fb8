// The window's style: the platform's own in everything but the menu bar's overflow arrow.
#include "app/window_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include <memory>

using namespace orvan;

namespace {

// The base style is the one the application already runs with, so the comparison below holds on
// any platform.
TEST(WindowStyle, OnlyTheOverflowArrowIsItsOwn) {
    const QString key = QApplication::style()->name();
    WindowStyle style(key);
    // A separate instance from the factory gives the plain style's icons to compare with.
    const std::unique_ptr<QStyle> base(QStyleFactory::create(key));
    ASSERT_TRUE(base);
    EXPECT_EQ(style.baseStyle()->name(), base->name());
    // The horizontal overflow arrow must come back as a drawable icon.
    const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(arrow.isNull());
    EXPECT_FALSE(arrow.pixmap(16, 16).toImage().isNull());
    // Every other icon, the vertical overflow arrow included, must match the base style pixel for
    // pixel at 32 pixels.
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_ArrowUp,
          QStyle::SP_ToolBarVerticalExtensionButton}) {
        EXPECT_EQ(style.standardIcon(which).pixmap(32, 32).toImage(),
                  base->standardIcon(which).pixmap(32, 32).toImage())
            << which;
    }
}

}  // namespace
