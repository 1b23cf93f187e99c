#include "classicstyle.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace {

// Families tried in order; the later ones are common Linux fonts that hold
// Chinese glyphs, so no caption shows as boxes.
const QStringList kCjkFallbacks = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("Noto Sans SC"), QStringLiteral("Droid Sans Fallback")};

QFont font(const QStringList &families, int pixelSize)
{
    QFont f;
    f.setFamilies(families + kCjkFallbacks);
    f.setPixelSize(pixelSize);
    return f;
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
    // No Latin-only fallback: the CJK fallbacks carry Latin glyphs too, and
    // every extra font the window loads costs start-up time.
    return font({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")}, 11);
}

QFont heitiFont()
{
    return font({QStringLiteral("黑体"), QStringLiteral("SimHei")}, 12);
}

QFont fangsongFont()
{
    return font({QStringLiteral("仿宋_GB2312"), QStringLiteral("FangSong_GB2312"), QStringLiteral("FangSong"),
                 QStringLiteral("AR PL UMing CN")},
                11);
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
    QFont bold = windowFont();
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

// Both pictures are PNG: naming the format spares Qt a scan of its image
// plugins at start-up.
QPixmap chartPicture()
{
    return QPixmap(QStringLiteral(":/images/chart.png"), "PNG");
}

QIcon programIcon()
{
    return QIcon(QPixmap(QStringLiteral(":/images/project1.png"), "PNG"));
}

} // namespace classicstyle
