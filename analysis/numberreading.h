// Typed text to extended real: blanks, optional sign, digits with at most
// one decimal separator, an optional exponent that stops growing at 500,
// blanks. The digits are accumulated in extended precision and scaled by a
// power of ten from the tables in pow10.h. Never leaves a floating-point
// fault behind: a text that does not read, or whose value overflows,
// fails with ReadingError.
#pragma once

#include "platform/fpenv.h"

#include <QChar>
#include <QString>

class ReadingError : public Failure
{
public:
    explicit ReadingError(const QString &text);
};

Extended readNumber(const QString &text, QChar decimalSeparator);
// With the decimal separator currently in force.
Extended readNumber(const QString &text);
