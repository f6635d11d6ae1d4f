#pragma once
// The frame of the small modal dialogs now lives with the shared widgets, so that the
// Personalize screen of the menu can use it too; this name still finds it.
#include "app/fixed_dialog.h"
