#include "app/app_start.h"

#include <QGuiApplication>
#include <QIcon>
#include <gtest/gtest.h>

// Task switchers and window decorations show the program's icon, not a generic one.
TEST(AppStart, WindowsCarryTheProgramsIcon) {
    SetApplicationIdentity();
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(48, 48).isNull());
    EXPECT_GE(icon.availableSizes().size(), 2);
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("kestrane"));
}
