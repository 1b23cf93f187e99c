// An error that carries the text the user is meant to see. Every command
// reports failures this way; the window decides whether to show, swallow or
// turn them into a verdict.
#pragma once

#include <QString>
#include <exception>

class Failure : public std::exception
{
public:
    explicit Failure(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

    const QString &message() const noexcept { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};
