// Text for the terminal: UTF-8, whatever the locale.
#pragma once

#include <QString>

namespace terminaltext {

void printText(const QString &text);      // standard output, as it is
void printError(const QString &text);     // standard error, as it is

} // namespace terminaltext
