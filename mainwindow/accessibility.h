// What screen readers and the keyboard learn about the window's controls:
// names from the captions users know them by, descriptions of the commands,
// and Alt shortcuts that leave the captions' texts as they are.
#pragma once

#include <QString>
#include <Qt>
#include <initializer_list>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace accessibility {

struct Field {
    QLabel *caption;
    QLineEdit *field;
    QString name;
    QString description;
};

struct Command {
    QAbstractButton *button;
    Qt::Key altKey;
    QString description;
};

// Each caption becomes its field's buddy; the field is named after it.
void nameFields(std::initializer_list<Field> fields);
void describeCommands(std::initializer_list<Command> commands);
// A result label is announced with its name and the value it shows.
void announcePoint(QLabel &point, const QString &name);
void nameDisplayLog(QPlainTextEdit &memo);

} // namespace accessibility
