#include "constructions/planes_intersection_roles.h"

#include <cstdio>
#include <utility>

#include "constructions/new_records.h"
#include "document/shown_names.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra::intersection {

namespace {

TVector3 Normal(const TPlaneRec& E) {
  return CrossProduct(E.U, E.V);
}

bool HasTraceLine(const TPlaneRec& E) {
  return E.Trace.Name != kNoTrace;
}

// A plane standing perpendicular to the projection plane has vertical slope
// lines, which cannot be folded; a plane whose directions span nothing has
// no normal at all.
bool Upright(const TPlaneRec& E) {
  const TVector3 n = Normal(E);
  return n.Z.Value() == 0 || GroundPlanZero(n);
}

// The ground-plan direction of the common vertical plane: perpendicular to
// the trace line of the leading plane. Turned to positive x, or to positive
// y when it runs along y, so that both slope lines point the same way and
// fold to the same side of their common ground plan.
TVector3 SectionDirection(const TPlaneRec& alpha) {
  const TVector3& t = alpha.Trace.Dir;
  long double x = -t.Y.Value();
  long double y = t.X.Value();
  if (x < 0 || (x == 0 && y < 0)) {
    x = -x;
    y = -y;
  }
  return {Real48(x), Real48(y), Real48(0.0L)};
}

// The first (or last) line of E whose ground plan crosses the ground plan g
// of the slope lines, as an index of E's lines; 0 when E has none.
int CrossingLine(const TPlaneRec& E, const TVector3& g, bool last) {
  int found = 0;
  for (int i = 1; i <= E.OnLineCount; ++i) {
    if (PlanParallel(PlanView(E.OnLine(i).Dir), PlanView(g))) continue;
    found = i;
    if (!last) break;
  }
  return found;
}

}  // namespace

// The direction of the line in which plane E meets the vertical plane of
// ground direction g: g with the rise that keeps it in E. With g
// perpendicular to E's trace line this is E's line of steepest slope; both
// slope lines thus lie in one vertical plane, which is what lets them meet.
TVector3 SlopeDirection(const TPlaneRec& E, const TVector3& g) {
  const TVector3 n = Normal(E);
  const long double rise = -(n.X * g.X + n.Y * g.Y) / n.Z;
  return {g.X, g.Y, Real48(rise)};
}

Roles RolesOf(const TPlaneRec& p1, const TPlaneRec& p2) {
  Roles r;
  r.swapped = p1.OnPointCount == 0 && p2.OnPointCount > 0;
  r.alpha = r.swapped ? &p2 : &p1;
  r.beta = r.swapped ? &p1 : &p2;
  r.caseA = r.alpha->OnPointCount > 0;
  r.g = SectionDirection(*r.alpha);
  if (r.caseA) {
    if (r.beta->OnPointCount == 0) r.betaLine = CrossingLine(*r.beta, r.g, true);
  } else {
    r.alphaLine = CrossingLine(*r.alpha, r.g, false);
    r.betaLine = CrossingLine(*r.beta, r.g, false);
  }
  return r;
}

Refused GeometricProblem(const TPlaneRec& p1, const TPlaneRec& p2) {
  const std::pair<const TPlaneRec*, Field> planes[] = {{&p1, Field::First}, {&p2, Field::Second}};
  for (const auto& [E, field] : planes) {
    if (!HasTraceLine(*E))
      return Refusal{
          "Rovina " + ShownName(E->Name.View()) + " nemá stopu, průnik rovin nelze sestrojit!",
          field};
    if (Upright(*E))
      return Refusal{"Rovina " + ShownName(E->Name.View()) +
                         " je kolmá k průmětně, průnik rovin nelze sestrojit!",
                     field};
  }
  if (!TracesParallel(p1, p2))
    return Refusal{"Stopy rovin " + ShownName(p1.Name.View()) + " a " + ShownName(p2.Name.View()) +
                       " nejsou rovnoběžné, průnik nelze sestrojit přes spádové přímky!",
                   Field::Second};
  const Roles r = RolesOf(p1, p2);
  const auto none = [&](const TPlaneRec& E) {
    return Refusal{"Rovina " + ShownName(E.Name.View()) +
                       " nemá žádný bod ani vhodnou přímku, průnik rovin nelze sestrojit!",
                   &E == &p1 ? Field::First : Field::Second};
  };
  if (!r.caseA && r.alphaLine == 0) return none(*r.alpha);
  if (r.beta->OnPointCount == 0 && r.betaLine == 0) return none(*r.beta);
  return std::nullopt;
}

std::string PrincipalName(const TPointRec& B, const TPlaneRec& E) {
  char z[64];
  std::snprintf(z, sizeof z, "%.1Lf", B.Z.Value());
  return Cut15("h(" + std::string(z) + ")" + E.Name.Bytes());
}

std::string SlopeName(const TPlaneRec& E) {
  return Cut15("s" + E.Name.Bytes());
}

std::string CommonPointName(const TPlaneRec& alpha, const TPlaneRec& beta) {
  return Cut15("R" + alpha.Name.Bytes() + beta.Name.Bytes());
}
// Where plane E stands in Planes, 0 when it is not there.
int PlaneIndex(const Document& doc, const TPlaneRec& E) {
  for (int i = 1; i <= doc.PlaneCount(); ++i)
    if (doc.Planes[i].Name == E.Name) return i;
  return 0;
}

}  // namespace tekra::intersection
