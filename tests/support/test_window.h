#pragma once
// The main window as the screen tests start from: shown at its first size, with the dollar
// symbol and additional payments in the first month, whatever settings the machine holds.

#include "app/main_window.h"
#include "base/program_state.h"

#include <memory>

inline std::unique_ptr<MDIContainer> NewTestWindow() {
    auto window = std::make_unique<MDIContainer>();
    window->resize(960, 676);
    window->show();
    window->state().CurrencySymbol = QStringLiteral("$");
    window->state().PrePayMonth = kPrePayMonthFirst;
    return window;
}
