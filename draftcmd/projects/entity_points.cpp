// Points of an entity's data (see entity_points.h).
#include "draftcmd/projects/entity_points.h"

#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/panel_prompts.h"

namespace curtainwall {

// Walks an entity's data list and keeps the points of one group code in list order; LineEnds does
// this for codes 10 and 11 and puts a default Point where a group is absent.
std::vector<Point> GroupPoints(const ads_name entity, int code) {
    std::vector<Point> points;
    resbuf* data = acdbEntGet(entity);
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == code) points.push_back(FromAds(rb->resval.rpoint));
    acutRelRb(data);
    return points;
}

Segment LineEnds(const ads_name line) {
    const std::vector<Point> starts = GroupPoints(line, 10), ends = GroupPoints(line, 11);
    return {starts.empty() ? Point{} : starts.front(), ends.empty() ? Point{} : ends.front()};
}

}  // namespace curtainwall
