// The two modal boxes the program shows, behind a seam that tests replace:
// the plain message (no icon, one OK button) and the error box (stop icon,
// one OK button). Both carry the application title and block until closed.
#pragma once

#include <QString>

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual void showMessage(const QString &text) = 0;
    virtual void showError(const QString &text) = 0;

    static MessageBoxes &current();
    // nullptr puts the real dialogs back.
    static void setCurrent(MessageBoxes *boxes);
};

// The error box's text: one "." is added when the message's last character
// comes after "." (letters, digits, CJK; not ")", a quote, "!" or a blank).
QString errorBoxText(const QString &message);

// The program file's name without directory and without everything from its
// first "."; every character after the first in lower case.
QString titleFromProgramPath(const QString &path);
// The title of the running program.
QString applicationTitle();
