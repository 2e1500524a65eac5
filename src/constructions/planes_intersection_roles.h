// The intersection of two planes with parallel traces, the parts its
// construction and its checks share: which plane leads and where the points
// of the slope lines come from, why no construction can start from a pair
// of planes, and the names of the records it stores.
#pragma once

#include <string>

#include "document/document.h"
#include "document/refusal.h"

namespace tekra::intersection {

// How the construction proceeds for planes p1 and p2: which plane leads
// (alpha) and where the points of the slope lines come from.
struct Roles {
  const TPlaneRec* alpha = nullptr;
  const TPlaneRec* beta = nullptr;
  bool swapped = false;
  bool caseA = false;  // alpha has points: its slope line runs through the first
  TVector3 g{};
  int betaLine = 0;   // case A, beta without points: the line R' lies on
  int alphaLine = 0;  // case B: the lines the points of the slope lines lie on
};

Roles RolesOf(const TPlaneRec& p1, const TPlaneRec& p2);

// Why the construction cannot start from p1 and p2 whatever the document
// holds (parallel planes aside), with the field of the plane concerned.
Refused GeometricProblem(const TPlaneRec& p1, const TPlaneRec& p2);

// The direction of the line in which plane E meets the vertical plane of
// ground direction g: g with the rise that keeps it in E. With g
// perpendicular to E's trace line this is E's line of steepest slope; both
// slope lines thus lie in one vertical plane, which is what lets them meet.
TVector3 SlopeDirection(const TPlaneRec& E, const TVector3& g);

// "h(" + elevation with one decimal + ")" + plane name, as principal lines
// are named.
std::string PrincipalName(const TPointRec& B, const TPlaneRec& E);
// "s" + the plane's name.
std::string SlopeName(const TPlaneRec& E);
// "R" + both planes' names: the common point.
std::string CommonPointName(const TPlaneRec& alpha, const TPlaneRec& beta);

// Where plane E stands in Planes, 0 when it is not there.
int PlaneIndex(const Document& doc, const TPlaneRec& E);

}  // namespace tekra::intersection
