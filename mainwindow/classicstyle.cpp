#include "classicstyle.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace {

// Each character comes from the first family in the list that has it. The
// faces the window names come first; then the common Linux faces of the same style
// (Song, Hei, Kai standing in for FangSong), then the other styles, so each
// caption keeps its style where a face of it is installed and never shows
// boxes where any Chinese face is.
const QStringList kSongFaces = {QStringLiteral("SimSun"), QStringLiteral("宋体"),
                                QStringLiteral("AR PL UMing CN"), // with bitmaps at small sizes, as SimSun
                                QStringLiteral("Noto Serif CJK SC")};
const QStringList kHeiFaces = {QStringLiteral("SimHei"), QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"),
                               QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Micro Hei"),
                               QStringLiteral("Droid Sans Fallback")};
const QStringList kFangSongFaces = {QStringLiteral("仿宋_GB2312"), QStringLiteral("FangSong_GB2312"),
                                    QStringLiteral("FangSong"), QStringLiteral("仿宋"), QStringLiteral("AR PL UKai CN")};
const QStringList kLatinFaces = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")};

QFont font(const QStringList &families, int pixelSize)
{
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    return f;
}

QPixmap doubled(const QString &fileName)
{
    QPixmap picture(fileName, "PNG");
    picture.setDevicePixelRatio(2);
    return picture;
}

void setColour(QWidget &widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace

namespace classicstyle {

QFont windowFont()
{
    // Chinese text in the window's Latin font comes out in Song style. No
    // Latin-only fallback: the Chinese faces carry Latin glyphs too, and every
    // extra font the window loads costs start-up time.
    return font(kLatinFaces + kSongFaces + kHeiFaces, 11);
}

QFont heitiFont()
{
    return font(kHeiFaces + kSongFaces, 12);
}

QFont fangsongFont()
{
    return font(kFangSongFaces + kSongFaces + kHeiFaces, 11);
}

void applyWindowLook(QWidget &window)
{
    window.setFont(windowFont());
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kBtnFace);
    palette.setColor(QPalette::Button, kBtnFace);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

void paintBanner(QLabel &label)
{
    // Song strokes run together when bold at this size; Hei stays legible.
    QFont bold = font(kLatinFaces + kHeiFaces + kSongFaces, windowFont().pixelSize());
    bold.setBold(true);
    label.setFont(bold);
    label.setAutoFillBackground(true);
    setColour(label, QPalette::Window, kActiveCaption);
    setColour(label, QPalette::WindowText, k3DLight);
}

void paintWarning(QLabel &label)
{
    label.setAutoFillBackground(true);
    setColour(label, QPalette::Window, kRed);
}

void paintPoint(QLabel &label, const QColor &colour)
{
    QFont bold = windowFont();
    bold.setBold(true);
    bold.setPixelSize(16);
    label.setFont(bold);
    label.setAutoFillBackground(false);
    label.setAttribute(Qt::WA_TranslucentBackground);
    setColour(label, QPalette::WindowText, colour);
    label.resize(label.sizeHint());
}

// The pictures are PNG: naming the format spares Qt a scan of its image
// plugins at start-up. Each comes at twice its size too, pixels doubled, for
// screens scaled by more than one.
QPixmap chartPicture(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return QPixmap(QStringLiteral(":/images/chart.png"), "PNG");
    return doubled(QStringLiteral(":/images/chart@2x.png"));
}

QIcon programIcon()
{
    QIcon icon(QPixmap(QStringLiteral(":/images/project1.png"), "PNG"));
    icon.addPixmap(doubled(QStringLiteral(":/images/project1@2x.png")));
    return icon;
}

} // namespace classicstyle
