/*
 * Lays out the planner at four window sizes, calculates a loan of 200000 at 6.5% over 30 years,
 * and saves two screenshots of the window for each size under /tmp: one of the results as
 * calculated and one after switching the result tabs to their second page. The 961-wide run uses
 * the dark palette built here, and the others use the palette in force when the test starts.
 * Nothing is asserted; the files are only for looking at.
 */
#include "app/app_start.h"
#include "planner/planner_screen.h"
#include "support/screen_driver.h"
#include "support/test_window.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
TEST(Look, Shots) {
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, Qt::white);
    // 961 differs from 960 only so that it picks the dark palette and gives its shots their own
    // file names.
    for (QSize size : {QSize(640, 451), QSize(960, 676), QSize(1400, 900), QSize(961, 676)}) {
        QApplication::setPalette(size.width() == 961 ? dark : light);
        auto window = NewTestWindow();
        window->resize(size);
        auto* s = new PlannerScreen(window->state(), *window);
        window->showScreen(s);
        s->principalBox->setText("200000");
        s->rateBox->setText("6.5");
        s->termBox->setText("30");
        s->firstDateBox->setText("2027-02-01");
        QApplication::processEvents();
        s->calculateButton->click();
        QApplication::processEvents();
        window->grab().save(QString("/tmp/planner_%1.png").arg(size.width()));
        s->resultTabs->setCurrentIndex(1);
        QApplication::processEvents();
        window->grab().save(QString("/tmp/planner_chart_%1.png").arg(size.width()));
    }
}
