/*
 * Clicks the form's history buttons and compares the memo with the bytes of "log.txt" in a
 * temporary current directory. Button1 puts a prediction into the memo, Button2 appends the memo
 * to the file, Button4 loads the file into the memo and Button5 creates it empty. Saving needs an
 * existing file, so the order of clicks decides what each test sees.
 */
#include "app/Unit1.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The history buttons in a fresh current directory of their own.
class HistoryButtonsTest : public ::testing::Test
{
protected:
    static QByteArray fileBytes()
    {
        QFile file(QStringLiteral("log.txt"));
        // The marker keeps a missing file apart from an empty one, which the clear test expects.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void writeFile(const QByteArray &bytes)
    {
        QFile file(QStringLiteral("log.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString logPath() const { return workDir.filePath(QStringLiteral("log.txt")); }

    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    TForm1 form;
};

TEST_F(HistoryButtonsTest, ViewWithoutHistoryShowsTheOpenError)
{
    form.Memo1->setPlainText(QStringLiteral("kept"));
    click(form.Button4);
    EXPECT_EQ(boxes.errors, QStringList{QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                            .arg(logPath())});
    EXPECT_EQ(form.Memo1->toPlainText(), "kept");
}

TEST_F(HistoryButtonsTest, SaveWithoutHistoryDoesNothingAndSaysNothing)
{
    click(form.Button1);
    click(form.Button2);
    EXPECT_FALSE(QFile::exists(QStringLiteral("log.txt")));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(HistoryButtonsTest, ClearCreatesTheHistoryThatSavesThenGrow)
{
    click(form.Button5);
    EXPECT_EQ(fileBytes(), QByteArray());
    click(form.Button2);
    // A save writes a dashed line, the memo text and a line break. The memo is still empty here,
    // so two breaks follow the dashes.
    EXPECT_EQ(fileBytes(), QByteArray("------------------\r\n\r\n"));
    click(form.Button1);
    click(form.Button2);
    EXPECT_TRUE(fileBytes().startsWith("------------------\r\n\r\n------------------\r\n\xD4\xA4\xB2\xE2\t"));
    EXPECT_TRUE(fileBytes().endsWith("\r\n\r\n"));
}

TEST_F(HistoryButtonsTest, ViewShowsTheFileWithNormalisedBreaksAndAppendsFollow)
{
    // Has one break of each kind, LF, CR and CRLF, and no break at the end, so the prediction
    // added next must start its own line.
    writeFile(QByteArray("a\nb\rc\r\n\xD4\xA4\xB2\xE2"));
    click(form.Button4);
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("a\nb\nc\n预测"));
    click(form.Button1);
    const QStringList lines = form.Memo1->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("预测\t"))) << "the prediction goes on a line of its own";
}

TEST_F(HistoryButtonsTest, ClearOverADirectoryShowsTheCreateError)
{
    // A directory of that name makes creating the file fail whatever permissions the user has,
    // which a read-only file would not do.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("log.txt")));
    click(form.Button5);
    ASSERT_EQ(boxes.errors.size(), 1);
    // The reason after the path comes from the system, so only the start and the final full stop
    // are compared.
    EXPECT_TRUE(boxes.errors.first().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(logPath())))
        << boxes.errors.first().toStdString();
    EXPECT_TRUE(boxes.errors.first().endsWith(u'.'));
}

} // namespace
