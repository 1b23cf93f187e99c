/*
 * Checks that a price file, dropped on the form or chosen after Ctrl+O, fills the form's fields
 * without starting the analysis. The tests write a file into a temporary folder, hand it to the
 * loader through Qt events or a substituted file chooser, and compare the field texts with known
 * ones. Errors and messages are read from the fixture's recorder. A bad file must give one error
 * and change no field, and plain text must still reach the field it is dropped on.
 */
#include "mainwindow/Unit1.h"
#include "mainwindow/pricefileloader.h"
#include "bars/barfiles.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

namespace {

// Closes 10, 11, ... 69: 5日 67, 20日 59.5 -> 60 (no decimals, ties to
// even), 60日 39.5 -> 40.
QByteArray risingExport()
{
    QByteArray bytes = barfiles::exportHead();
    for (int i = 0; i < barfiles::kEnoughRows; ++i)
        bytes += barfiles::exportRow(i, QByteArray::number(10 + i));
    return bytes + barfiles::exportSourceLine();
}

// Same order as fieldTexts(). The averages follow from the last closes: 65 to 69 give 67, and 50
// to 69 give 59.5. The closes run from the newest back. The code has to come from the file's
// content, as the tests name the file prices.txt.
const QStringList kFilledTexts = {QStringLiteral("67"),   QStringLiteral("60"),   QStringLiteral("40"),
                                  QStringLiteral("69"),   QStringLiteral("68"),   QStringLiteral("67"),
                                  QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("1000"),
                                  QStringLiteral("600006")};

class PriceFileLoaderTest : public ::testing::Test
{
protected:
    PriceFileLoaderTest() { QStandardPaths::setTestModeEnabled(true); }

    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(workDir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // 5日, 20日, 60日, the three closes, the three volumes, the code.
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const QLineEdit *edit : {form.Edit3, form.Edit6, form.Edit4, form.Edit1, form.Edit2, form.Edit5,
                                      form.Edit8, form.Edit9, form.Edit10, form.Edit11})
            texts << edit->text();
        return texts;
    }
    // Sends the two events of a drag directly to the target. sendEvent returns only after they are
    // handled and does not take ownership, so the events and the mime data can live on the stack.
    void drop(QWidget *target, const QString &fileName)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(fileName)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // Without an accepted enter event, Qt would deliver no drop in a real drag.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }
    // Leaves boxes.errors to the caller, because a refused file shows an error although no
    // analysis ran.
    void expectNothingRan() const
    {
        EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
        EXPECT_EQ(form.Label6->text(), QStringLiteral("0.00"));
        EXPECT_TRUE(boxes.messages.isEmpty());
    }

    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    TForm1 form;
    // Built on form, so it is declared after it and destroyed before it.
    PriceFileLoader loader{form};
};

TEST_F(PriceFileLoaderTest, ADroppedFileFillsTheFieldsAndWaitsForAnalyse)
{
    drop(form.Edit3, writeFile(QStringLiteral("prices.txt"), risingExport()));
    EXPECT_EQ(fieldTexts(), kFilledTexts);
    EXPECT_TRUE(boxes.errors.isEmpty());
    expectNothingRan();
}

TEST_F(PriceFileLoaderTest, CtrlOOpensTheChosenFileAndRemembersItsFolder)
{
    const QString fileName = writeFile(QStringLiteral("prices.txt"), risingExport());
    QStringList offeredFolders;
    loader.setFileChooser([&](TForm1 &, const QString &folder) {
        offeredFolders << folder;
        return fileName;
    });
    form.show();
    // Shortcuts work only in the active window, so the key is sent once the form is known to be
    // active.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(fieldTexts(), kFilledTexts);
    expectNothingRan();
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    // Fatal, because the next line reads the second entry. That entry is the folder offered after
    // the first file was loaded.
    ASSERT_EQ(offeredFolders.size(), 2);
    EXPECT_EQ(offeredFolders[1], QFileInfo(fileName).absolutePath());
}

TEST_F(PriceFileLoaderTest, ACancelledDialogChangesNothing)
{
    const QStringList before = fieldTexts();
    // A null name stands for a cancelled dialog.
    loader.setFileChooser([](TForm1 &, const QString &) { return QString(); });
    loader.open();
    EXPECT_EQ(fieldTexts(), before);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

struct BadDrop
{
    const char *name;
    QByteArray bytes; // empty: a FIFO that no one writes
    const char *errorEnd;
};

void PrintTo(const BadDrop &bad, std::ostream *os)
{
    *os << bad.name;
}

// Adds only the parameter interface, since PriceFileLoaderTest already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class BadDrops : public PriceFileLoaderTest, public testing::WithParamInterface<BadDrop>
{
};

TEST_P(BadDrops, ShowTheReadersErrorAndLeaveEveryField)
{
    const QString fileName = workDir.filePath(QStringLiteral("600519.csv"));
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so the loader
    // has to refuse it by its type; otherwise this row would hang instead of failing.
    if (GetParam().bytes.isEmpty())
        ASSERT_EQ(::mkfifo(QFile::encodeName(fileName).constData(), 0600), 0);
    else
        writeFile(QStringLiteral("600519.csv"), GetParam().bytes);
    const QStringList before = fieldTexts();
    // A QPlainTextEdit is a scroll area, whose drag and drop events arrive at its viewport.
    drop(form.Memo1->viewport(), fileName);
    EXPECT_EQ(fieldTexts(), before);
    ASSERT_EQ(boxes.errors.size(), 1);
    // The two-argument form of arg() fills both places in one pass, so a percent sign in the path
    // is not taken for a place marker.
    EXPECT_EQ(boxes.errors.first(), QStringLiteral("\"%1\"%2").arg(fileName, QString::fromUtf8(GetParam().errorEnd)));
    expectNothingRan();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDrops,
    testing::Values(BadDrop{"too_few_rows", barfiles::csvFile(59), ", line 60: 59 rows of daily bars, at least 60 are needed."},
                    BadDrop{"binary", QByteArray("\x89PNG\r\n\x1a\n", 8), ", line 2: binary data, not a price file."},
                    BadDrop{"fifo", QByteArray(), ": not a regular file (a FIFO, socket or device is not read)"}),
    [](const auto &info) { return std::string(info.param.name); });

// The mime data holds text but no URL, so the line edit must get the events and insert the text
// itself. The field is cleared first so that the dropped text is all it holds.
TEST_F(PriceFileLoaderTest, TextDroppedOnAFieldIsLeftToTheField)
{
    form.Edit3->clear();
    QMimeData mime;
    mime.setText(QStringLiteral("12.5"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.Edit3, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.Edit3, &dropped);
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("12.5"));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

} // namespace
