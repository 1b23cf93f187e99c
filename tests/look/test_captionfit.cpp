// Renders every caption of the window with the one Chinese font set that the
// test's fontconfig file leaves installed (PROJECT1_FONT_SET: how the
// names of its families begin) and checks that no glyph leaves its control.
#include "mainwindow/Unit1.h"
#include "mainwindow/captionlabel.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTest>

namespace {

constexpr int kMargin = 40; // room around a caption for glyphs that stray
// A pixel counts as ink from a quarter coverage: fainter edge shading of
// smoothed glyphs is not seen as part of the glyph.
constexpr int kInked = 192;

class CaptionFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A missing variable is a failure, as the test was started wrongly; a set that is not
        // installed only skips. A visible family from another set fails too, since its glyphs
        // could be the ones measured. The name is escaped because it goes into a pattern.
        const QString set = qEnvironmentVariable("PROJECT1_FONT_SET");
        ASSERT_FALSE(set.isEmpty()) << "run with PROJECT1_FONT_SET and its FONTCONFIG_FILE";
        const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (chinese.filter(QRegularExpression(u'^' + QRegularExpression::escape(set))).isEmpty())
            GTEST_SKIP() << set.toStdString() << " is not installed";
        for (const QString &family : chinese)
            ASSERT_TRUE(family.startsWith(set)) << "another set is visible: " << family.toStdString();
    }

    // The bounding box of the caption's ink as rendered, in label coordinates.
    static QRect renderedInk(const CaptionLabel &label)
    {
        // The canvas is sized in device pixels while the painter works in logical ones. At ratio
        // 2, a label of 100 by 20 gets a canvas of (100 + 80) * 2 by (20 + 80) * 2, that is 360 by
        // 200.
        const qreal ratio = label.devicePixelRatioF();
        QImage canvas((label.size() + QSize(2 * kMargin, 2 * kMargin)) * ratio, QImage::Format_RGB32);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        // Drawn at the label's own origin, moved by the margin, so that glyphs reaching past the
        // label are still on the canvas and get measured instead of clipped.
        painter.drawText(label.captionOrigin() + QPointF(kMargin, kMargin), label.text());
        painter.end();
        QRect ink;
        for (int y = 0; y < canvas.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
            for (int x = 0; x < canvas.width(); ++x) {
                // Black on white leaves a grey of 255 * (1 - coverage): a quarter coverage gives
                // about 191, just below the limit.
                if (qGray(line[x]) < kInked)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // Back to logical pixels, rounded outwards so that a partly covered pixel counts whole. At
        // ratio 2, ink in device column 81 starts at 40.5, which becomes 40 and, without the
        // margin, column 0 of the label.
        const QRectF logical(QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio);
        return logical.toAlignedRect().translated(-kMargin, -kMargin);
    }

    static void expectCaptionsInside(const TForm1 &form)
    {
        for (const CaptionLabel *label : form.findChildren<CaptionLabel *>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            const QRect ink = renderedInk(*label);
            // Without ink, the check against the fields below would pass with nothing measured.
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_TRUE(label->rect().contains(ink)) << "ink " << text(ink) << " in " << text(label->rect());
            // Frames and fields are placed in the parent's coordinates, so the ink is moved there
            // before it is compared.
            const QRect inParent = ink.translated(label->pos());
            if (auto *group = qobject_cast<const QGroupBox *>(label->parentWidget())) {
                EXPECT_TRUE(insideFrame(*group).contains(inParent))
                    << "ink " << text(inParent) << " on the frame of " << text(insideFrame(*group));
            }
            // Only direct children of the same parent share those coordinates; a field nested
            // deeper would be compared at the wrong place.
            for (const QLineEdit *field : label->parentWidget()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
                EXPECT_FALSE(field->geometry().intersects(inParent)) << "under " << field->objectName().toStdString();
        }
    }

    static std::string text(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }

    static QRect insideFrame(const QGroupBox &group)
    {
        // initFrom knows nothing of the title, which the style may need to place the frame, so it
        // is set separately.
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        const QRect frame
            = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &group);
        const int width = group.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &group);
        // Left, right and bottom move in by the line width, the top stays. With a width of 2, a
        // frame of 100 by 50 at 0,8 becomes 96 by 48 at 2,8.
        return frame.adjusted(width, 0, -width, -width);
    }

    // Members are built in this order and destroyed in reverse, so the form lives entirely within
    // the working directory and the recording of message boxes.
    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    TForm1 form;
};

TEST_F(CaptionFitTest, LabelGlyphsStayInsideTheirLabelsAndOffFramesAndFields)
{
    expectCaptionsInside(form);
}

TEST_F(CaptionFitTest, WidePointsStayInsideTheirGrownLabels)
{
    form.Edit3->setText(QStringLiteral("123456"));
    form.Edit4->setText(QStringLiteral("98765"));
    form.Edit1->setText(QStringLiteral("120000"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // A message would mean the click was refused and the label still held its old text.
    ASSERT_TRUE(boxes.messages.isEmpty());
    // Makes sure the result really is a wide one; a short text would not put the grown label to
    // the test.
    ASSERT_GT(form.Label6->text().size(), 4);
    expectCaptionsInside(form);
}

TEST_F(CaptionFitTest, ButtonAndCheckBoxCaptionsFitTheirStyleRects)
{
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        const bool box = button->inherits("QCheckBox");
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style gives the room left for the caption itself. For a check box this lies beside
        // the indicator; every other button is measured as a push button.
        const QRect text = button->style()->subElementRect(
            box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        EXPECT_LE(metrics.horizontalAdvance(button->text()), text.width());
        EXPECT_LE(metrics.height(), text.height());
        EXPECT_TRUE(button->rect().contains(text));
    }
}

TEST_F(CaptionFitTest, GroupTitlesFitAboveTheirFrames)
{
    for (const QGroupBox *group : form.findChildren<QGroupBox *>()) {
        SCOPED_TRACE(group->objectName().toStdString());
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title
            = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The style's title rectangle must be at least as wide as the text's advance in the
        // group's font, and lie within the group, where it is not cut off.
        EXPECT_GE(title.width(), QFontMetrics(group->font()).horizontalAdvance(group->title()));
        EXPECT_TRUE(group->rect().contains(title));
    }
}

} // namespace
