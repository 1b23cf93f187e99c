/*
 * Gathers lines, then prints errors before text; a single error is enough for the file error
 * status.
 */
#include "filesreport.h"

#include "commandline.h"
#include "terminaltext.h"

void FilesReport::addLines(const QStringList &lines)
{
    for (const QString &line : lines)
        text_ += line + u'\n';
}

int FilesReport::print() const
{
    terminaltext::printError(errors_);
    terminaltext::printText(text_);
    return failed() ? commandline::kFileError : commandline::kSuccess;
}
