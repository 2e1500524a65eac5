// Creating one segment, the work behind the segment dialog: between two
// existing points, or from an existing point to a new one placed by a size
// along a line, parallel to it, or perpendicular to it. Sizes are measured
// in the ground plan, and the side of the first point on which the new point
// lies is chosen by a click in the drawing window.
#pragma once

#include <string>

#include "program/creation.h"

namespace tekra {

enum class SegmentMode { Points, AlongLine, ParallelToLine, PerpendicularToLine };

struct SegmentRequest {
  SegmentMode mode = SegmentMode::Points;
  std::string first;   // the first end point (existing)
  std::string second;  // the second end point: existing, or the new point's name
  std::string line;    // size modes: a line, or a segment meaning the line through it
  std::string size;    // size modes: a length text (number, or two point names)
  bool bold = false;
};

// Fields: First the first point, Second the second, Third the line, Fourth
// the size.

// Whether the size is needed: in every size mode except a perpendicular
// from a point that lies off the line in the ground plan, which ends at its
// foot. Unknown names count as needing it.
bool SegmentNeedsSize(const Document& doc, SegmentMode mode, const std::string& first,
                      const std::string& line);

// The check of a new end point's name in the size modes.
Refused CheckNewEndPoint(const Document& doc, const std::string& name);

// Appends the segment to Segments and logs it. Between two points it is
// complete and both windows are repainted. In the size modes (which first
// give up a point still waiting for its click) the new end point is logged
// and gets its slot in Points; the foot of a perpendicular is placed at once
// and the windows are repainted, otherwise both records wait for the click
// that chooses the side and the click mode changes. A line standing
// perpendicular to the projection plane and a size of 0 or less are refused
// before anything is stored.
Created CreateSegment(Program& program, const SegmentRequest& request);

}  // namespace tekra
