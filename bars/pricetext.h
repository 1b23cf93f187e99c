// Number fields of price files. Files always write "." as the decimal
// point. A plain decimal text of up to 18 digits is read straight from its
// bytes; it gives the very value the program's number reading gives, which
// reads every other form.
#pragma once

#include "platform/fpenv.h"

#include <QByteArrayView>

namespace pricetext {

// False when the text does not read as a number.
bool read(QByteArrayView text, Extended &value);

} // namespace pricetext
