#pragma once
// Unsaved work as a user leaves it: an additional payment typed into the editor of a tables
// screen and accepted.

#include "support/modal_helper.h"
#include "tables/tables_screen.h"
#include "widgets/ms_grid.h"

#include <QTableView>
#include <QTest>

// Types `amount` as the additional payment of the first year and presses OK.
inline void EnterFirstYearAdditionalPayment(TablesScreen& tables, const QString& amount) {
    ModalWatcher editor([&amount](ModalRecord& r) {
        auto* grid = r.widget->findChild<MsGrid*>(QStringLiteral("amountsGrid"));
        QTableView* table = grid->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 1).center());
        QTest::keyClicks(table, amount);
        ModalWatcher::clickButton(r.widget, QStringLiteral("okButton"));
    });
    tables.onAdditionalPayments();
}
