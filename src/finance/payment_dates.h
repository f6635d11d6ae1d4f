#pragma once
// The date of each payment from the first payment date, by the frequency's step. QtCore only.

#include "finance/frequencies.h"

#include <QDate>

// The date of payment k (from 1) of a plan whose first payment falls on `first`; `previous` is
// the date of payment k - 1, which half-monthly payments step from.
QDate PaymentDate(DateStep step, QDate first, int k, QDate previous);
