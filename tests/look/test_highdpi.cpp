// The window on a screen scaled by QT_SCALE_FACTOR: every control keeps its
// place and proportion in logical pixels, and the pictures come at a
// resolution that needs no enlarging.
#include "mainwindow/Unit1.h"
#include "mainwindow/classicstyle.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class HighDpiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Google Test calls SetUp after the members are built, so the form already exists here. An
        // unset or non-numeric variable leaves ok false, and the failed assertion then skips the
        // test body.
        bool ok = false;
        scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        ASSERT_TRUE(ok && scale > 1) << "run with QT_SCALE_FACTOR above 1";
    }

    qreal scale = 1;
    // Comes before the form so that the window starts up inside the temporary directory; members
    // are destroyed in reverse, so the directory outlives the window.
    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    TForm1 form;
};

TEST_F(HighDpiTest, WindowIsDrawnAtTheScreensScale)
{
    EXPECT_DOUBLE_EQ(form.devicePixelRatioF(), scale);
    const QImage drawn = form.grab().toImage();
    // At a scale of 2 the grabbed image has to measure 1622 by 752 device pixels.
    EXPECT_EQ(drawn.size(), (QSizeF(811, 376) * scale).toSize());
}

TEST_F(HighDpiTest, ControlsKeepTheirLogicalPlaces)
{
    EXPECT_EQ(form.Button1->geometry(), QRect(723, 8, 78, 121));
    EXPECT_EQ(form.Memo1->geometry(), QRect(16, 184, 641, 145));
    EXPECT_EQ(form.Image1->geometry(), QRect(696, 160, 105, 169));
    EXPECT_EQ(form.Label10->geometry(), QRect(16, 344, 769, 13));
    EXPECT_EQ(form.Edit11->geometry(), QRect(264, 24, 57, 21));
}

TEST_F(HighDpiTest, ChartNeedsNoEnlarging)
{
    const QPixmap chart = form.Image1->pixmap();
    // Greater is allowed because a chart made for ratio 2 also serves a fractional scale such as
    // 1.5.
    EXPECT_GE(chart.devicePixelRatio(), scale);
    EXPECT_EQ(chart.deviceIndependentSize().toSize(), QSize(106, 171)) << "drawn at its own size";
}

TEST_F(HighDpiTest, IconComesAtTwiceItsSize)
{
    // Window managers pick from every size the icon offers.
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
    // The second argument is the device pixel ratio, so 48 logical pixels need 96 real ones.
    EXPECT_EQ(form.windowIcon().pixmap(QSize(48, 48), 2).width(), 96);
}

TEST_F(HighDpiTest, DoubledChartIsTheSingleChartPixelForPixel)
{
    const QImage single = classicstyle::chartPicture(1).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage doubled = classicstyle::chartPicture(2).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(doubled.size(), single.size() * 2);
    // Integer division maps two neighbours to one source pixel: columns 6 and 7 of the doubled
    // chart both compare with column 3.
    for (int y = 0; y < doubled.height(); ++y) {
        for (int x = 0; x < doubled.width(); ++x)
            ASSERT_EQ(doubled.pixel(x, y), single.pixel(x / 2, y / 2)) << x << "," << y;
    }
}

} // namespace
