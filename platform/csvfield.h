// A CSV field as RFC 4180 writes it: in double quotes, its own doubled,
// when it holds a comma, a quote or a line break; else as it is.
#pragma once

#include <QString>

QString csvField(const QString &text);
