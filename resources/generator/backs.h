// Card backs: each design paints the picture inside the card's white frame.
#pragma once

#include "artkit.h"

#include <QPainterPath>
#include <QRectF>

#include <vector>

namespace zxart {

// The picture area of a back in card coordinates (the card is 71 x 96).
inline const QRectF kBackInner(4.5, 4.5, 62, 87);

struct BackDesign {
    int id;
    const char* name;
    void (*paint)(QPainter& p, const QRectF& r); // r = kBackInner, clipped to it
};

std::vector<BackDesign> classicBacks(); // Classic blue, red, orange, Sun
std::vector<BackDesign> natureBacks(); // clouds, hills, lakes, mountains, sea, beach, desert, space
std::vector<BackDesign> famousBacks(); // five painters' styles
std::vector<BackDesign> childrenBacks(); // snowman, dragon, flowers, cars, frog, teddy bear
std::vector<BackDesign> patternBacks(); // marigold, roses, plaitings, stars
std::vector<BackDesign> animalBacks(); // horse, eagle, penguin, two tropical fish

// Small drawing helpers shared by the designs.
QPainterPath blob(QPointF c, double rx, double ry, double wobble, int lobes, double phase = 0);
void fillGradientV(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
void cloud(QPainter& p, QPointF c, double w, const QColor& light, const QColor& shade);

} // namespace zxart
