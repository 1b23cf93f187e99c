// Stands in for the modal boxes: records what would have been shown.
#pragma once

#include "platform/messageboxes.h"

#include <QStringList>

class RecordingBoxes : public MessageBoxes
{
public:
    RecordingBoxes() { MessageBoxes::setCurrent(this); }
    ~RecordingBoxes() override { MessageBoxes::setCurrent(nullptr); }

    void showMessage(const QString &text) override { messages << text; }
    void showError(const QString &text) override { errors << text; }

    QStringList messages;
    QStringList errors;
};
