// The window's classic look: system colours of the classic desktop scheme,
// the named fonts with fallbacks that carry CJK glyphs, and the pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

class QLabel;
class QWidget;

namespace classicstyle {

const QColor kBtnFace(212, 208, 200);
const QColor kActiveCaption(10, 36, 106);
const QColor k3DLight(212, 208, 200);
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);

QFont windowFont();   // "MS Sans Serif", 11 px
QFont heitiFont();    // "黑体", 12 px
QFont fangsongFont(); // "仿宋_GB2312", 11 px

void applyWindowLook(QWidget &window);
void paintBanner(QLabel &label);                      // bold Hei, light text on the caption colour
void paintWarning(QLabel &label);                     // red background
void paintPoint(QLabel &label, const QColor &colour); // bold 16 px, transparent

QPixmap chartPicture(qreal devicePixelRatio); // 106 x 171, 256 colours; 212 x 342 above ratio 1
QIcon programIcon();                          // 48 x 48 and 96 x 96

} // namespace classicstyle
