#include "support/glyph_steps.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace test {

QList<double> glyphCentres(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Ink against the widget's background, as the corner pixel has it.
    const int background = qGray(image.pixel(0, 0));
    QList<double> centres;
    double weight = 0;
    double moment = 0;
    for (int x = 0; x <= image.width(); ++x) {
        double ink = 0;
        for (int y = 0; x < image.width() && y < image.height(); ++y)
            ink += std::abs(qGray(image.pixel(x, y)) - background);
        if (ink > 0) {
            weight += ink;
            moment += ink * x;
        } else if (weight > 0) {
            centres.append(moment / weight);
            weight = moment = 0;
        }
    }
    return centres;
}

double stepSpread(const QList<double> &centres)
{
    if (centres.size() < 3)
        return 0;
    double least = centres[1] - centres[0];
    double most = least;
    for (qsizetype i = 2; i < centres.size(); ++i) {
        const double step = centres[i] - centres[i - 1];
        least = std::min(least, step);
        most = std::max(most, step);
    }
    return most - least;
}

} // namespace test
