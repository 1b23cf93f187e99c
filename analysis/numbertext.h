// Extended real to text with at most 15 significant digits: an 18-digit
// integer is scaled out of the value, rounded at the 16th digit, and laid
// out in plain notation for magnitudes from 0.0001 below 1E15, otherwise
// in scientific notation. Never fails.
#pragma once

#include "platform/fpenv.h"

#include <QChar>
#include <QString>
#include <cstdint>

QString numberText(Extended value, QChar decimalSeparator);
// With the decimal separator currently in force.
QString numberText(Extended value);

QString integerText(std::int32_t value);
