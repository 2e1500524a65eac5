// The object chosen in the object list, drawn over the windows' pictures in
// the highlight colour with a wider pen, until the choice changes.
#pragma once

#include "document/document.h"
#include "drawing/canvas.h"
#include "drawing/view.h"
#include "program/object_rows.h"

namespace tekra {

inline constexpr Rgb kHighlight{0xFF, 0x80, 0x00};

// The record ref names, drawn as its own routine draws it, in the highlight
// colour; nothing when the document does not hold it. Drawn in white, it
// erases the highlight drawn at the same view.
void DrawHighlighted(Canvas& canvas, const Document& doc, const ViewState& view,
                     const ObjectRef& ref, Rgb colour = kHighlight);
void DrawHighlighted3D(Canvas& canvas, const Document& doc, const ViewState& view,
                       const View3DState& v3, const ObjectRef& ref, Rgb colour = kHighlight);

}  // namespace tekra
