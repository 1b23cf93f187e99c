// A CSV field as RFC 4180 writes it: in double quotes, its own doubled,
// when it holds a comma, a quote or a line break; else as it is.
#pragma once

#include <QByteArray>
#include <QString>

QString csvField(const QString &text);
// The same field in UTF-8, as the CSV files are written.
QByteArray csvBytes(const QString &text);
