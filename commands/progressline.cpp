/*
 * Keeps one progress line on standard error, silent unless that is a terminal and the run has
 * lasted a second.
 */
#include "progressline.h"

#include "terminaltext.h"

#include <QCoreApplication>
#include <QString>
#include <unistd.h>

namespace {

// A run this long shows how far it got, when standard error is a terminal.
constexpr qint64 kLongRunMs = 1000;
constexpr qint64 kProgressEveryMs = 200;

struct ProgressLineText
{
    Q_DECLARE_TR_FUNCTIONS(ProgressLineText)
};

} // namespace

ProgressLine::ProgressLine() : shown_(::isatty(STDERR_FILENO) == 1)
{
    clock_.start();
}

void ProgressLine::update(qsizetype done, qsizetype total)
{
    if (!shown_ || clock_.elapsed() < kLongRunMs)
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    // Updates at 1050, 1100 and 1250 ms print, skip and print; the final one, with done equal to
    // total, need not wait.
    if (clock_.elapsed() - lastMs_ < kProgressEveryMs && done < total)
        return;
    lastMs_ = clock_.elapsed();
    written_ = true;
    terminaltext::printError(ProgressLineText::tr("\r%1 of %n file(s)", nullptr, int(total)).arg(done));
}

void ProgressLine::finish()
{
    if (written_)
        terminaltext::printError(QStringLiteral("\r\033[K"));
}
