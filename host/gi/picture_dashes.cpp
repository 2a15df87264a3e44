// Linetype dashes to cairo's on and off lengths (see picture_dashes.h).
#include "gi/picture_dashes.h"

#include <algorithm>
#include <cmath>

namespace gi {

PictureDashes pictureDashes(const std::vector<double>& dashes, double lineTypeScale, double scale, double lineWidth,
                            double leastDot) {
    PictureDashes out;
    if (dashes.empty())
        return out;
    // Alternating lengths, a 0 put in where two dashes or two gaps follow each other; the
    // linetype's own lengths are marked (the 0s put in stay 0 and show nothing).
    std::vector<double>& lengths = out.lengths;
    std::vector<bool> own;
    for (double d : dashes) {
        if ((d >= 0.0) != (lengths.size() % 2 == 0)) {
            lengths.push_back(0.0);
            own.push_back(false);
        }
        lengths.push_back(std::fabs(d) * lineTypeScale * scale);
        own.push_back(true);
    }
    if (lengths.size() % 2 == 1) {
        lengths.push_back(0.0);
        own.push_back(false);
    }
    // A pattern without a gap (its dashes all 0 among them) is a continuous line.
    bool gapped = false;
    for (size_t i = 1; i < lengths.size(); i += 2)
        gapped = gapped || lengths[i] > 0.0;
    if (!gapped) {
        lengths.clear();
        return out;
    }
    // Patterns too fine to show are drawn continuous.
    double total = 0.0;
    for (size_t i = 0; i < lengths.size(); ++i)
        total += i % 2 == 0 ? lengths[i] : std::max(lengths[i], lineWidth);
    if (!std::isfinite(total) || total < 2.0 * lineWidth) {
        lengths.clear();
        return out;
    }
    // What each dash gives up to its caps, half of it to each of its gaps.
    const size_t n = lengths.size();
    std::vector<double> given(n, 0.0);
    for (size_t i = 0; i < n; i += 2) {
        if (!own[i])
            continue;
        const double stroked = std::max(lengths[i] - lineWidth, leastDot);
        given[i] = lengths[i] - stroked;
        lengths[i] = stroked;
    }
    for (size_t i = 1; i < n; i += 2) {
        lengths[i] += (given[i - 1] + given[(i + 1) % n]) / 2.0;
        if (own[i] && own[i - 1] && own[(i + 1) % n])
            lengths[i] = std::max(lengths[i], 2.0 * lineWidth);  // the caps take one width
        // Dots that follow each other without a gap print as one.
        lengths[i] = std::max(lengths[i], 0.0);
    }
    // The first dash starts half of what it gave up into the line.
    double period = 0.0;
    for (double l : lengths)
        period += l;
    out.offset = std::fmod(period - given[0] / 2.0, period);
    return out;
}

}  // namespace gi
